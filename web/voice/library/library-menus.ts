import type { MenuItem } from '../../runtime/index';
import type { LibraryAction, MenuEntry } from './library-actions';

// Menu entries from the library's action entries, and the menu's closing part.

export function menuItems(
  entries: readonly MenuEntry[],
  run: (action: LibraryAction) => unknown,
): MenuItem[] {
  return entries.map((entry, at) =>
    'separator' in entry
      ? { id: `separator-${at}`, label: '', separator: true }
      : {
          id: entry.action,
          label: entry.label,
          icon: entry.icon,
          ...(entry.danger ? { danger: true } : {}),
          ...(entry.disabled ? { disabled: entry.disabled } : {}),
          run: () => run(entry.action),
        },
  );
}

export function selectionTail(selectAll: () => void, clear: () => void): MenuItem[] {
  return [
    { id: 'separator-tail', label: '', separator: true },
    { id: 'select-all', label: 'Select all recordings', run: selectAll },
    { id: 'clear', label: 'Clear selection', run: clear },
  ];
}
