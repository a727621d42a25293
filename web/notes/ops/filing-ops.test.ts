import { describe, expect, it } from 'vitest';
import { bodyOf, recordById } from '../../records/index';
import { refusal, run, shapeOf, workspace } from '../../records/ops/testing/test-kit';
import { folder, note, page } from '../testing/records';
import './index';

const WORK = folder('work', 'Work', null);
const SUB = folder('sub', 'Sub', 'folder:work');
const PROJECT = page('project', 'g', 'Garden', 'folder:wiki-projects', {
  tag: 'garden',
  status: 'Active',
});
const ACME = page('org', 'acme', 'Acme', 'folder:wiki-people-organizations', { handle: 'acme' });

describe('prop.set', () => {
  const base = () =>
    workspace([PROJECT, ACME, page('place', 'h', 'Home', 'folder:wiki-places', { tag: 'home' })]);

  it.each([
    ['money from local notation', 'project:g', 'rate', '1.234,56', 123456],
    ['money as a number', 'project:g', 'rate', 4999.6, 5000],
    ['a number with a comma', 'org:acme', 'paymentTerms', '14,5', 14.5],
    ['a relative date', 'place:h', 'liveSince', 'tomorrow', '2026-10-21'],
    ['a day', 'place:h', 'liveSince', '2026-01-02', '2026-01-02'],
    ['bool yes', 'place:h', 'sharedMeters', 'yes', true],
    ['bool anything else', 'place:h', 'sharedMeters', 'maybe', false],
    ['tags from text', 'place:h', 'monthlyBills', ' water, ,power ', ['water', 'power']],
    ['a select option', 'project:g', 'status', 'Paused', 'Paused'],
    ['a relation', 'project:g', 'client', 'org:acme', 'org:acme'],
    [
      'a single relation from a list keeps the first',
      'project:g',
      'client',
      ['org:acme'],
      'org:acme',
    ],
    ['text cut to 10000 characters', 'place:h', 'address', 'a'.repeat(10050), 'a'.repeat(10000)],
  ])('converts %s', (_, id, key, value, expected) => {
    const { state, result } = run(base(), 'prop.set', { id, key, value });
    expect(recordById(state, id)?.[key]).toEqual(expected);
    expect(result.activity).toHaveLength(1);
  });

  it('removes a field for an empty value and logs the label', () => {
    const withRate = run(base(), 'prop.set', { id: 'project:g', key: 'rate', value: '10' }).state;
    const { state, result } = run(withRate, 'prop.set', {
      id: 'project:g',
      key: 'rate',
      value: '',
    });
    expect(recordById(state, 'project:g')).not.toHaveProperty('rate');
    expect(result.activity[0]?.text).toBe('Changed hourly rate');
  });

  it.each([
    [
      'a key with its own action',
      'project:g',
      'title',
      'X',
      { code: 'forbidden', message: 'title changes only through its own action', field: 'title' },
    ],
    [
      'an unknown key',
      'project:g',
      'mood',
      'X',
      { code: 'invalid', message: 'Unknown property mood', field: 'mood' },
    ],
    [
      'a read-only field',
      'person:me',
      'handle',
      'x',
      { code: 'forbidden', message: 'handle changes only through its own action', field: 'handle' },
    ],
    [
      'a bad amount',
      'project:g',
      'rate',
      '12abc',
      { code: 'invalid', message: 'Enter an amount like 1.234,56', field: 'rate' },
    ],
    [
      'a bad number',
      'org:acme',
      'paymentTerms',
      'ten',
      { code: 'invalid', message: 'Enter a number', field: 'paymentTerms' },
    ],
    [
      'a bad date',
      'place:h',
      'liveSince',
      'someday',
      { code: 'invalid', message: 'Enter a date like 23. 10. or fri', field: 'liveSince' },
    ],
    [
      'a missing option',
      'project:g',
      'status',
      'Later',
      { code: 'invalid', message: 'Choose one of Active, Paused, Done', field: 'status' },
    ],
    [
      'a missing target',
      'project:g',
      'client',
      'org:gone',
      { code: 'invalid', message: 'Linked record not found', field: 'client' },
    ],
    [
      'a target of the wrong type',
      'project:g',
      'client',
      'place:h',
      { code: 'invalid', message: "Place can't be a Client", field: 'client' },
    ],
  ])('refuses %s', (_, id, key, value, expected) => {
    expect(shapeOf(refusal(base(), 'prop.set', { id, key, value }))).toEqual(expected);
  });
});

