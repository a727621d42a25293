import { parseTime } from '../../records/index';
import { addChip, freeWord, type Draft } from './draft';

// *17:00*, *9:30*. Only a colon makes a time here: *9.30* in a title is more often a price or a version.

const CLOCK = /^\d{1,2}:\d{2}$/;

export function timeRule(draft: Draft, index: number): boolean {
  const word = freeWord(draft, index);
  if (draft.time !== undefined || word === undefined || !CLOCK.test(word)) return false;
  const time = parseTime(word);
  if (time === null) return false;
  draft.time = time;
  addChip(draft, 'time', index, index, { value: time });
  return true;
}
