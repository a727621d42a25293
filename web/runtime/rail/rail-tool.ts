// A tool of the application rail, and the three utilities the vault root always puts there.

export interface RailTool {
  readonly id: string;
  readonly label: string;
  readonly icon: string;
  readonly pressed?: boolean;
  readonly expanded?: boolean;
  readonly disabled?: boolean;
  /** The key combinations the tool answers to, for assistive technology ("Control+k Meta+k"). */
  readonly keys?: string;
  /** Tooltip. */
  readonly hint?: string;
  readonly large?: boolean;
  readonly run: () => unknown;
}

export interface RailUtilityState {
  readonly dark: boolean;
  /** Password protection is on. */
  readonly protected: boolean;
  readonly busy: boolean;
  readonly toggleTheme: () => unknown;
  readonly openSettings: () => unknown;
  /** Locks, or with protection off sets it up (which locks). */
  readonly lock: () => unknown;
}

/** The theme, settings and lock tools, in that order. */
export function railUtilities(state: RailUtilityState): RailTool[] {
  return [
    {
      id: 'theme',
      label: 'Switch colour theme',
      icon: state.dark ? 'sun' : 'moon',
      pressed: state.dark,
      hint: state.dark ? 'Use light theme' : 'Use dark theme',
      run: state.toggleTheme,
    },
    {
      id: 'settings',
      label: 'Settings',
      icon: 'cog',
      hint: 'Settings · Ctrl/⌘ ,',
      disabled: state.busy,
      run: state.openSettings,
    },
    {
      id: 'lock',
      label: 'Lock',
      icon: 'lock',
      hint: state.protected ? 'Lock · Ctrl/⌘ Shift L' : 'Set up password protection and lock',
      disabled: state.busy,
      run: state.lock,
    },
  ];
}
