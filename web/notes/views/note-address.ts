import {
  isValidDay,
  itemBySlug,
  partsOf,
  SHORT_WEEKDAYS,
  weekdayOf,
  type StoredRecord,
  type WorkspaceState,
} from '../../records/index';

// What a note's address (#/notes/<slug>) leads to: the note, the empty state of a day without its note, or nothing.

export type NoteAddress =
  | { readonly kind: 'note'; readonly record: StoredRecord }
  | { readonly kind: 'day'; readonly date: string; readonly heading: string }
  | { readonly kind: 'missing' };

/** "Tue 5. 3.", the year appended when it is not today's. */
export function dayHeading(date: string, today: string): string {
  const { year, month, day } = partsOf(date);
  const text = `${SHORT_WEEKDAYS[weekdayOf(date)] ?? ''} ${day}. ${month}.`;
  return year === partsOf(today).year ? text : `${text} ${year}`;
}

export function resolveNoteAddress(
  state: WorkspaceState,
  slug: string,
  today: string,
): NoteAddress {
  const record = itemBySlug(state, slug);
  if (record) return { kind: 'note', record };
  if (/^\d{4}-\d{2}-\d{2}$/.test(slug) && isValidDay(slug)) {
    return { kind: 'day', date: slug, heading: dayHeading(slug, today) };
  }
  return { kind: 'missing' };
}
