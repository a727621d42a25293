import { parseTime } from '../../records/index';
import { addChip, freeWord, type Draft } from './draft';
import { durationAt } from './duration-phrase';

// *remind 17:00*, *remind at 9.30*, *opomni 1h prej*, *remind 30 min before*. Without a time or a duration after
// it the word is an ordinary word ("remind at noon").

const REMIND: ReadonlySet<string> = new Set(['remind', 'opomni', '⏰']);
const AT: ReadonlySet<string> = new Set(['at', 'ob']);
const BEFORE: ReadonlySet<string> = new Set(['before', 'prej']);
const CLOCK = /^\d{1,2}[:.]\d{2}$/;

export function remindRule(draft: Draft, index: number): boolean {
  const word = freeWord(draft, index);
  if (word === undefined || !REMIND.has(word) || freeWord(draft, index + 1) === undefined) {
    return false;
  }
  const next = AT.has(freeWord(draft, index + 1) ?? '') ? index + 2 : index + 1;
  const clock = freeWord(draft, next);
  const time = clock !== undefined && CLOCK.test(clock) ? parseTime(clock) : null;
  if (time !== null) {
    draft.reminder = { time };
    // The day is known only at the end of the line; the chip gets its moment then.
    addChip(draft, 'reminder', index, next, { value: time });
    return true;
  }
  const duration = durationAt(draft, next);
  if (!duration) return false;
  const last = BEFORE.has(freeWord(draft, duration.last + 1) ?? '')
    ? duration.last + 1
    : duration.last;
  draft.reminder = { offset: -duration.value };
  addChip(draft, 'reminder', index, last, { value: { offset: -duration.value } });
  return true;
}
