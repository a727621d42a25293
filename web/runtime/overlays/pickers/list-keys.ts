import { stepRow, type PickerRow } from './picker-list';

// The list keys every picker shares: Arrow Down and Up move cyclically, Enter picks the active row.

export function listKeys(
  event: KeyboardEvent,
  rows: readonly PickerRow[],
  active: number,
  setActive: (index: number) => void,
  enter: () => void = () => rows[active]?.pick(),
): void {
  if (event.altKey || event.ctrlKey || event.metaKey) return;
  if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
    event.preventDefault();
    setActive(stepRow(rows, active, event.key === 'ArrowDown' ? 1 : -1));
  } else if (event.key === 'Enter') {
    event.preventDefault();
    enter();
  }
}
