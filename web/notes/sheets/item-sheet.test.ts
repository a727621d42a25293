import { describe, expect, it } from 'vitest';
import type { StoredRecord } from '../../records/index';
import { workspace } from '../../records/ops/testing/test-kit';
import { note, page } from '../testing/records';
import {
  calendarDayOf,
  addButtons,
  firstSlot,
  isReadOnlyEvent,
  settleSheet,
  sheetMeta,
  sheetRecordId,
} from './item-sheet';

const TASK = { task: { status: 'todo', done: null } };
const time = (source: string, calendar?: string) => ({
  time: {
    start: '2026-10-20T09:00:00',
    end: '2026-10-20T10:00:00',
    allDay: false,
    source,
    ...(calendar ? { calendar } : {}),
  },
});

function item(key: string, facets: Record<string, unknown>): StoredRecord {
  const { body: withBody, ...rest } = facets;
  const base = note(key, 'Call Ana', 'folder:notes-inbox', rest);
  if (withBody === false) {
    const { body: _, ...bare } = base;
    return bare as StoredRecord;
  }
  return base;
}

describe('sheet record id', () => {
  it.each([
    ['todo', 'k1', 'todo:k1'],
    ['event', 'k1', 'event:k1'],
    ['item', 'k1', 'item:k1'],
    ['todo', 'note:k1', 'note:k1'],
  ] as const)('%s sheet with %s names %s', (kind, id, expected) => {
    expect(sheetRecordId(kind, id)).toBe(expected);
  });
});

describe('event origin', () => {
  it.each([
    ['made here', time('orbo', 'Personal'), false, 'Event · Personal · made in Sorn Voice'],
    ['from elsewhere', time('ical', 'Work'), true, 'Event · Work · read-only'],
    ['a timed todo is no event', { ...time('orbo'), ...TASK }, false, null],
    ['a plain note', {}, false, 'Note'],
  ])('%s', (_, facets, readOnly, meta) => {
    const record = item('a', facets);
    expect(isReadOnlyEvent(record)).toBe(readOnly);
    expect(sheetMeta(record)).toBe(meta);
  });
});

describe('add row', () => {
  const ana = page('person', 'ana', 'Ana', 'folder:wiki-people', { handle: 'ana', tags: [] });
  it.each([
    ['a plain note', {}, ['time', 'todo', 'people', 'context']],
    ['a todo without a note', { ...TASK, body: false }, ['note', 'people', 'context']],
    [
      'an event',
      { ...time('orbo', 'Personal'), body: false },
      ['todo', 'note', 'people', 'context'],
    ],
    ['a linked todo', { ...TASK, links: { people: ['person:ana'], place: 'place:home' } }, []],
  ])('%s offers %o', (_, facets, offered) => {
    const state = workspace([ana, item('a', facets)]);
    const record = state.recs.get('note:a') as StoredRecord;
    expect(addButtons(state, record).map((button) => button.facet)).toEqual(offered);
  });

  it('offers no note when a note is about the item', () => {
    const todo = item('a', { ...TASK, body: false });
    const about = note('b', 'About', 'folder:notes-inbox', { links: { about: 'note:a' } });
    const state = workspace([todo, about]);
    expect(addButtons(state, todo).map((button) => button.facet)).not.toContain('note');
  });
});

describe('first time slot', () => {
  it.each([
    [
      'today from the next full hour',
      '2026-10-20T10:15:00',
      undefined,
      '10-20T11:00',
      '10-20T12:00',
    ],
    ['on the hour too', '2026-10-20T10:00:00', undefined, '10-20T11:00', '10-20T12:00'],
    ['late today up to midnight', '2026-10-20T22:30:00', undefined, '10-20T23:00', '10-21T00:00'],
    ['at most 23:00', '2026-10-20T23:40:00', undefined, '10-20T23:00', '10-21T00:00'],
    ['another day at nine', '2026-10-20T15:00:00', '2026-10-24', '10-24T09:00', '10-24T10:00'],
  ])('%s', (_, now, day, start, end) => {
    const slot = firstSlot('2026-10-20', now, day);
    expect(slot).toEqual({ start: `2026-${start}:00`, end: `2026-${end}:00` });
  });
});

describe('settling after a change', () => {
  it.each([
    ['a todo that keeps its task stays', 'todo', { ...TASK }, { to: 'stay' }],
    [
      'a todo sheet whose task went shows the event',
      'todo',
      time('orbo', 'Personal'),
      { to: 'sheet', kind: 'event', id: 'a' },
    ],
    ['a todo sheet left with a note opens it', 'todo', {}, { to: 'page', hash: '#/notes/a' }],
    [
      'an event sheet whose time went shows the todo',
      'event',
      TASK,
      { to: 'sheet', kind: 'todo', id: 'a' },
    ],
    [
      'an event sheet left with reminders only closes',
      'event',
      { body: false, reminders: [{ key: 'k', at: '2026-10-21T08:00:00' }] },
      { to: 'close' },
    ],
  ] as const)('%s', (_, kind, facets, expected) => {
    const state = workspace([item('a', facets)]);
    expect(settleSheet(state, kind, 'note:a')).toEqual(expected);
  });

  it('closes when the item is gone', () => {
    expect(settleSheet(workspace([]), 'item', 'note:a')).toEqual({ to: 'close' });
  });
});

describe('the day the calendar shows an item on', () => {
  it.each<[string, Record<string, unknown>, string]>([
    ['a todo on its day', { task: { status: 'todo', day: '2026-11-02' } }, '2026-11-02'],
    [
      'an event on the day it starts',
      { time: { start: '2026-11-05T23:00:00', end: '2026-11-06T00:00:00' } },
      '2026-11-05',
    ],
    [
      "a todo's own day before its time",
      {
        task: { status: 'todo', day: '2026-11-03' },
        time: { start: '2026-11-05T09:00:00', end: '2026-11-05T10:00:00' },
      },
      '2026-11-03',
    ],
    ['an undated todo today', { task: { status: 'todo' } }, '2026-10-20'],
  ])('%s', (_, facets, day) => {
    expect(calendarDayOf(note('x', 'X', 'folder:notes-inbox', facets), '2026-10-20')).toBe(day);
  });
});
