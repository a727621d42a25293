import type { MenuItem } from '../../runtime/index';
import {
  effectiveStatus,
  statusLabel,
  TODO_STATUSES,
  type TodoStatus,
  type TodoView,
} from '../model/index';
import { snoozeMoment, snoozeToDay } from '../reminders/index';
import { BULK_ACTIONS, bulkRefusal, type BulkAction } from '../views/bulk';
import { countText } from '../views/selection';
import type { Step } from './manual-order';

// The menus of the todos page: a row's menu, a card's menu on the board, the snooze menu, and the menu of a
// selection of several todos. They only name what to do; the page runs it.

export interface TodoMenuActions {
  readonly status: (status: TodoStatus) => void;
  readonly project: () => void;
  readonly snooze: () => void;
  readonly select: () => void;
  readonly moveTo: () => void;
  readonly step: (step: Step) => void;
  readonly calendar: (day: string) => void;
  readonly remove: () => void;
  readonly open: () => void;
  readonly toggle: () => void;
  /** The When picker, where the page has one. */
  readonly when?: () => void;
}

const STEP_LABELS: Readonly<Record<Step, string>> = {
  up: 'Move up',
  down: 'Move down',
  top: 'Move to top',
  bottom: 'Move to bottom',
};

function stepItems(view: TodoView, steps: readonly Step[], actions: TodoMenuActions): MenuItem[] {
  if (effectiveStatus(view) === 'done') return [];
  return steps.map((step) => ({
    id: `step-${step}`,
    label: STEP_LABELS[step],
    run: () => actions.step(step),
  }));
}

function statusItems(view: TodoView, heading: string, actions: TodoMenuActions): MenuItem[] {
  const current = effectiveStatus(view);
  return [
    { id: 'status', label: heading, group: true },
    ...TODO_STATUSES.map((status) => ({
      id: `status-${status}`,
      label: statusLabel(status),
      checked: status === current,
      run: () => actions.status(status),
    })),
  ];
}

/** The row menu of the list ("Todo"). */
export function rowPageMenu(
  view: TodoView,
  steps: readonly Step[],
  actions: TodoMenuActions,
): MenuItem[] {
  const open = effectiveStatus(view) !== 'done';
  const day = view.day;
  return [
    ...(actions.when ? [{ id: 'when', label: 'When…', kbd: 'w', run: actions.when }] : []),
    ...statusItems(view, 'Status', actions),
    { id: 'sep-status', label: '', separator: true },
    { id: 'project', label: 'Project…', run: actions.project },
    ...(open ? [{ id: 'snooze', label: 'Snooze…', kbd: 'h', run: actions.snooze }] : []),
    { id: 'select', label: 'Select', kbd: 'x', run: actions.select },
    { id: 'move-to', label: 'Move to…', kbd: 'm', run: actions.moveTo },
    ...stepItems(view, steps, actions),
    ...(day
      ? [{ id: 'calendar', label: 'Open in calendar', run: () => actions.calendar(day) }]
      : []),
    { id: 'delete', label: 'Delete', kbd: 'mod+backspace', danger: true, run: actions.remove },
  ];
}

/** The card menu of the board ("Card"). */
export function cardMenu(
  view: TodoView,
  steps: readonly Step[],
  actions: TodoMenuActions,
): MenuItem[] {
  const done = effectiveStatus(view) === 'done';
  return [
    ...statusItems(view, 'Move to', actions),
    { id: 'sep-status', label: '', separator: true },
    { id: 'select', label: 'Select', kbd: 'x', run: actions.select },
    { id: 'move-to', label: 'Move to…', kbd: 'm', run: actions.moveTo },
    ...stepItems(view, steps, actions),
    ...(actions.when ? [{ id: 'when', label: 'When…', kbd: 'w', run: actions.when }] : []),
    { id: 'open', label: 'Open', kbd: 'enter', run: actions.open },
    { id: 'toggle', label: done ? 'Reopen' : 'Done', kbd: 'd', run: actions.toggle },
    { id: 'delete', label: 'Delete', kbd: 'mod+backspace', danger: true, run: actions.remove },
  ];
}

/** The snooze menu of an open todo; `pick` asks for a day. */
export function snoozeMenu(
  view: TodoView,
  now: string,
  dispatch: (op: string, args: Readonly<Record<string, unknown>>) => unknown,
  pick: (choose: (day: string) => void) => void,
): MenuItem[] {
  const snooze = (until: string | null): void => {
    if (until) dispatch('todo.snooze', { id: view.id, until });
  };
  return [
    { id: 'tomorrow', label: 'Tomorrow 09:00', run: () => snooze(snoozeMoment('tomorrow', now)) },
    { id: 'next-week', label: 'Next week', run: () => snooze(snoozeMoment('next-week', now)) },
    { id: 'pick', label: 'Pick…', run: () => pick((day) => snooze(snoozeToDay(day, now))) },
  ];
}

export const NOT_FOR_EVERY = 'Not for every selected one';

/** The actions of a selection; `applies` says whether an action suits every selected todo. */
export function selectionMenu(
  count: number,
  run: (action: BulkAction) => void,
  clear: () => void,
  options: {
    applies?: (action: BulkAction) => boolean;
    selectAll?: { count: number; run: () => void };
    /** False while operations that need the connection cannot run. */
    online?: boolean;
  } = {},
): MenuItem[] {
  const item = (key: BulkAction): MenuItem => {
    const info = BULK_ACTIONS.find((action) => action.key === key);
    const disabled =
      bulkRefusal(count, key, options.online ?? true) ??
      (options.applies && !options.applies(key) ? NOT_FOR_EVERY : undefined);
    return {
      id: `bulk-${key}`,
      label: info?.label ?? key,
      ...(info?.kbd ? { kbd: info.kbd } : {}),
      ...(info?.danger ? { danger: true } : {}),
      ...(disabled ? { disabled } : {}),
      run: () => run(key),
    };
  };
  const plain = BULK_ACTIONS.filter((action) => !action.danger).map((action) => item(action.key));
  const danger = BULK_ACTIONS.filter((action) => action.danger).map((action) => item(action.key));
  const selectAll = options.selectAll;
  return [
    ...plain,
    ...(selectAll
      ? [
          {
            id: 'select-all',
            label: `Select all ${countText(selectAll.count)}`,
            kbd: 'mod+a',
            run: selectAll.run,
          },
        ]
      : []),
    { id: 'clear', label: 'Clear selection', kbd: 'escape', run: clear },
    { id: 'sep-danger', label: '', separator: true },
    ...danger,
  ];
}
