import { describe, expect, it } from 'vitest';
import { todoViews } from '../model/index';
import { GARDEN, todo, todosWorkspace, TODAY } from '../testing/workspace';
import { listPosition, planDrop, readDropKey } from './drop-areas';

// Today is Tuesday 20 October 2026.
const state = todosWorkspace([
  todo('a', 'Alpha', { task: { status: 'todo', done: null, rank: 'a1' } }),
  todo('b', 'Beta', { task: { status: 'todo', done: null, rank: 'a2', day: '2026-10-21' } }),
  todo('c', 'Gamma', { task: { status: 'todo', done: null, rank: 'a3', day: '2026-10-21' } }),
]);
const [alpha, beta, gamma] = todoViews(state);

describe('drop areas of the todos page', () => {
  it.each([
    ['status:doing', { kind: 'status', status: 'doing' }],
    ['status:done', null],
    ['done', { kind: 'done' }],
    ['project:', { kind: 'project', project: null }],
    [`project:${GARDEN}`, { kind: 'project', project: GARDEN }],
    ['day:2026-10-21', { kind: 'day', day: '2026-10-21' }],
    ['day:soon', null],
    ['refuse:view', { kind: 'refuse', message: 'Drop on a project, Today or Anytime' }],
    ['refuse:group', { kind: 'refuse', message: 'This group takes no drops' }],
    ['nonsense', null],
  ])('reads %s', (key, expected) => {
    expect(readDropKey(key)).toEqual(expected);
  });

  it.each([
    [10, { before: 'a' }],
    [25, { after: 'a', before: 'b' }],
    [45, { after: 'b' }],
  ])('places a pointer at %i between the entries not dragged', (y, expected) => {
    const entries = [
      { id: 'a', middle: 15 },
      { id: 'drag', middle: 25 },
      { id: 'b', middle: 35 },
    ];
    expect(listPosition(entries, new Set(['drag']), y)).toEqual(expected);
  });

  it('plans both todos dropped on tomorrow with one text', () => {
    const plan = planDrop({
      key: { kind: 'day', day: '2026-10-22' },
      todos: [beta!, gamma!],
      state,
      today: TODAY,
    });
    expect(plan).toEqual({
      label: 'Plan for Thu 22. 10.',
      refusal: null,
      calls: [
        { op: 'todo.plan', args: { id: 'todo:b', day: '2026-10-22' } },
        { op: 'todo.plan', args: { id: 'todo:c', day: '2026-10-22' } },
      ],
      text: 'Planned 2 todos · Thu 22. 10.',
    });
  });

  it('refuses a drop that changes nothing, unless it lands between rows', () => {
    const key = { kind: 'nodate' } as const;
    expect(planDrop({ key, todos: [alpha!], state, today: TODAY }).refusal).toBe('Already there');
    const reorder = planDrop({
      key,
      todos: [alpha!],
      position: { after: beta!, before: gamma! },
      state,
      today: TODAY,
    });
    expect([reorder.refusal, reorder.calls.map((call) => call.args.rank !== undefined)]).toEqual([
      null,
      [true],
    ]);
  });

  it('words a drop on the Today view', () => {
    const plan = planDrop({
      key: { kind: 'day', day: TODAY },
      todos: [alpha!, beta!],
      onTodayView: true,
      state,
      today: TODAY,
    });
    expect([plan.label, plan.text]).toEqual(['Plan for Today', 'Planned 2 todos · Today']);
  });
});
