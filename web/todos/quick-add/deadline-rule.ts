import { addChip, freeWord, type Draft } from './draft';
import { dayAt } from './day-phrase';

// *due fri*, *rok 1. 11.*.

const DUE: ReadonlySet<string> = new Set(['due', 'rok']);

export function deadlineRule(draft: Draft, index: number): boolean {
  if (!DUE.has(freeWord(draft, index) ?? '')) return false;
  const day = dayAt(draft, index + 1);
  if (!day) return false;
  draft.deadline = day.value;
  addChip(draft, 'deadline', index, day.last, { value: day.value });
  return true;
}
