import { addChip, freeWord, type Draft } from './draft';
import type { RepeatRule } from './types';

// *every week*, *vsak teden*, *vsako leto*.

const EVERY: ReadonlySet<string> = new Set(['every', 'vsak', 'vsako', 'vsaki']);
const REPEAT_WORDS: Readonly<Record<string, RepeatRule>> = {
  day: 'daily',
  daily: 'daily',
  dan: 'daily',
  week: 'weekly',
  weekly: 'weekly',
  teden: 'weekly',
  month: 'monthly',
  monthly: 'monthly',
  mesec: 'monthly',
  year: 'yearly',
  yearly: 'yearly',
  leto: 'yearly',
};

export function repeatRule(draft: Draft, index: number): boolean {
  if (!EVERY.has(freeWord(draft, index) ?? '')) return false;
  const word = freeWord(draft, index + 1);
  const repeat =
    word !== undefined && Object.hasOwn(REPEAT_WORDS, word) ? REPEAT_WORDS[word] : undefined;
  if (repeat === undefined) return false;
  draft.repeat = repeat;
  addChip(draft, 'repeat', index, index + 1, { value: repeat });
  return true;
}
