// The rows every picker lists, and how the active row moves among those that can be picked.

export interface PickerRow {
  readonly key: string;
  readonly label: string;
  readonly detail?: string;
  readonly checked?: boolean;
  readonly disabled?: boolean;
  /** Left padding in pixels (folder depth). */
  readonly indent?: number;
  readonly icon?: string;
  readonly pick: () => void;
}

/** The next row that can be picked, cyclically; -1 when none can. */
export function stepRow(rows: readonly PickerRow[], active: number, step: 1 | -1): number {
  const count = rows.length;
  if (count === 0) return -1;
  for (let moved = 1; moved <= count; moved += 1) {
    const at =
      ((((active < 0 ? (step === 1 ? -1 : 0) : active) + step * moved) % count) + count) % count;
    if (!rows[at]?.disabled) return at;
  }
  return -1;
}

/** The first row that can be picked. */
export const firstRow = (rows: readonly PickerRow[]): number =>
  rows.findIndex((row) => !row.disabled);

export const optionId = (index: number): string => `orbo-picker-option-${index}`;
export const LISTBOX_ID = 'orbo-picker-list';
