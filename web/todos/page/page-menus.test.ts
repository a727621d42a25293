import { describe, expect, it, vi } from 'vitest';
import { todoViews } from '../model/index';
import { NOW, todo, todosWorkspace } from '../testing/workspace';
import {
  cardMenu,
  rowPageMenu,
  selectionMenu,
  snoozeMenu,
  type TodoMenuActions,
} from './page-menus';

const [open, fin] = todoViews(
  todosWorkspace([
    todo('open', 'Open one', { task: { status: 'doing', done: null, day: '2026-10-21' } }),
    todo('fin', 'Finished', { task: { status: 'done', done: '2026-10-19T09:00:00' } }),
  ]),
);

function actions(): TodoMenuActions {
  return {
    status: vi.fn(),
    project: vi.fn(),
    snooze: vi.fn(),
    select: vi.fn(),
    moveTo: vi.fn(),
    step: vi.fn(),
    calendar: vi.fn(),
    remove: vi.fn(),
    open: vi.fn(),
    toggle: vi.fn(),
  };
}
const labels = (items: { label: string; separator?: boolean; checked?: boolean }[]) =>
  items
    .filter((item) => !item.separator)
    .map((item) => (item.checked ? `[${item.label}]` : item.label));

describe('the menus of the todos page', () => {
  it('offers an open row its statuses, snooze, moves and calendar', () => {
    const run = actions();
    const items = rowPageMenu(open!, ['down', 'bottom'], run);
    expect(labels(items)).toEqual([
      'Status',
      'To do',
      '[Doing]',
      'Waiting',
      'Done',
      'Project…',
      'Snooze…',
      'Select',
      'Move to…',
      'Move down',
      'Move to bottom',
      'Open in calendar',
      'Delete',
    ]);
    items.find((item) => item.label === 'Waiting')?.run?.();
    items.find((item) => item.label === 'Open in calendar')?.run?.();
    expect(run.status).toHaveBeenCalledWith('waiting');
    expect(run.calendar).toHaveBeenCalledWith('2026-10-21');
  });

  it('offers the When picker first where the page has one', () => {
    const when = vi.fn();
    const items = rowPageMenu(open!, [], { ...actions(), when });
    expect(items[0]?.label).toBe('When…');
    items[0]?.run?.();
    expect(when).toHaveBeenCalled();
  });

  it('leaves snooze and the manual order out for a done todo, and words its card', () => {
    expect(labels(rowPageMenu(fin!, ['up'], actions()))).not.toContain('Move up');
    expect(labels(rowPageMenu(fin!, [], actions()))).not.toContain('Snooze…');
    expect(labels(cardMenu(fin!, [], actions()))).toEqual([
      'Move to',
      'To do',
      'Doing',
      'Waiting',
      '[Done]',
      'Select',
      'Move to…',
      'Open',
      'Reopen',
      'Delete',
    ]);
  });

  it('snoozes to a picked day at nine, never to a day already gone', () => {
    const dispatch = vi.fn();
    const items = snoozeMenu(open!, NOW, dispatch, (choose) => choose('2026-10-01'));
    items[2]?.run?.();
    items[0]?.run?.();
    expect(dispatch.mock.calls).toEqual([
      ['todo.snooze', { id: 'todo:open', until: '2026-10-21T09:00:00' }],
      ['todo.snooze', { id: 'todo:open', until: '2026-10-21T09:00:00' }],
    ]);
  });

  it('disables every action of a selection over the limit, and those that do not suit all', () => {
    const over = selectionMenu(1001, vi.fn(), vi.fn());
    expect(
      over
        .filter((item) => item.id.startsWith('bulk-'))
        .every((item) => item.disabled === 'Select at most 1.000'),
    ).toBe(true);
    const some = selectionMenu(3, vi.fn(), vi.fn(), { applies: (action) => action !== 'day' });
    expect(some.find((item) => item.id === 'bulk-day')?.disabled).toBe(
      'Not for every selected one',
    );
    expect(labels(some)).toEqual([
      'Done',
      'Set day…',
      'Status',
      'Move to project…',
      'Clear selection',
      'Delete',
    ]);
  });
});
