import { describe, expect, it } from 'vitest';
import type { StoredRecord } from '../model/record';
import { common, note, todo } from '../testing/fixtures';
import { itemProblem } from './item-invariants';

const TIME = {
  start: '2026-10-19T09:00:00',
  end: '2026-10-19T09:30:00',
  allDay: false,
  source: 'orbo',
};
const bare = (extra: Record<string, unknown> = {}): StoredRecord => ({
  ...common('item:x', 'item', 'x', 'X'),
  ...extra,
});

describe('itemProblem', () => {
  it.each<[string, StoredRecord, { message: string; field?: string } | null]>([
    ['a note', note('a', 'A'), null],
    ['a timed todo', todo('a', 'A', { time: TIME }), null],
    ['only a reminder', bare({ reminders: [{ key: 'r1' }] }), null],
    [
      'no title',
      { ...note('a', 'A'), title: null },
      { message: 'An item needs a title', field: 'title' },
    ],
    ['a blank title', note('a', '  '), { message: 'An item needs a title', field: 'title' }],
    [
      'no facet',
      bare({ links: { people: ['person:ana'] } }),
      { message: 'item:x needs a body, task, time or reminder; remove it with item.delete' },
    ],
    [
      'only an empty reminders list',
      bare({ reminders: [] }),
      { message: 'item:x needs a body, task, time or reminder; remove it with item.delete' },
    ],
    [
      'a time and a task day',
      todo('a', 'A', { time: TIME, task: { status: 'todo', done: null, day: '2026-10-19' } }),
      { message: "todo:a has a time, so its task can't also hold a day", field: 'day' },
    ],
    // The title comes first even when the facets are wrong too.
    [
      'no title and no facet',
      bare({ title: '' }),
      { message: 'An item needs a title', field: 'title' },
    ],
  ])('%s', (_name, item, expected) => {
    expect(itemProblem(item)).toEqual(expected);
  });
});
