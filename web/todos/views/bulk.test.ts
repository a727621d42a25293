import { describe, expect, it } from 'vitest';
import { opDef } from '../../records/ops/index';
import '../../notes/ops/index';
import '../ops/index';
import { todoViews } from '../model/index';
import { NOW, todo, todosWorkspace } from '../testing/workspace';
import {
  BULK_ACTIONS,
  bulkRefusal,
  dayAction,
  deleteAction,
  doneAction,
  hiddenConfirm,
  ONLINE_OPS,
  projectAction,
  statusAction,
} from './bulk';

const views = todoViews(
  todosWorkspace([
    todo('one', 'One'),
    todo('two', 'Two'),
    todo('fin', 'Finished', { task: { status: 'done', done: '2026-10-19T09:00:00' } }),
  ]),
);
const open = views.filter((view) => !view.done);
const done = views.filter((view) => view.done);
const ops = (calls: readonly { op: string; args: Readonly<Record<string, unknown>> }[]) =>
  calls.map((call) => `${call.op} ${String(call.args.id)}`);

describe('bulk actions', () => {
  it('completes the open ones of a mixed selection, and reopens when all were done', () => {
    const mixed = doneAction(views, NOW);
    expect([ops(mixed.calls), mixed.text]).toEqual([
      ['todo.toggle todo:one', 'todo.toggle todo:two'],
      'Done · 3 todos',
    ]);
    const reopen = doneAction(done, NOW);
    expect([ops(reopen.calls), reopen.text]).toEqual([['todo.toggle todo:fin'], 'Reopened 1 todo']);
  });

  it.each([
    [
      'plans',
      dayAction(open, '2026-10-22'),
      ['todo.plan todo:one', 'todo.plan todo:two'],
      'Planned 2 todos',
    ],
    [
      'unplans',
      dayAction(open, null),
      ['todo.unplan todo:one', 'todo.unplan todo:two'],
      'Unplanned 2 todos',
    ],
    [
      'moves to a status',
      statusAction(open, 'waiting', NOW),
      ['todo.move todo:one', 'todo.move todo:two'],
      'Moved 2 todos to Waiting',
    ],
    [
      'moves to a project, cut to 32 characters',
      projectAction(open, 'project:garden', 'A garden with a very long name'),
      ['todo.move todo:one', 'todo.move todo:two'],
      'Moved 2 todos to A garden with a',
    ],
    [
      'moves out of projects',
      projectAction(open, null, ''),
      ['todo.move todo:one', 'todo.move todo:two'],
      'Moved 2 todos to No project',
    ],
    [
      'deletes',
      deleteAction(views),
      ['delete todo:one', 'delete todo:two', 'delete todo:fin'],
      'Deleted 3 todos',
    ],
  ])('%s', (_, plan, calls, text) => {
    expect([ops(plan.calls), plan.text]).toEqual([calls, text]);
  });

  it.each([
    [1000, 'delete', true, null],
    [1001, 'done', true, 'Select at most 1.000'],
    [1001, 'delete', false, 'Select at most 1.000'],
    [3, 'delete', false, 'Needs connection'],
    [3, 'done', false, null],
    [3, 'day', false, null],
    [3, 'project', false, null],
    [3, undefined, false, null],
  ] as const)('%i selected, %s, online %s: %s', (count, action, online, refusal) => {
    expect(bulkRefusal(count, action, online)).toBe(refusal);
  });

  it('knows which of its operations the engine runs only with a connection', () => {
    for (const op of new Set(BULK_ACTIONS.flatMap((action) => action.ops))) {
      expect([op, opDef(op)?.mode]).toEqual([op, ONLINE_OPS.has(op) ? 'online' : 'offline']);
    }
  });

  it('asks before reaching hidden rows', () => {
    expect(hiddenConfirm('Delete', 5, 2)).toEqual({
      title: 'Delete 5 todos, including 2 hidden by the filter?',
      message: 'Undo brings them back.',
      confirm: 'Delete 5',
    });
  });
});