describe('page.move', () => {
  const base = () =>
    workspace([
      WORK,
      SUB,
      folder('other', 'Other', null),
      note('a', 'A', 'folder:work'),
      note('b', 'B', 'folder:other'),
      PROJECT,
    ]);

  it('files notes and folders, keeping the update time, with one toast', () => {
    const { state, result } = run(base(), 'page.move', {
      ids: ['note:a', 'folder:sub'],
      folder: 'folder:other',
    });
    expect(recordById(state, 'note:a')).toMatchObject({
      body: { folder: 'folder:other' },
      updated: '2026-10-01T09:00:00',
    });
    expect(recordById(state, 'folder:sub')?.parent).toBe('folder:other');
    expect(result.activity.map((entry) => entry.text)).toEqual([
      'Moved A to Other',
      'Moved Sub to Other',
    ]);
    expect(result.toast).toEqual({ text: 'Moved 2 pages to Other', undo: true, name: '2 pages' });
  });

  it('changes nothing and shows no toast for a note already there', () => {
    const { result } = run(base(), 'page.move', { ids: 'note:b', folder: 'folder:other' });
    expect(result.changes).toEqual([]);
    expect(result.toast).toBeUndefined();
  });

  it.each([
    [
      'an empty list',
      { ids: [], folder: 'folder:other' },
      { code: 'invalid', message: 'Nothing to move', field: 'ids' },
    ],
    [
      'a project out of its home',
      { ids: 'project:g', folder: 'folder:wiki-topics' },
      { code: 'locked', message: 'Projects live in Projects.' },
    ],
    [
      'a note into the Wiki',
      { ids: 'note:a', folder: 'folder:wiki-topics' },
      { code: 'locked', message: 'Notes stay in Notes.' },
    ],
    [
      'a folder to where it is',
      { ids: 'folder:sub', folder: 'folder:work' },
      { code: 'locked', message: 'Already here.' },
    ],
    [
      'a settings record',
      { ids: 'settings:main', folder: 'folder:work' },
      { code: 'invalid', message: 'Only pages and folders move between folders' },
    ],
  ])('refuses %s, moving nothing', (_, args, expected) => {
    expect(shapeOf(refusal(base(), 'page.move', args))).toEqual(expected);
  });
});

describe('body.file', () => {
  it('moves a note to another Notes folder', () => {
    const { state, result } = run(
      workspace([WORK, note('a', 'A', 'folder:notes-inbox')]),
      'body.file',
      {
        id: 'note:a',
        folder: 'folder:work',
      },
    );
    expect(recordById(state, 'note:a')?.body).toEqual({ folder: 'folder:work' });
    expect(result.toast?.text).toBe('Moved to Work');
  });

  it.each([
    [{ id: 'project:g', folder: 'folder:work' }, 'Only notes are filed in folders'],
    [{ id: 'note:a', folder: 'folder:wiki-topics' }, 'Pick a Notes folder'],
  ])('refuses %o', (args, message) => {
    expect(
      refusal(workspace([WORK, PROJECT, note('a', 'A', 'folder:work')]), 'body.file', args).message,
    ).toBe(message);
  });
});

describe('link and unlink', () => {
  const topic = page('topic', 't', 'Soil', 'folder:wiki-topics', { sources: [] });
  const person = page('person', 'p', 'Ana', 'folder:wiki-people', { handle: 'ana', tags: [] });

  it('sets a single relation and clears it', () => {
    const linked = run(workspace([person, ACME]), 'link', {
      from: 'person:p',
      rel: 'org',
      to: 'org:acme',
    });
    expect(recordById(linked.state, 'person:p')?.org).toBe('org:acme');
    expect(linked.result.activity[0]?.text).toBe('Linked organization Acme');
    expect(
      run(linked.state, 'link', { from: 'person:p', rel: 'org', to: 'org:acme' }).result.changes,
    ).toEqual([]);
    const cleared = run(linked.state, 'unlink', { from: 'person:p', rel: 'org' });
    expect(recordById(cleared.state, 'person:p')).not.toHaveProperty('org');
    expect(cleared.result.activity[0]?.text).toBe('Removed organization');
    expect(run(cleared.state, 'unlink', { from: 'person:p', rel: 'org' }).result.changes).toEqual(
      [],
    );
  });

  it.each([
    [{ from: 'person:p', rel: 'role', to: 'org:acme' }, 'role is not a relation of person'],
    [{ from: 'person:p', rel: 'org', to: 'person:p' }, "Person can't be linked as Organization"],
    [{ from: 'person:p', rel: 'org', to: 'org:gone' }, 'Linked record not found'],
  ])('refuses %o', (args, message) => {
    expect(refusal(workspace([person, ACME, topic]), 'link', args).message).toBe(message);
  });
});

