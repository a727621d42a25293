import { describe, expect, it } from 'vitest';
import type { StoredRecord } from '../model/record';
import { buildState } from '../state/state';
import { baselineRecords } from '../types/baseline';
import { common, folder, note, org, person, place, project, todo } from '../testing/fixtures';
import { descriptorOf } from '../types/lookup';
import { deletableReason, displayTitle, routeOf, shortName } from './describe';

const TIME = {
  start: '2026-10-19T09:00:00',
  end: '2026-10-19T10:00:00',
  allDay: false,
  source: 'orbo',
};
const GOOGLE = { ...TIME, source: 'google' };

describe('shortName', () => {
  it.each<[string, StoredRecord | undefined, string]>([
    ['a person', person('a', 'Alex Moss'), 'Alex'],
    ['a family', person('a', 'Moss family'), 'Moss family'],
    ['a family in capitals', person('a', 'The FAMILY Moss'), 'The FAMILY Moss'],
    ['a word that only contains family', person('a', 'Familyname Moss'), 'Familyname'],
    ['two people', person('a', 'Alex & Sam'), 'Alex & Sam'],
    ['one word', person('a', 'Alex'), 'Alex'],
    ['an org with a short name', org('a', 'Acme Holdings d.o.o.', { short: 'Acme' }), 'Acme'],
    ['an org without one', org('a', 'Acme Holdings'), 'Acme Holdings'],
    ['a project', project('a', 'Big Site'), 'Big Site'],
    ['nothing', undefined, ''],
  ])('%s', (_name, record, expected) => {
    expect(shortName(record)).toBe(expected);
  });
});

describe('displayTitle', () => {
  const state = buildState([]);
  it.each<[string, StoredRecord | undefined, string]>([
    ['no record', undefined, 'Deleted'],
    ['a titled record', person('a', 'Ana'), 'Ana'],
    ['a proposal', { ...common('proposal:p', 'proposal', 'p'), summary: 'Merge Ana' }, 'Merge Ana'],
    ['a mark', { ...common('mark:m', 'mark', 'm'), rowKey: 'row-7' }, 'row-7'],
    ['the settings', { ...common('settings:main', 'settings', 'main') }, 'Settings'],
    ['a todo view', { ...common('todo:t', 'todo', 't'), text: 'Call Ana' }, 'Call Ana'],
    ['an untitled folder', { ...folder('f'), title: null }, 'f'],
    [
      'a proposal without a summary',
      { ...common('proposal:p', 'proposal', 'p-slug'), summary: '' },
      'p-slug',
    ],
  ])('%s', (_name, record, expected) => {
    expect(displayTitle(record, state)).toBe(expected);
  });
});

describe('routeOf', () => {
  const state = buildState([]);
  it.each<[string, StoredRecord | undefined, string]>([
    ['no record', undefined, '#/inbox'],
    ['a note item', note('k1', 'N', { body: { folder: 'folder:x', slug: 'own' } }), '#/notes/own'],
    ['a todo item', todo('k2', 'T'), '#/todos/k2'],
    [
      'an event item',
      { ...common('event:k3', 'item', 'k3', 'E'), time: TIME },
      '#/calendar/day/2026-10-19?sheet=event/k3',
    ],
    [
      'a reminder-only item',
      { ...common('item:k4', 'item', 'k4', 'R'), reminders: [{ key: 'r' }] },
      '#/inbox',
    ],
    ['a wiki folder', folder('w', { tree: 'wiki' }), '#/wiki/f/w'],
    ['a proposal', { ...common('proposal:p1', 'proposal', 'p1') }, '#/inbox?sheet=approve/p1'],
    ['a mark', { ...common('mark:m1', 'mark', 'm1') }, '#/inbox'],
    ['the settings', { ...common('settings:main', 'settings', 'main') }, '#/settings'],
    ['a todo view', { ...common('todo:k5', 'todo', 'k5') }, '#/todos/k5'],
    [
      'an event view',
      { ...common('event:k6', 'event', 'k6'), start: '2026-11-02' },
      '#/calendar/day/2026-11-02?sheet=event/k6',
    ],
    ['a note page', { ...common('note:n', 'note', 'my-note', 'N') }, '#/notes/my-note'],
    ['a wiki page', { ...common('topic:t', 'topic', 'tea', 'Tea') }, '#/wiki/tea'],
    ['a person', person('ana', 'Ana'), '#/people/ana'],
    ['an org', org('acme', 'Acme'), '#/people/acme'],
    ['a project', project('site', 'Site'), '#/projects/site'],
    ['a place', place('flat', 'Flat'), '#/places/flat'],
    [
      'a transcript',
      { ...common('transcript:x', 'transcript', 'x'), item: 'item:rec1' },
      '#/notes/rec1',
    ],
    ['an unknown type', { ...common('invoice:i', 'invoice', 'i') }, '#/inbox'],
  ])('%s', (_name, record, expected) => {
    expect(routeOf(record, state)).toBe(expected);
  });
});

