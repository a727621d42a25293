import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import { isCommonItem } from './common-item';
import { checkRecord, validateRecord } from './validate';

// The quick check must never accept what the item schema refuses, and must recognise the items a vault is
// made of. Random items are built valid, then now and then broken at one field (replaced by an odd value or
// removed), at the top or inside a facet, and sent through both.

const text = (max: number) => fc.string({ maxLength: max });
const reference = fc.oneof(
  fc.constantFrom('item:a1', 'person:ana', 'folder:notes-inbox', 'mail:t_abc'),
  fc
    .tuple(
      fc.constantFrom('item', 'project', 'place'),
      fc.string({ unit: fc.constantFrom(...'ab09_.-:'), minLength: 1, maxLength: 8 }),
    )
    .map(([prefix, key]) => `${prefix}:${key}`),
);
const dateTime = fc.constantFrom(
  '2026-10-20T10:00:00',
  '2026-10-20T10:00',
  '2026-10-20',
  '2026-13-45T99:99:99',
);
const day = fc.constantFrom('2026-10-20', '0000-00-00');

const task = fc
  .record(
    {
      status: fc.constantFrom('todo', 'doing', 'waiting', 'done'),
      day,
      deadline: day,
      duration: fc.integer({ min: 1, max: 600 }),
      rank: fc.constantFrom('a0', 'Zz9', 'x'.repeat(64)),
      repeat: fc.constant({ every: 'week' }),
    },
    { requiredKeys: ['status'] },
  )
  .chain((facet) =>
    (facet.status === 'done' ? dateTime : fc.constant(null)).map((done) => ({ ...facet, done })),
  );
const time = fc.record({
  start: dateTime,
  end: dateTime,
  allDay: fc.boolean(),
  source: fc.constantFrom('seed', 'ical', 'google', 'orbo'),
  calendar: text(6),
});
const body = fc.record(
  { folder: reference, date: day, outside: fc.boolean() },
  { requiredKeys: ['folder'] },
);
const links = fc.record(
  {
    people: fc.array(reference, { maxLength: 3 }),
    project: reference,
    place: reference,
    about: reference,
    aboutAt: fc.integer({ min: 0, max: 1000 }),
  },
  { requiredKeys: [] },
);

const validItem = fc.record(
  {
    id: reference,
    type: fc.constant('item'),
    slug: fc.string({ minLength: 1, maxLength: 12 }),
    title: fc.string({ minLength: 1, maxLength: 24 }),
    aliases: fc.array(text(6), { maxLength: 3 }),
    archived: fc.option(dateTime),
    created: dateTime,
    createdBy: text(8),
    updated: dateTime,
    updatedBy: text(8),
    demo: fc.constant(true),
    seeded: fc.constant(true),
    ids: fc.array(reference, { maxLength: 2 }),
    reminders: fc.array(fc.record({ key: fc.string({ minLength: 1, maxLength: 6 }) }), {
      maxLength: 2,
    }),
    task,
    time,
    body,
    links,
    audio: fc.constant({ kind: 'memo', segments: [] }),
  },
  {
    requiredKeys: [
      'id',
      'type',
      'slug',
      'title',
      'aliases',
      'archived',
      'created',
      'createdBy',
      'updated',
      'updatedBy',
    ],
  },
);

/** Values of every odd kind, and some that pass one field's check but not another's. */
const oddValue = fc.constantFrom<unknown>(
  undefined,
  null,
  '',
  'x',
  ' item:a',
  'item:a b',
  `item:${'x'.repeat(201)}`,
  'x'.repeat(201),
  'x'.repeat(2001),
  'done',
  'Done',
  'ical ',
  '2026-10-20T10',
  '2026-10-20T10:00:00Z',
  0,
  -1,
  1.5,
  Number.NaN,
  Number.POSITIVE_INFINITY,
  2 ** 60,
  true,
  false,
  [],
  [1],
  ['item:a'],
  [undefined],
  {},
  { key: '' },
  new Date(0),
);

type Bag = Record<string, unknown>;
const FACETS = ['task', 'time', 'body', 'links'] as const;

/** Breaks the record at one field: a top-level one or one inside a facet, replaced or removed. */
const broken = (record: Bag) =>
  fc
    .record({
      facet: fc.constantFrom<string | null>(null, ...FACETS),
      key: fc.constantFrom(
        ...Object.keys(record),
        'status',
        'done',
        'start',
        'allDay',
        'folder',
        'people',
        'aboutAt',
        'duration',
        'rank',
        'deadline',
      ),
      value: oddValue,
      remove: fc.boolean(),
    })
    .map(({ facet, key, value, remove }) => {
      const copy: Bag = { ...record };
      const target: Bag =
        facet !== null && typeof copy[facet] === 'object' && copy[facet] !== null
          ? (copy[facet] = { ...(copy[facet] as Bag) })
          : copy;
      if (remove) delete target[key];
      else target[key] = value;
      return copy;
    });

const anyRecord = validItem.chain((record) =>
  fc.oneof(
    { weight: 1, arbitrary: fc.constant<unknown>(record) },
    { weight: 4, arbitrary: broken(record) },
    { weight: 1, arbitrary: broken(record).chain(broken) },
    // A task whose done time disagrees with its status: each field alone is well-formed.
    {
      weight: 1,
      arbitrary: fc.constant<unknown>({
        ...record,
        task: {
          status: 'todo',
          ...(record.task ?? {}),
          done: record.task?.done ? null : '2026-10-20',
        },
      }),
    },
    {
      weight: 1,
      arbitrary: fc.constantFrom<unknown>(
        Object.assign(Object.create(null) as Bag, record),
        [record],
        { ...record, type: 'note' },
        null,
        'item',
      ),
    },
  ),
);

describe('isCommonItem', () => {
  it(
    'never accepts a record the schema refuses, and checkRecord answers as the schema does',
    { timeout: 60_000 },
    () => {
      let quick = 0;
      let refused = 0;
      fc.assert(
        fc.property(anyRecord, (record) => {
          const schema = validateRecord(record);
          if (isCommonItem(record)) {
            quick++;
            expect(schema).toMatchObject({ ok: true });
          }
          if (!schema.ok) refused++;
          expect(checkRecord(record)).toEqual(schema.ok ? { ok: true } : schema);
        }),
        { numRuns: 2500 },
      );
      // Both answers were tried often, so the agreement means something.
      expect(quick).toBeGreaterThan(250);
      expect(refused).toBeGreaterThan(250);
    },
  );

  it('recognises every valid item of the common shapes without the schema', () => {
    fc.assert(
      fc.property(validItem, (record) => {
        expect(validateRecord(record).ok).toBe(true);
        expect(isCommonItem(record)).toBe(true);
      }),
      { numRuns: 1000 },
    );
  });

  it.each<[string, unknown]>([
    ['a list with a hole', { aliases: Object.assign(new Array<string>(2), { 1: 'a' }) }],
    ['an integer beyond the safe ones', { links: { aboutAt: 2 ** 60 } }],
  ])('leaves %s to the schema', (_name, extra) => {
    const record = {
      id: 'item:a',
      type: 'item',
      slug: 'a',
      title: 'A',
      aliases: [],
      archived: null,
      created: '2026-10-20T10:00:00',
      createdBy: 'manual',
      updated: '2026-10-20T10:00:00',
      updatedBy: 'manual',
      ...(extra as Bag),
    };
    expect(isCommonItem(record)).toBe(false);
    expect(checkRecord(record)).toEqual(
      validateRecord(record).ok ? { ok: true } : validateRecord(record),
    );
  });
});
