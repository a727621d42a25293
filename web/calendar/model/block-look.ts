import type { PlacedEntry } from './lane-layout';
import { timeRange } from './texts';

// How one timed entry is drawn on the time grid, worked out in one pass. A week holds hundreds of blocks, so a
// block is a fixed set of elements given single values (its class, its place, its texts) rather than parts that
// come and go: that keeps painting a busy week close to the cost of the elements themselves.

export interface BlockLook {
  /** `block`, the entry's kind and colour, with `past`, `done`, `read-only` and `resizable` as they apply. */
  readonly className: string;
  /** Its place in the column, as percentages of the day and of the column's width. */
  readonly style: string;
  /** The accessible name of a read-only block; others are named by their content. */
  readonly label: string | undefined;
  /** The title, after the start time in a short entry. */
  readonly text: string;
  /** The time range after the title of a taller entry, and of a todo of three quarters of an hour or more. */
  readonly trail: string;
}

const percentOfDay = (minutes: number): number => (minutes / 1440) * 100;

export function blockLook(placed: PlacedEntry, past: boolean, readOnly: boolean): BlockLook {
  const { entry, start, end, lane, lanes } = placed;
  const length = end - start;
  const todo = entry.kind === 'todo';
  const line = !todo && length < 40;
  const range = timeRange(start, end);
  let className = entry.color ? `block ${entry.kind} ${entry.color}` : `block ${entry.kind}`;
  if (past) className += ' past';
  if (entry.done) className += ' done';
  if (readOnly) className += ' read-only';
  else if (length >= 30) className += ' resizable';
  return {
    className,
    style:
      `top: ${String(percentOfDay(start))}%; height: ${String(percentOfDay(length))}%; ` +
      `left: calc(${String((lane / lanes) * 100)}% + 2px); width: calc(${String(100 / lanes)}% - 4px)`,
    label: readOnly ? `${entry.title}, ${range}, read-only` : undefined,
    text: line && entry.start ? `${entry.start} ${entry.title}` : entry.title,
    trail: line || (todo && length < 45) ? '' : range,
  };
}
