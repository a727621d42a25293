import { describe, expect, it } from 'vitest';
import { place, project } from '../../records/testing/fixtures';
import { todoViews, type TodoView } from '../model/index';
import { BOOKS, GARDEN, HOME, TODAY, todo, todosWorkspace } from '../testing/workspace';
import {
  groupByCompletionDay,
  groupByDay,
  groupByProject,
  groupByStatus,
  groupNone,
  type TodoGroup,
} from './groups';

// Today is Tuesday 20 October 2026.

const open = (task: Record<string, unknown> = {}, extra: Record<string, unknown> = {}) => ({
  task: { status: 'todo', done: null, ...task },
  ...extra,
});
const timed = (day: string, time: string) => ({
  time: { start: `${day}T${time}:00`, end: `${day}T23:30:00`, allDay: false, source: 'orbo' },
});

function viewsOf(records: Parameters<typeof todosWorkspace>[0]) {
  const state = todosWorkspace(records);
  return { state, rows: todoViews(state) as TodoView[] };
}

/** Each group as its label and its todos' keys, with the flags that matter. */
const shape = (groups: readonly TodoGroup[]) =>
  groups.map((group) => [group.label, group.todos.map((view) => view.slug), group.accepts ?? null]);

describe('grouping by day', () => {
  const { rows } = viewsOf([
    todo('old', 'Long overdue', open({ day: '2026-09-01' })),
    todo('late-due', 'Deadline passed', open({ deadline: '2026-10-19', rank: 'a1' })),
    todo('done-yest', 'Done yesterday', {
      task: { status: 'done', done: '2026-10-19T10:00:00', day: '2026-10-19' },
    }),
    todo('today-b', 'Today, no time', open({ day: '2026-10-20', rank: 'a1' })),
    todo('today-a', 'Today, no time, first', open({ day: '2026-10-20', rank: 'a0' })),
    todo('today-t', 'Today at nine', timed('2026-10-20', '09:00')),
    todo('tomorrow', 'Tomorrow by deadline', open({ deadline: '2026-10-21' })),
    todo('day14', 'Fourteen days ahead', open({ day: '2026-11-03' })),
    todo('day15', 'Fifteen days ahead', open({ day: '2026-11-04' })),
    todo('jan', 'Next January', open({ day: '2027-01-10' })),
    todo('undated', 'Whenever', open()),
  ]);

  it('puts open past todos in Overdue, the next two weeks by day, later ones by month, undated last', () => {
    expect(shape(groupByDay(rows, TODAY))).toEqual([
      ['Overdue', ['old', 'late-due'], null],
      ['Mon 19. 10.', ['done-yest'], 'day'],
      ['Today', ['today-t', 'today-a', 'today-b'], 'day'],
      ['Tomorrow', ['tomorrow'], 'day'],
      ['Tue 3. 11.', ['day14'], 'day'],
      ['Nov', ['day15'], null],
      ['Jan 2027', ['jan'], null],
      ['No date', ['undated'], 'nodate'],
    ]);
  });

  it('keys the day groups by their day and marks Overdue as a warning', () => {
    const groups = groupByDay(rows, TODAY);
    expect(groups.map((group) => group.key)).toEqual([
      'overdue',
      '2026-10-19',
      'today',
      'tomorrow',
      '2026-11-03',
      'month:2026-11',
      'month:2027-01',
      'nodate',
    ]);
    expect(groups[0]?.danger).toBe(true);
    expect(groups.find((group) => group.key === 'tomorrow')?.day).toBe('2026-10-21');
  });
});

describe('grouping by status', () => {
  it('orders Doing, To do, Waiting, then Done of the last seven days, newest first and collapsed', () => {
    const { rows } = viewsOf([
      todo('w', 'Waiting', open({ status: 'waiting' })),
      todo('t', 'To do', open()),
      todo('d', 'Doing', open({ status: 'doing' })),
      todo('done-a', 'Done early', { task: { status: 'done', done: '2026-10-15T08:00:00' } }),
      todo('done-b', 'Done later', { task: { status: 'done', done: '2026-10-19T08:00:00' } }),
      todo('done-old', 'Done too long ago', {
        task: { status: 'done', done: '2026-10-13T08:00:00' },
      }),
    ]);
    const groups = groupByStatus(rows, TODAY);
    expect(shape(groups)).toEqual([
      ['Doing', ['d'], 'status'],
      ['To do', ['t'], 'status'],
      ['Waiting', ['w'], 'status'],
      ['Done', ['done-b', 'done-a'], 'done'],
    ]);
    expect([groups[3]?.closed, groups[3]?.countText]).toEqual([true, '2 · last 7 days']);
  });

  it('leaves out empty groups', () => {
    const { rows } = viewsOf([todo('t', 'To do', open())]);
    expect(shape(groupByStatus(rows, TODAY))).toEqual([['To do', ['t'], 'status']]);
  });
});

