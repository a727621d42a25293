import { describe, expect, it } from 'vitest';
import { todoViews } from '../model/index';
import { BOOKS, GARDEN, todo, todosWorkspace, TODAY } from '../testing/workspace';
import {
  hoverLabel,
  moveCalls,
  moveText,
  pickerDestinations,
  pickerTitle,
  type Destination,
} from './destinations';

// Today is Tuesday 20 October 2026.
const state = todosWorkspace([
  todo('free', 'Whenever', { task: { status: 'todo', done: null, rank: 'a1' } }),
  todo('tomorrow', 'Tomorrow chore', {
    task: { status: 'doing', done: null, day: '2026-10-21', rank: 'a2' },
    links: { project: GARDEN },
  }),
  todo('fin', 'Finished', { task: { status: 'done', done: '2026-10-19T09:00:00', rank: 'a3' } }),
]);
const [free, tomorrow, fin] = todoViews(state);
const both = [free!, tomorrow!];

const calls = (todos = both, to: Destination, ranks?: Map<string, string>) =>
  moveCalls(todos, to, ranks).map((call) => [call.op, call.args]);

describe('moving todos to a destination', () => {
  it.each([
    [{ kind: 'day', day: '2026-10-21' }, [['todo.plan', { id: 'todo:free', day: '2026-10-21' }]]],
    [{ kind: 'nodate' }, [['todo.unplan', { id: 'todo:tomorrow' }]]],
    [
      { kind: 'status', status: 'waiting' },
      [
        ['todo.move', { id: 'todo:free', status: 'waiting' }],
        ['todo.move', { id: 'todo:tomorrow', status: 'waiting' }],
      ],
    ],
    [{ kind: 'project', project: GARDEN }, [['todo.move', { id: 'todo:free', project: GARDEN }]]],
    [{ kind: 'project', project: null }, [['todo.move', { id: 'todo:tomorrow', project: null }]]],
    [
      { kind: 'done' },
      [
        ['todo.move', { id: 'todo:free', status: 'done' }],
        ['todo.move', { id: 'todo:tomorrow', status: 'done' }],
      ],
    ],
    [{ kind: 'keep' }, []],
  ] as [Destination, unknown[]][])('%o', (to, expected) => {
    expect(calls(both, to)).toEqual(expected);
  });

  it('gives todos already there only their new rank', () => {
    const ranks = new Map([
      ['todo:tomorrow', 'a0V'],
      ['todo:free', 'a1'],
    ]);
    expect(calls(both, { kind: 'day', day: '2026-10-21' }, ranks)).toEqual([
      ['todo.plan', { id: 'todo:free', day: '2026-10-21' }],
      ['todo.move', { id: 'todo:tomorrow', rank: 'a0V' }],
    ]);
    expect(calls([fin!], { kind: 'done' }, new Map([['todo:fin', 'a9']]))).toEqual([
      ['todo.move', { id: 'todo:fin', rank: 'a9' }],
    ]);
  });

  it.each([
    [{ kind: 'day', day: '2026-10-21' }, both, 'Plan for Wed 21. 10.'],
    [{ kind: 'day', day: '2026-10-21' }, [tomorrow!], ''],
    [{ kind: 'nodate' }, both, 'No date'],
    [{ kind: 'done' }, both, 'Done'],
    [{ kind: 'status', status: 'waiting' }, both, 'Move to Waiting'],
    [{ kind: 'project', project: BOOKS }, both, 'Move to Books'],
    [{ kind: 'project', project: null }, both, 'Move to No project'],
  ] as [Destination, never[], string][])('hovering %o reads %s', (to, todos, label) => {
    expect(hoverLabel(todos, to, state, TODAY)).toBe(label);
  });

  it.each([
    [1, { kind: 'done' }, false, undefined],
    [2, { kind: 'done' }, false, 'Done · 2 todos'],
    [2, { kind: 'nodate' }, false, 'Unplanned 2 todos'],
    [2, { kind: 'day', day: '2026-10-21' }, false, 'Planned 2 todos · Wed 21. 10.'],
    [3, { kind: 'day', day: TODAY }, true, 'Planned 3 todos · Today'],
    [2, { kind: 'keep' }, false, 'Moved 2 todos'],
    [2, { kind: 'status', status: 'doing' }, false, 'Moved 2 todos to Doing'],
    [12, { kind: 'project', project: GARDEN }, false, 'Moved 12 todos to Garden'],
  ] as [number, Destination, boolean, string | undefined][])(
    '%i todos to %o say %s',
    (count, to, onToday, text) => {
      expect(moveText(count, to, state, TODAY, onToday)).toBe(text);
    },
  );
});

describe('the Move to… picker', () => {
  it('offers statuses, projects and days, refusing what would change nothing', () => {
    const offered = pickerDestinations([free!], state, TODAY).map((entry) => [
      entry.group,
      entry.label,
      entry.refusal,
    ]);
    expect(offered).toEqual([
      ['Status', 'To do', 'Already there'],
      ['Status', 'Doing', null],
      ['Status', 'Waiting', null],
      ['Status', 'Done', null],
      ['Projects', 'No project', 'Already there'],
      ['Projects', 'Books', null],
      ['Projects', 'Garden', null],
      ['When', 'No date', 'Already there'],
      ['When', 'Today', null],
    ]);
    expect([pickerTitle([free!]), pickerTitle(both)]).toEqual([
      'Move Whenever to…',
      'Move 2 todos to…',
    ]);
  });
});
