import { describe, expect, it } from 'vitest';
import { todoViews } from '../model/index';
import { ALEX, GARDEN, HOME, todo, todosWorkspace, TODAY } from '../testing/workspace';
import { dateValue } from './date-ranges';
import { chipText } from './filter-chips';
import { filterRows, readFilter } from './list-filter';

// Today is Tuesday 20 October 2026.
const state = todosWorkspace([
  todo('wait-garden', 'Wait for seeds', {
    task: { status: 'waiting', done: null, day: '2026-09-01' },
    links: { project: GARDEN },
  }),
  todo('wait-free', 'Wait for mail', { task: { status: 'waiting', done: null } }),
  todo('today', 'Water the roses', {
    task: { status: 'todo', done: null, day: TODAY, repeat: 'weekly' },
    links: { place: HOME, people: [ALEX] },
  }),
  todo('soon', 'Order books', {
    task: { status: 'todo', done: null, day: '2026-10-27', deadline: '2026-10-30' },
    reminders: [{ key: 'r1', at: '2026-10-27T09:00:00' }],
  }),
  todo('done', 'Old chore', { task: { status: 'done', done: '2026-10-19T08:00:00' } }),
]);
const rows = todoViews(state);

const keys = (f: string, search = '') =>
  filterRows(rows, readFilter(f, TODAY), search, state, TODAY).rows.map((view) => view.slug);

describe('filtering todos', () => {
  it.each([
    ['status:waiting;-project:none', ['wait-garden']],
    ['status:waiting,done', ['wait-garden', 'wait-free', 'done']],
    ['day:overdue', ['wait-garden']],
    ['day:today', ['today']],
    ['day:2026-10-21..', ['soon']],
    ['day:..2026-10-20', ['wait-garden', 'today']],
    ['day:next-week', ['soon']],
    ['day:none', ['wait-free', 'done']],
    ['-day:none', ['wait-garden', 'today', 'soon']],
    ['deadline:this-month', ['soon']],
    ['project:garden', ['wait-garden']],
    ['place:home', ['today']],
    ['person:alex', ['today']],
    ['-person:alex', ['wait-garden', 'wait-free', 'soon', 'done']],
    ['reminder:yes', ['soon']],
    ['repeat:no;status:todo', ['soon']],
    ['done:2026-10-19..today', ['done']],
    // Clauses that are not understood filter nothing away.
    ['colour:red', ['wait-garden', 'wait-free', 'today', 'soon', 'done']],
    ['status:sleeping', ['wait-garden', 'wait-free', 'today', 'soon', 'done']],
    ['day:2026-10-30..2026-10-01', ['wait-garden', 'wait-free', 'today', 'soon', 'done']],
  ])('%s', (f, expected) => {
    expect(keys(f)).toEqual(expected);
  });

  it('keeps what it did not understand, and nothing at all of a filter too long', () => {
    const filter = readFilter('colour:red;status:waiting;Day:today', TODAY);
    expect(filter.unknown.map((one) => one.raw)).toEqual(['colour:red', 'Day:today']);
    expect(filter.applied.map((one) => one.field.key)).toEqual(['status']);
    const long = readFilter(`status:waiting;person:${'x'.repeat(2040)}`, TODAY);
    expect([long.tooLong, long.applied.length, long.unknown.length]).toEqual([true, 0, 0]);
  });

  it('searches the text ignoring case and accents, counting against the filter', () => {
    const result = filterRows(
      rows,
      readFilter('status:waiting', TODAY),
      'WAIT for S',
      state,
      TODAY,
    );
    expect([result.rows.map((view) => view.slug), result.count, result.total]).toEqual([
      ['wait-garden'],
      1,
      2,
    ]);
    expect(keys('', 'róses')).toEqual(['today']);
  });
});

describe('date values', () => {
  it.each([
    ['this-week', { from: '2026-10-19', to: '2026-10-25' }],
    ['last-week', { from: '2026-10-12', to: '2026-10-18' }],
    ['last-30-days', { from: '2026-09-21', to: TODAY }],
    ['this-month..next-week', { from: '2026-10-01', to: '2026-11-01' }],
    ['..overdue', { to: '2026-10-19' }],
    ['none', 'none'],
    ['overdue..', null],
    ['..', null],
    ['2026-02-30', null],
    ['soon', null],
  ])('%s', (value, span) => {
    expect(dateValue(value, TODAY)).toEqual(span);
  });
});

describe('filter chips', () => {
  const chip = (f: string) => {
    const [first] = readFilter(f, TODAY).applied;
    return first ? chipText(first.clause, first.field, state, TODAY) : undefined;
  };
  it.each([
    ['status:waiting,doing', 'Status is Waiting, Doing'],
    ['-status:todo,doing,waiting', 'Status is not To do, Doing +1'],
    ['project:none', 'Project is empty'],
    ['-project:none', 'Project is set'],
    ['person:alex', 'People include any of Alex Moss'],
    ['day:2026-10-01..2026-10-05', 'When is 1. 10.–5. 10.'],
    ['day:2026-10-01..', 'When is from 1. 10.'],
    ['deadline:this-week', 'Deadline is This week'],
    ['reminder:yes', 'Has reminder'],
    ['reminder:no', 'Has reminder: no'],
  ])('%s reads %s', (f, text) => {
    expect(chip(f)).toBe(text);
  });
});
