import { describe, expect, test } from 'vitest';
import { note, org, person, place, project, todo } from '../testing/fixtures';
import { resolveRecord } from '../selectors/aliases';
import { OpError } from './op-error';
import { rewriteCall, type RewriteReader, type Step } from './rewrite';
import { shapeOf, workspace } from './testing/test-kit';

// Generic calls against a small workspace: what each becomes, as a table.

const NOW_AT = '2026-10-20T10:00:00';
const own = { allDay: false, source: 'orbo' };
const state = workspace([
  todo('plain', 'Plain'),
  todo('planned', 'Planned', {
    task: { status: 'todo', done: null, day: '2026-10-21', duration: 30 },
  }),
  todo('timed', 'Timed', {
    time: { ...own, start: '2026-10-21T14:00:00', end: '2026-10-21T15:30:00' },
  }),
  todo('allday', 'All day', {
    task: undefined,
    time: { ...own, allDay: true, start: '2026-10-22T00:00:00', end: '2026-10-23T00:00:00' },
  }),
  todo('ext', 'Standup', {
    task: undefined,
    time: { ...own, source: 'google', start: '2026-10-21T09:00:00', end: '2026-10-21T09:15:00' },
  }),
  todo('rem', 'Call', {
    reminders: [
      { key: 'r1', at: '2026-10-20T09:00:00', handled: '2026-10-20T09:01:00' },
      { key: 'k2', at: '2026-10-20T12:00:00' },
    ],
  }),
  todo('handled', 'Handled', {
    reminders: [{ key: 'k9', at: '2026-10-20T09:00:00', handled: '2026-10-20T09:05:00' }],
  }),
  todo('proj', 'Build', { links: { project: 'project:site' } }),
  todo('projplace', 'Fix', { links: { project: 'project:site', place: 'place:flat' } }),
  todo('people', 'Meet', { links: { people: ['person:ana'] } }),
  note('n1', 'Minutes', { ids: ['note:old'] }),
  person('ana', 'Ana Novak', {
    emails: [{ value: 'a@home.si' }, { value: 'ana@work.si', label: 'work', pref: true }],
  }),
  person('bo', 'Bo Berg', { emails: [{ value: 'bo@home.si' }] }),
  org('acme', 'Acme'),
  project('site', 'Site'),
  project('other', 'Other'),
  place('flat', 'Flat'),
]);

const reader: RewriteReader = {
  state,
  get: (id) => state.recs.get(id),
  resolve: (id) => resolveRecord(state, id),
};

type Expected = Step[] | { code: string; message: string; field?: string };

function rewritten(op: string, args: Record<string, unknown>): Expected {
  try {
    return rewriteCall(reader, op, args);
  } catch (error) {
    if (error instanceof OpError) return shapeOf(error);
    throw error;
  }
}

const same = (op: string, args: Record<string, unknown>): Step[] => [{ op, args }];
const prop = (id: string, key: string, value: unknown) => ({ id, key, value });

describe('reference resolution', () => {
  test.each<[string, string, Record<string, unknown>, Expected]>([
    [
      'a further id becomes the record id',
      'todo.edit',
      { id: 'note:old', text: 'x' },
      same('todo.edit', { id: 'item:n1', text: 'x' }),
    ],
    [
      'an unknown id is kept as written',
      'todo.edit',
      { id: 'todo:nope' },
      same('todo.edit', { id: 'todo:nope' }),
    ],
    [
      'from, to and eventId resolve too',
      'note.meeting',
      { from: 'note:old', to: 'note:old', eventId: 'note:old' },
      same('note.meeting', { from: 'item:n1', to: 'item:n1', eventId: 'item:n1' }),
    ],
    [
      'every element of ids',
      'page.move',
      { ids: ['note:old', 'todo:plain', 'x:y', 3] },
      same('page.move', { ids: ['item:n1', 'todo:plain', 'x:y', 3] }),
    ],
    [
      'other arguments are left alone',
      'page.move',
      { folder: 'note:old' },
      same('page.move', { folder: 'note:old' }),
    ],
  ])('%s', (_, op, args, expected) => {
    expect(rewritten(op, args)).toEqual(expected);
  });
});

describe('reminder.fire naming a todo', () => {
  test.each<[string, Record<string, unknown>, Expected]>([
    [
      'takes the first unhandled reminder',
      { todo: 'todo:rem', at: NOW_AT },
      same('reminder.fire', { id: 'todo:rem', key: 'k2', at: NOW_AT }),
    ],
    [
      'else the first reminder',
      { todo: 'todo:handled' },
      same('reminder.fire', { id: 'todo:handled', key: 'k9' }),
    ],
    ['an item without reminders fires nothing', { todo: 'todo:plain' }, []],
    [
      'a missing todo falls back to r1',
      { todo: 'todo:nope' },
      same('reminder.fire', { id: 'todo:nope', key: 'r1' }),
    ],
  ])('%s', (_, args, expected) => {
    expect(rewritten('reminder.fire', args)).toEqual(expected);
  });
});

