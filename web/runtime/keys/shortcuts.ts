// The workspace's own key bindings; also the first groups of the keyboard shortcuts guide.

export type ShortcutId =
  | 'settings'
  | 'help'
  | 'search'
  | 'record'
  | 'record-options'
  | 'focus-mode'
  | 'navigation'
  | 'recordings'
  | 'region-next'
  | 'region-previous'
  | 'undo'
  | 'redo';

export type ShortcutGroup = 'Workspace' | 'Navigation' | 'Editing';

export interface Shortcut {
  readonly id: ShortcutId;
  readonly label: string;
  /** As the table writes it: dash-separated, capitalised modifiers. */
  readonly key: string;
  /** Further keys that do the same. */
  readonly aliases?: readonly string[];
  readonly group: ShortcutGroup;
}

export const WORKSPACE_SHORTCUTS: readonly Shortcut[] = [
  { id: 'settings', label: 'Open Settings', key: 'Mod-,', group: 'Workspace' },
  { id: 'help', label: 'Keyboard shortcuts', key: 'F1', group: 'Workspace' },
  { id: 'search', label: 'Search recordings and commands', key: 'Mod-k', group: 'Workspace' },
  { id: 'record', label: 'Record voice memo', key: 'Mod-n', group: 'Workspace' },
  { id: 'record-options', label: 'Choose how to record', key: 'Mod-Shift-r', group: 'Workspace' },
  { id: 'focus-mode', label: 'Toggle focus mode', key: 'Mod-Alt-Shift-f', group: 'Navigation' },
  { id: 'navigation', label: 'Toggle navigation sidebar', key: 'Mod-\\', group: 'Navigation' },
  {
    id: 'recordings',
    label: 'Open recordings and focus search',
    key: 'Mod-Shift-e',
    group: 'Navigation',
  },
  { id: 'region-next', label: 'Focus next app region', key: 'F6', group: 'Navigation' },
  {
    id: 'region-previous',
    label: 'Focus previous app region',
    key: 'Shift-F6',
    group: 'Navigation',
  },
  { id: 'undo', label: 'Undo', key: 'Mod-z', group: 'Editing' },
  { id: 'redo', label: 'Redo', key: 'Mod-Shift-z', aliases: ['Mod-y'], group: 'Editing' },
];
