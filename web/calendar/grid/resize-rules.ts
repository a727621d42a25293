import { cutTitle, durationText, timeRange } from '../model/texts';
import type { DropOutcome } from './drop-rules';
import { dateTimeAt, resizedEnd } from './grid-time';

// Resizing a timed block at its bottom edge: the label while dragging and what the release does.

export interface ResizedBlock {
  readonly kind: 'event' | 'todo';
  readonly id: string;
  readonly title: string;
  readonly day: string;
  readonly start: number;
  readonly end: number;
}

/** "–11:30 · 1 h 30" */
export function resizeLabel(block: ResizedBlock, pointer: number): string {
  const end = resizedEnd(pointer, block.start);
  return `–${timeRange(block.start, end).slice(6)} · ${durationText(end - block.start)}`;
}

export function resizeOutcome(block: ResizedBlock, pointer: number): DropOutcome {
  const end = resizedEnd(pointer, block.start);
  if (end === block.end) return { kind: 'unchanged' };
  if (block.kind === 'todo') {
    return {
      kind: 'apply',
      call: {
        op: 'todo.plan',
        args: {
          id: block.id,
          day: block.day,
          time: dateTimeAt(block.day, block.start).slice(11, 16),
          duration: end - block.start,
        },
      },
    };
  }
  return {
    kind: 'apply',
    call: { op: 'event.edit', args: { id: block.id, fields: { end: dateTimeAt(block.day, end) } } },
    toast: `Changed ${cutTitle(block.title)} · ${timeRange(block.start, end)}`,
  };
}
