import { addChip, type Draft } from './draft';
import { dayAt } from './day-phrase';

// The todo's day: the first day phrase of the line.

export function dayRule(draft: Draft, index: number): boolean {
  if (draft.day !== undefined) return false;
  const day = dayAt(draft, index);
  if (!day) return false;
  draft.day = day.value;
  addChip(draft, 'day', index, day.last, { value: day.value });
  return true;
}
