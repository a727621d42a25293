// The root's commands for the command palette and the workspace actions menu, and the hint texts they share
// with the rail utilities.

export interface VaultCommand {
  readonly id: 'backup' | 'import' | 'lock' | 'theme';
  readonly label: string;
  readonly icon: string;
  readonly hint?: string;
  readonly run: () => unknown;
}

export interface VaultCommandState {
  readonly protected: boolean;
  readonly dark: boolean;
  readonly backUp: () => unknown;
  readonly openRestore: () => unknown;
  readonly lock: () => unknown;
  readonly toggleTheme: () => unknown;
}

/** "Back up", "Restore backup", "Lock" (only with password protection) and "Switch colour theme". */
export function vaultCommands(state: VaultCommandState): VaultCommand[] {
  return [
    { id: 'backup', label: 'Back up', icon: 'download', run: state.backUp },
    { id: 'import', label: 'Restore backup', icon: 'upload', run: state.openRestore },
    ...(state.protected
      ? [
          {
            id: 'lock',
            label: 'Lock',
            icon: 'lock',
            hint: 'Ctrl/⌘ Shift L',
            run: state.lock,
          } as const,
        ]
      : []),
    {
      id: 'theme',
      label: 'Switch colour theme',
      icon: state.dark ? 'sun' : 'moon',
      run: state.toggleTheme,
    },
  ];
}
