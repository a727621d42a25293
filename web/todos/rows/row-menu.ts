import type { StoredRecord } from '../../records/index';
import type { MenuItem } from '../../runtime/index';
import type { TodoView } from '../model/index';
import { SNOOZE_KEYS, SNOOZE_LABELS, snoozeMoment } from '../reminders/index';

// The "More" menu of a todo row. An event that came from an outside calendar keeps its date there, so its row
// offers neither removing the date nor deleting.

export interface RowMenuActions {
  readonly edit: () => void;
  readonly dispatch: (op: string, args: Readonly<Record<string, unknown>>) => unknown;
  readonly go: (hash: string) => void;
  /** Deletes through the delete dialog, which says what goes with the todo. */
  readonly remove: () => void;
}

/** An item whose time was made elsewhere. */
export function isExternalEvent(item: StoredRecord | undefined): boolean {
  const time = item?.time;
  if (typeof time !== 'object' || time === null) return false;
  const source = (time as { source?: unknown }).source;
  return source !== undefined && source !== 'orbo';
}

export function rowMenu(
  view: TodoView,
  item: StoredRecord | undefined,
  now: string,
  actions: RowMenuActions,
): MenuItem[] {
  const external = isExternalEvent(item);
  const items: MenuItem[] = [{ id: 'edit', label: 'Edit', kbd: 'e', run: actions.edit }];
  for (const key of SNOOZE_KEYS) {
    items.push({
      id: `snooze-${key}`,
      label: `Snooze · ${SNOOZE_LABELS[key]}`,
      run: () => actions.dispatch('todo.snooze', { id: view.id, until: snoozeMoment(key, now) }),
    });
  }
  if (view.day && !external) {
    items.push({
      id: 'unplan',
      label: 'Remove date',
      run: () => actions.dispatch('todo.unplan', { id: view.id }),
    });
  }
  if (view.day) {
    const day = view.day;
    items.push({
      id: 'calendar',
      label: 'Open in calendar',
      run: () => actions.go(`#/calendar/day/${day}`),
    });
  }
  if (!external) {
    items.push({
      id: 'delete',
      label: 'Delete',
      danger: true,
      run: actions.remove,
    });
  }
  return items;
}