describe('grouping by project', () => {
  it('orders active projects, paused ones and the rest by title, then places, then No project', () => {
    const { rows, state } = viewsOf([
      project('zebra', 'Zebra', { status: 'Active' }),
      project('cebula', 'Čebula', { status: 'Active' }),
      project('paused', 'Asleep', { status: 'Paused' }),
      project('over', 'Over', { status: 'Done' }),
      place('office', 'Office'),
      todo('z', 'Stripes', open({}, { links: { project: 'project:zebra' } })),
      todo('c', 'Onions', open({}, { links: { project: 'project:cebula' } })),
      todo('a', 'Sleep', open({}, { links: { project: 'project:paused' } })),
      todo('o', 'Wrap up', open({}, { links: { project: 'project:over' } })),
      todo('h', 'Home chore', open({}, { links: { place: HOME } })),
      todo('of', 'Office chore', open({}, { links: { place: 'place:office' } })),
      todo('hb', 'Home, for a book', open({}, { links: { place: HOME, project: BOOKS } })),
      todo('gone', 'Project deleted', open({}, { links: { project: 'project:gone' } })),
      todo('free', 'Nothing', open()),
    ]);
    expect(shape(groupByProject(rows, state))).toEqual([
      ['Books', ['hb'], 'project'],
      ['Čebula', ['c'], 'project'],
      ['Zebra', ['z'], 'project'],
      ['Asleep', ['a'], 'project'],
      ['Over', ['o'], 'project'],
      ['Home', ['h'], null],
      ['Office', ['of'], null],
      ['No project', ['free', 'gone'], 'project'],
    ]);
  });

  it('keeps the todos of an archived project in its group rather than losing them', () => {
    const { rows, state } = viewsOf([
      project('shelved', 'Shelved', { archived: '2026-01-01T00:00:00' }),
      todo('s', 'Still open', open({}, { links: { project: 'project:shelved' } })),
    ]);
    expect(shape(groupByProject(rows, state))).toEqual([['Shelved', ['s'], 'project']]);
    expect(shape(groupByProject([], state))).toEqual([]);
  });
});

describe('no grouping and the Done view', () => {
  it('puts everything in one group in manual order', () => {
    const { rows } = viewsOf([
      todo('b', 'Second', open({ rank: 'a2' })),
      todo('a', 'First', open({ rank: 'a1' })),
    ]);
    expect(shape(groupNone(rows))).toEqual([['All', ['a', 'b'], null]]);
    expect(groupNone([])).toEqual([]);
  });

  it('groups done todos by completion day, newest first, older than 29 days behind Show older', () => {
    const done = (key: string, at: string) =>
      todo(key, key, { task: { status: 'done', done: at } });
    const { rows } = viewsOf([
      done('today-early', '2026-10-20T08:00:00'),
      done('today-late', '2026-10-20T17:00:00'),
      done('yesterday', '2026-10-19T08:00:00'),
      done('day29', '2026-09-21T08:00:00'),
      done('day30', '2026-09-20T08:00:00'),
    ]);
    const groups = groupByCompletionDay(rows, TODAY);
    expect(shape(groups)).toEqual([
      ['Today', ['today-late', 'today-early'], null],
      ['Yesterday', ['yesterday'], null],
      ['Mon 21. 9.', ['day29'], null],
      ['Sun 20. 9.', ['day30'], null],
    ]);
    expect(groups.map((group) => group.older ?? false)).toEqual([false, false, false, true]);
  });
});

it('a todo without a project but in a context that is a project joins it', () => {
  const { rows, state } = viewsOf([todo('g', 'Dig', open({}, { links: { project: GARDEN } }))]);
  expect(shape(groupByProject(rows, state))).toEqual([['Garden', ['g'], 'project']]);
});