describe('delete', () => {
  const place = page('place', 'h', 'Home', 'folder:wiki-places', { tag: 'home' });
  const bound = folder('h', 'Home', 'folder:notes-places', { bind: 'place:h' });
  const inside = note('n', 'Boiler', 'folder:h');

  it('moves the notes of a bound folder up and removes the folder when asked', () => {
    const { state, result } = run(workspace([place, bound, inside]), 'delete', {
      id: 'place:h',
      notes: 'move',
    });
    expect(recordById(state, 'place:h')).toBeUndefined();
    expect(recordById(state, 'folder:h')).toBeUndefined();
    expect(recordById(state, 'note:n')?.body).toEqual({ folder: 'folder:notes-places' });
    expect(result.toast).toEqual({ text: 'Deleted Home', undo: true, name: 'Home' });
    expect(result.nav).toBe('#/money');
  });

  it('keeps the bound folder as a normal folder otherwise', () => {
    const { state } = run(workspace([place, bound, inside]), 'delete', {
      id: 'place:h',
      notes: 'keep',
    });
    expect(recordById(state, 'folder:h')).not.toHaveProperty('bind');
    expect(recordById(state, 'note:n')?.body).toEqual({ folder: 'folder:h' });
  });

  it.each([
    ['note:n', '#/notes'],
    ['project:g', '#/wiki'],
    ['org:acme', '#/people'],
  ])('answers where to go after deleting %s', (id, nav) => {
    expect(run(workspace([inside, bound, PROJECT, ACME]), 'delete', { id }).result.nav).toBe(nav);
  });

  it.each([
    ['folder:work', { code: 'invalid', message: 'Use folder.delete for folders' }],
    ['person:me', { code: 'forbidden', message: "This is you. It can't be deleted." }],
  ])('refuses %s', (id, expected) => {
    expect(shapeOf(refusal(workspace([WORK]), 'delete', { id }))).toEqual(expected);
  });
});

describe('note.daily', () => {
  it('creates the note of a day once, then only navigates', () => {
    const first = run(workspace(), 'note.daily', { date: '2026-03-05' });
    expect(recordById(first.state, 'note:2026-03-05')).toMatchObject({
      type: 'item',
      slug: '2026-03-05',
      title: 'Thu 5 Mar',
      body: { folder: 'folder:notes-daily', date: '2026-03-05' },
    });
    expect(bodyOf(first.state, 'note:2026-03-05')).toBe('# Thursday, 5 March 2026\n\n');
    expect(first.result.nav).toBe('#/notes/2026-03-05');
    expect(first.result.toast).toBeUndefined();
    const second = run(first.state, 'note.daily', { date: '2026-03-05' });
    expect(second.result.changes).toEqual([]);
    expect(second.result.nav).toBe('#/notes/2026-03-05');
  });

  it('appends the year when the title is taken', () => {
    const { state } = run(workspace([note('x', 'thu 5 mar', 'folder:work')]), 'note.daily', {
      date: '2026-03-05',
    });
    expect(recordById(state, 'note:2026-03-05')?.title).toBe('Thu 5 Mar 2026');
  });

  it.each(['2026-02-30', 'today', ''])('refuses the date %j', (date) => {
    expect(shapeOf(refusal(workspace(), 'note.daily', { date }))).toEqual({
      code: 'invalid',
      message: 'Bad date',
      field: 'date',
    });
  });
});

describe('note.meeting', () => {
  const event = (description?: string) => ({
    id: 'item:ev',
    type: 'item',
    slug: 'ev',
    title: 'Review',
    aliases: [],
    time: {
      start: '2026-03-05T10:00:00',
      end: '2026-03-05T11:00:00',
      allDay: false,
      source: 'orbo',
      ...(description ? { description } : {}),
    },
  });

  it('turns an event without a description into its own note', () => {
    const { state, result } = run(workspace([event()]), 'note.meeting', {
      eventId: 'item:ev',
      id: 'note:m',
    });
    expect(recordById(state, 'item:ev')).toMatchObject({
      body: { folder: 'folder:notes-meetings', title: 'Review · 5. 3.', slug: 'review-5-3' },
      ids: ['note:m'],
      aliases: ['Review · 5. 3.'],
    });
    expect(bodyOf(state, 'item:ev')).toBe('# Review · 5. 3.\n\n');
    expect(result.nav).toBe('#/notes/review-5-3');
    expect(result.toast?.text).toBe('Created Review · 5. 3.');
    expect(run(state, 'note.meeting', { eventId: 'item:ev', id: 'note:m2' }).result).toMatchObject({
      changes: [],
      nav: '#/notes/review-5-3',
    });
  });

  it('makes a separate note about an event with a description', () => {
    const { state } = run(workspace([event('Agenda')]), 'note.meeting', {
      eventId: 'item:ev',
      id: 'note:m',
    });
    expect(recordById(state, 'note:m')).toMatchObject({
      title: 'Review · 5. 3.',
      body: { folder: 'folder:notes-meetings' },
      links: { about: 'item:ev' },
    });
    expect(
      run(state, 'note.meeting', { eventId: 'item:ev', id: 'note:m2' }).result.changes,
    ).toEqual([]);
  });

  it('refuses a record without a time', () => {
    expect(
      shapeOf(refusal(workspace([WORK]), 'note.meeting', { eventId: 'folder:work', id: 'note:m' })),
    ).toEqual({
      code: 'not-found',
      message: 'Event not found',
      field: 'eventId',
    });
  });
});
