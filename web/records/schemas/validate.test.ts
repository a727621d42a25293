import { describe, expect, it } from 'vitest';
import { baselineRecords } from '../types/baseline';
import { common, folder, note, org, person, place, project, todo } from '../testing/fixtures';
import { checkRecord, validateRecord } from './validate';

const DATE_MESSAGE = "isn't a date (write 2026-03-14, or --03-14 without the year)";

// The refusals hold for the schema itself and for the quick path in front of it, which must refuse alike.
const CHECKS = [
  ['validateRecord', validateRecord],
  ['checkRecord', checkRecord],
] as const;

describe('validateRecord accepts', () => {
  it.each(baselineRecords().map((record) => [record.id, record] as const))(
    'baseline %s',
    (_id, record) => {
      expect(validateRecord(record).ok).toBe(true);
    },
  );

  it.each([
    ['a note item', note('a', 'A')],
    [
      'a todo item',
      todo('b', 'B', { task: { status: 'done', done: '2026-10-19T10:00:00', rank: 'a0' } }),
    ],
    [
      'an event item with extra time keys',
      {
        ...common('event:c', 'item', 'c', 'Standup'),
        time: {
          start: '2026-10-19T09:00:00',
          end: '2026-10-19T09:15',
          allDay: false,
          source: 'orbo',
          calendar: 'Personal',
        },
      },
    ],
    [
      'an item linked to a mail thread',
      todo('d', 'D', {
        links: { about: 'mail:t_abcdefghijklmnop', aboutAt: 0, people: ['person:ana'] },
      }),
    ],
    ['a folder', folder('x', { role: 'inbox', bind: 'project:p' })],
    ['a person with a yearless birthday', person('ana', 'Ana', { birthday: '--02-29' })],
    [
      'a person with one primary email',
      person('bor', 'Bor', { emails: [{ value: 'a@b.si', pref: true }, { value: 'c@d.si' }] }),
    ],
    ['an org with a tax id', org('acme', 'Acme', { taxId: 'SI12345678' })],
    ['a place', place('flat', 'Flat', { touristTax: { adult: 250, child: 125 } })],
    ['a project', project('site', 'Site', { color: 'plum', rate: 6000 })],
    [
      'a legacy todo',
      {
        ...common('todo:old', 'todo', 'old', null),
        text: 'Old',
        done: null,
        people: [],
        reminder: { offset: -15 },
      },
    ],
    [
      'a legacy event',
      {
        ...common('event:old', 'event', 'old', null),
        start: '2026-01-01',
        end: '2026-01-02',
        allDay: true,
        calendar: 'Work',
        attendees: [],
        source: 'google',
      },
    ],
    [
      'a transcript',
      {
        ...common('transcript:t', 'transcript', 't', null),
        item: 'item:rec',
        engine: 'local',
        lang: 'sl',
        createdAt: '2026-10-19T10:00:00',
        corrections: [{ i: 0, text: 'x', at: '2026-10-19T10:00:00' }],
      },
    ],
    [
      'a proposal',
      {
        ...common('proposal:p', 'proposal', 'p', null),
        source: 'agent',
        summary: 'Rename',
        ops: [{ op: 'page.rename', args: { id: 'person:ana' } }],
        status: 'open',
      },
    ],
    ['a mark', { ...common('mark:m', 'mark', 'm', null), rowKey: 'r1' }],
  ])('%s', (_name, record) => {
    const result = validateRecord(record);
    expect(result).toMatchObject({ ok: true });
  });

  it('keeps keys the schema does not name, at every level', () => {
    const record = note('a', 'A', {
      audio: { kind: 'memo', segments: [] },
      body: { folder: 'folder:x', outside: true, slug: 'own' },
      role: 'x',
    });
    const result = validateRecord(record);
    expect(result.ok && result.rec).toEqual(record);
  });
});

describe.each(CHECKS)('%s refuses', (_check, check) => {
  function errorOf(record: unknown): string {
    const result = check(record);
    if (result.ok) throw new Error('expected the record to be refused');
    return result.error;
  }

  it.each<[string, unknown, string]>([
    ['a missing type', { id: 'x:y', slug: 'y' }, 'unknown type undefined'],
    ['an unknown type', { ...common('x:y', 'invoice', 'y') }, 'unknown type invoice'],
    ['not an object', 'item', 'unknown type undefined'],
    [
      'a done status without a done time',
      todo('a', 'A', { task: { status: 'done', done: null } }),
      'task.status: status done must match done',
    ],
    [
      'a done time with an open status',
      todo('a', 'A', { task: { status: 'todo', done: '2026-10-19T10:00:00' } }),
      'task.status: status done must match done',
    ],
    [
      'a legacy todo whose status disagrees with done',
      { ...common('todo:o', 'todo', 'o', null), text: 'O', done: null, people: [], status: 'done' },
      'status: status done must match done',
    ],
    [
      'a leap day in a common year',
      person('ana', 'Ana', { birthday: '2025-02-29' }),
      `birthday: ${DATE_MESSAGE}`,
    ],
    ['month 13', person('ana', 'Ana', { metOn: '--13-01' }), `metOn: ${DATE_MESSAGE}`],
    [
      'a partial date inside a list',
      person('ana', 'Ana', { dates: [{ kind: 'nameday', date: '--04-31' }] }),
      `dates.0.date: ${DATE_MESSAGE}`,
    ],
    [
      'two primary entries',
      person('ana', 'Ana', {
        phones: [
          { value: '1', pref: true },
          { value: '2', pref: true },
        ],
      }),
      'phones: only one entry can be primary',
    ],
    [
      'an empty item title',
      note('a', ''),
      'title: Too small: expected string to have >=1 characters',
    ],
  ])('%s', (_name, record, expected) => {
    expect(errorOf(record)).toBe(expected);
  });

  it('names at most three issues, each as "<path>: <message>", joined by "; "', () => {
    const record = { ...folder('x'), slug: '', tree: 'drive', locked: 'no', dir: '' };
    const error = errorOf(record);
    const issues = error.split('; ');
    expect(issues).toHaveLength(3);
    expect(issues.map((issue) => issue.split(': ')[0])).toEqual(['slug', 'tree', 'dir']);
  });

  it.each<[string, Record<string, unknown>, string]>([
    ['a reference with a space', { folder: 'folder:a b' }, 'folder'],
    ['a reference without a prefix', { folder: 'abc' }, 'folder'],
    ['a handle with a capital', { handle: 'Ana' }, 'handle'],
    ['a day with a time', { lastTouch: '2026-10-19T10:00' }, 'lastTouch'],
    ['payment terms above a year', { paymentTerms: 366 }, 'paymentTerms'],
    ['a fractional rate', { rate: 10.5 }, 'rate'],
    ['a long label', { emails: [{ value: 'a@b.si', label: 'x'.repeat(41) }] }, 'emails.0.label'],
    ['an empty contact value', { urls: [{ value: '' }] }, 'urls.0.value'],
    ['an unknown channel', { channel: 'Signal' }, 'channel'],
    ['a bad group key', { groups: ['Family'] }, 'groups.0'],
  ])('a person with %s', (_name, extra, path) => {
    expect(errorOf(person('ana', 'Ana', extra)).split(': ')[0]).toBe(path);
  });
});