describe('contact keys on people and organisations', () => {
  const fieldSet = (id: string, key: string, value: unknown) =>
    same('people.field.set', { id, key, value });
  test.each<[string, Record<string, unknown>, Expected]>([
    [
      'a value replaces the primary entry',
      prop('person:ana', 'email', ' ana@new.si '),
      fieldSet('person:ana', 'emails', [
        { value: 'a@home.si' },
        { value: 'ana@new.si', label: 'work', pref: true },
      ]),
    ],
    [
      'without a primary, the first entry',
      prop('person:bo', 'email', 'bo@new.si'),
      fieldSet('person:bo', 'emails', [{ value: 'bo@new.si' }]),
    ],
    [
      'an empty value removes the primary entry',
      prop('person:ana', 'email', ''),
      fieldSet('person:ana', 'emails', [{ value: 'a@home.si' }]),
    ],
    [
      'an empty list gains a primary entry',
      prop('org:acme', 'phone', '+386 1 234 567'),
      fieldSet('org:acme', 'phones', [{ value: '+386 1 234 567', pref: true }]),
    ],
    [
      'address goes to addresses',
      prop('org:acme', 'address', 'Main 1'),
      fieldSet('org:acme', 'addresses', [{ value: 'Main 1', pref: true }]),
    ],
    [
      'other keys stay prop.set',
      prop('person:ana', 'role', 'Lead'),
      same('prop.set', prop('person:ana', 'role', 'Lead')),
    ],
  ])('%s', (_, args, expected) => {
    expect(rewritten('prop.set', args)).toEqual(expected);
  });
});

const EVENTS_READ_ONLY = {
  code: 'forbidden',
  message: 'Events are read-only. Edit them in Google Calendar.',
};

describe('prop.set on items', () => {
  test.each<[string, Record<string, unknown>, Expected]>([
    [
      'title of an external event',
      prop('todo:ext', 'title', 'X'),
      { ...EVENTS_READ_ONLY, field: 'title' },
    ],
    [
      'location of an external event',
      prop('todo:ext', 'location', 'Hall'),
      { ...EVENTS_READ_ONLY, field: 'location' },
    ],
    [
      'title of an own event passes',
      prop('todo:timed', 'title', 'X'),
      same('prop.set', prop('todo:timed', 'title', 'X')),
    ],
    [
      'text',
      prop('todo:plain', 'text', 'New text'),
      same('todo.edit', { id: 'todo:plain', text: 'New text' }),
    ],
    [
      'day keeps the duration',
      prop('todo:planned', 'day', '2026-10-25'),
      same('todo.plan', { id: 'todo:planned', day: '2026-10-25', time: null, duration: 30 }),
    ],
    [
      'day keeps the time and event length',
      prop('todo:timed', 'day', '2026-10-25'),
      same('todo.plan', { id: 'todo:timed', day: '2026-10-25', time: '14:00', duration: 90 }),
    ],
    [
      'an empty day unplans',
      prop('todo:planned', 'day', ''),
      same('todo.unplan', { id: 'todo:planned' }),
    ],
    [
      'time without a day',
      prop('todo:plain', 'time', '09:00'),
      { code: 'invalid', message: 'Set a day first', field: 'time' },
    ],
    [
      'time on a planned todo',
      prop('todo:planned', 'time', '09:30'),
      same('todo.plan', { id: 'todo:planned', day: '2026-10-21', time: '09:30', duration: 30 }),
    ],
    [
      'clearing the time of an all-day event',
      prop('todo:allday', 'time', ''),
      same('todo.plan', { id: 'todo:allday', day: '2026-10-22', time: null, duration: 1440 }),
    ],
    [
      'duration with a time plans',
      prop('todo:timed', 'duration', '45'),
      same('todo.plan', { id: 'todo:timed', day: '2026-10-21', time: '14:00', duration: 45 }),
    ],
    [
      'duration without a time',
      prop('todo:planned', 'duration', 45),
      same('task.set', { id: 'todo:planned', duration: 45 }),
    ],
    [
      'clearing the duration',
      prop('todo:timed', 'duration', null),
      same('task.set', { id: 'todo:timed', duration: null }),
    ],
    [
      'deadline cleared',
      prop('todo:plain', 'deadline', ''),
      same('task.set', { id: 'todo:plain', deadline: null }),
    ],
    [
      'repeat',
      prop('todo:plain', 'repeat', 'weekly'),
      same('task.set', { id: 'todo:plain', repeat: 'weekly' }),
    ],
    [
      'context',
      prop('todo:plain', 'context', 'place:flat'),
      same('link.set', { id: 'todo:plain', context: 'place:flat' }),
    ],
    [
      'people',
      prop('todo:plain', 'people', ['person:bo']),
      same('link.set', { id: 'todo:plain', links: { people: ['person:bo'] } }),
    ],
    [
      'about cleared',
      prop('todo:plain', 'about', null),
      same('link.set', { id: 'todo:plain', links: { about: null } }),
    ],
    [
      'event is stored as about',
      prop('todo:plain', 'event', 'todo:ext'),
      same('link.set', { id: 'todo:plain', links: { about: 'todo:ext' } }),
    ],
    [
      'notes on a note',
      prop('item:n1', 'notes', 'Text'),
      same('body.set', { id: 'item:n1', body: 'Text' }),
    ],
    [
      'notes on a todo add a note in the inbox',
      prop('todo:plain', 'notes', 'Text'),
      same('item.addFacet', {
        id: 'todo:plain',
        facet: 'body',
        value: { folder: 'folder:notes-inbox' },
        body: 'Text',
      }),
    ],
    [
      'empty notes remove the note',
      prop('item:n1', 'notes', ''),
      same('item.removeFacet', { id: 'item:n1', facet: 'body' }),
    ],
    ['empty notes without a note do nothing', prop('todo:plain', 'notes', ''), []],
    [
      'any other key',
      prop('todo:plain', 'color', 'teal'),
      same('prop.set', prop('todo:plain', 'color', 'teal')),
    ],
    [
      'a subject that is not an item',
      prop('project:site', 'status', 'Done'),
      same('prop.set', prop('project:site', 'status', 'Done')),
    ],
    [
      'a subject named by a further id',
      prop('note:old', 'text', 'T'),
      same('todo.edit', { id: 'item:n1', text: 'T' }),
    ],
  ])('%s', (_, args, expected) => {
    expect(rewritten('prop.set', args)).toEqual(expected);
  });
});

