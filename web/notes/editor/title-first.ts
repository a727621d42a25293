import { instantOf, type StoredRecord } from '../../records/index';
import { isEmptyBody } from './title-heading';

// A note made a moment ago under a stand-in name opens with its title field, so that naming it comes before
// writing it.

/** How long after its creation a note still counts as just made. */
export const FRESH_NOTE_MS = 10_000;

const STAND_IN_TITLE = /^Untitled(?: page)?(?: \d+)?$/;

/**
 * Whether the note opens its title field instead of its body: created less than ten seconds before `now` (both
 * wall-clock date-times), titled "Untitled" (optionally " page", optionally a number), and holding nothing but, at
 * most, its title heading.
 */
export function opensTitleFirst(
  record: StoredRecord,
  body: string,
  title: string,
  now: string,
): boolean {
  if (record.type !== 'item' || record.audio !== undefined) return false;
  if (!STAND_IN_TITLE.test(title)) return false;
  const created = instantOf(record.created ?? '');
  const at = instantOf(now);
  if (created === null || at === null) return false;
  const age = at - created;
  return age >= 0 && age < FRESH_NOTE_MS && isEmptyBody(body, title);
}
