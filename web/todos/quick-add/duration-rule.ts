import { addChip, freeWord, type Draft } from './draft';
import { durationAt } from './duration-phrase';

// *for 45 min*, *za 2h*.

const FOR: ReadonlySet<string> = new Set(['for', 'za']);

export function durationRule(draft: Draft, index: number): boolean {
  if (!FOR.has(freeWord(draft, index) ?? '')) return false;
  const duration = durationAt(draft, index + 1);
  if (!duration) return false;
  draft.duration = duration.value;
  addChip(draft, 'duration', index, duration.last, { value: duration.value });
  return true;
}