describe('link and unlink on items', () => {
  const linkSet = (id: string, rest: Record<string, unknown>) => same('link.set', { id, ...rest });
  test.each<[string, string, Record<string, unknown>, Expected]>([
    [
      'context',
      'link',
      { from: 'todo:plain', rel: 'context', to: 'project:site' },
      linkSet('todo:plain', { context: 'project:site' }),
    ],
    [
      'context removed',
      'unlink',
      { from: 'todo:proj', rel: 'context', to: 'project:site' },
      linkSet('todo:proj', { context: null }),
    ],
    [
      'people appends',
      'link',
      { from: 'todo:people', rel: 'people', to: 'person:bo' },
      linkSet('todo:people', { links: { people: ['person:ana', 'person:bo'] } }),
    ],
    [
      'people removes the target',
      'unlink',
      { from: 'todo:people', rel: 'people', to: 'person:ana' },
      linkSet('todo:people', { links: { people: [] } }),
    ],
    [
      'people without a target clears',
      'unlink',
      { from: 'todo:people', rel: 'people' },
      linkSet('todo:people', { links: { people: null } }),
    ],
    [
      'a second project without a place',
      'link',
      { from: 'todo:proj', rel: 'project', to: 'project:other' },
      {
        code: 'invalid',
        message:
          'A todo has one project, and its context is another one. Change the context instead.',
        field: 'project',
      },
    ],
    [
      'a second project beside a place',
      'link',
      { from: 'todo:projplace', rel: 'project', to: 'project:other' },
      linkSet('todo:projplace', { links: { project: 'project:other' } }),
    ],
    [
      'the same project again',
      'link',
      { from: 'todo:proj', rel: 'project', to: 'project:site' },
      linkSet('todo:proj', { links: { project: 'project:site' } }),
    ],
    [
      'project removed',
      'unlink',
      { from: 'todo:proj', rel: 'project' },
      linkSet('todo:proj', { links: { project: null } }),
    ],
    [
      'event is stored as about',
      'link',
      { from: 'todo:plain', rel: 'event', to: 'note:old' },
      linkSet('todo:plain', { links: { about: 'item:n1' } }),
    ],
    [
      'about removed',
      'unlink',
      { from: 'todo:plain', rel: 'about', to: 'item:n1' },
      linkSet('todo:plain', { links: { about: null } }),
    ],
    [
      'another relation',
      'link',
      { from: 'todo:plain', rel: 'sources', to: 'item:n1' },
      same('link', { from: 'todo:plain', rel: 'sources', to: 'item:n1' }),
    ],
    [
      'a subject that is not an item',
      'link',
      { from: 'person:ana', rel: 'org', to: 'org:acme' },
      same('link', { from: 'person:ana', rel: 'org', to: 'org:acme' }),
    ],
  ])('%s', (_, op, args, expected) => {
    expect(rewritten(op, args)).toEqual(expected);
  });
});