describe('deletableReason', () => {
  const flat = place('flat', 'Flat at the Sea');
  const bound = folder('flat', { bind: flat.id });
  const dangling = folder('old', { bind: 'place:gone' });
  const state = buildState([...baselineRecords(), flat, bound, dangling]);
  const baseline = (id: string) =>
    baselineRecords().find((record) => record.id === id) as StoredRecord;

  it.each<[string, StoredRecord, string | null]>([
    [
      'an outside event that is also a todo',
      todo('t', 'T', { time: GOOGLE }),
      'Events from Google Calendar are changed there. Remove the todo or the note on its own.',
    ],
    [
      'an outside event',
      { ...common('event:e', 'item', 'e', 'E'), time: GOOGLE },
      'Events from Google Calendar are changed there.',
    ],
    ['an own event that is also a note', note('n', 'N', { time: TIME }), null],
    [
      'a legacy outside event',
      { ...common('event:l', 'event', 'l'), source: 'ical' },
      'Events from Google Calendar are changed there.',
    ],
    ['a legacy own event', { ...common('event:l', 'event', 'l'), source: 'orbo' }, null],
    ['a locked folder with a role', baseline('folder:notes-inbox'), 'Captures land here.'],
    [
      'a locked folder with another role',
      baseline('folder:wiki-people-organizations'),
      'Organization pages live here.',
    ],
    ['a locked folder without a role', folder('l', { locked: true }), 'This folder is locked.'],
    [
      'a locked folder with an unknown role',
      folder('l', { locked: true, role: 'odd' }),
      'This folder is locked.',
    ],
    ['a folder bound to a page', bound, 'Belongs to Flat at the Sea. Delete the place instead.'],
    ['a folder bound to a missing page', dangling, null],
    ['an unlocked folder with a role', baseline('folder:notes-meetings'), null],
    ['the owner', baseline('person:me'), "This is you. It can't be deleted."],
    ['another person', person('ana', 'Ana'), null],
    ['the settings', baseline('settings:main'), "Settings can't be deleted."],
  ])('%s', (_name, record, expected) => {
    expect(deletableReason(record, state)).toBe(expected);
  });
});

describe('event subtitle', () => {
  const state = buildState([]);
  const subtitle = (start: string, allDay: boolean, today?: string) =>
    descriptorOf('event')?.subtitle?.(
      { ...common('event:e', 'event', 'e', 'E'), start, allDay },
      state,
      today,
    );

  it.each<[string, string, boolean, string | undefined, string | undefined]>([
    [
      'a timed event this year',
      '2026-10-16T09:30:00',
      false,
      '2026-10-19',
      'Event · Fri 16. 10. 09:30',
    ],
    ['an all-day event', '2026-10-16', true, '2026-10-19', 'Event · Fri 16. 10.'],
    [
      'an event in another year',
      '2027-01-04T08:00:00',
      false,
      '2026-10-19',
      'Event · Mon 4. 1. 2027 08:00',
    ],
    ['not a date', 'soon', false, '2026-10-19', undefined],
  ])('%s', (_name, start, allDay, today, expected) => {
    expect(subtitle(start, allDay, today)).toBe(expected);
  });
});
