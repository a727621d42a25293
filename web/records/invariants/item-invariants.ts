import type { RecordProblem, StoredRecord } from '../model/record';
import { hasFacet } from '../selectors/facets';

// What every item an operation leaves behind must satisfy, checked in this order.

export function itemProblem(item: StoredRecord): RecordProblem | null {
  if (typeof item.title !== 'string' || item.title.trim() === '') {
    return { message: 'An item needs a title', field: 'title' };
  }
  const hasRole =
    hasFacet(item, 'body') ||
    hasFacet(item, 'task') ||
    hasFacet(item, 'time') ||
    hasFacet(item, 'reminders');
  if (!hasRole)
    return {
      message: `${item.id} needs a body, task, time or reminder; remove it with item.delete`,
    };
  const task = item.task as { day?: unknown } | undefined;
  if (hasFacet(item, 'time') && task?.day !== undefined) {
    // A planned todo with a time of day keeps its day inside time.start.
    return { message: `${item.id} has a time, so its task can't also hold a day`, field: 'day' };
  }
  return null;
}
