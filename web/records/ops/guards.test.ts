import { describe, expect, test } from 'vitest';
import { common, folder, note, org, person, todo } from '../testing/fixtures';
import { recordById } from '../selectors/records';
import { refusal, run, shapeOf, workspace } from './testing/test-kit';
import { WIKI_TEXT_MESSAGE } from './wiki-guard';
import './index';
import './testing/test-ops';

// What every run must leave behind, checked once at its end.

const SENSITIVE = "ID numbers aren't stored in Sorn Voice";

const topic = {
  ...common('topic:garden', 'topic', 'garden', 'Garden'),
  folder: 'folder:wiki-topics',
  sources: [],
};

const base = workspace(
  [
    todo('a', 'Plain todo'),
    // Left behind by an older edition: the engine only judges what a run changes.
    todo('legacy', 'Legacy', {
      time: {
        start: '2026-10-20T09:00:00',
        end: '2026-10-20T10:00:00',
        allDay: false,
        source: 'orbo',
      },
      task: { status: 'todo', done: null, day: '2026-10-20' },
    }),
    person('ana', 'Ana Novak'),
    person('bo', 'Bo Berg'),
    org('acme', 'Acme', { taxId: 'SI12345678' }),
    topic,
  ],
  [
    ['person:bo', '# Bo\n\nMet at the fair.\n'],
    ['topic:garden', '# Garden\n'],
  ],
);

describe('item invariants', () => {
  test.each([
    [
      'an item left without a facet',
      { id: 'todo:a', fields: { task: undefined } },
      {
        code: 'invalid',
        message: 'todo:a needs a body, task, time or reminder; remove it with item.delete',
      },
    ],
    [
      'only an empty reminders list',
      { id: 'todo:a', fields: { task: undefined, reminders: [] } },
      {
        code: 'invalid',
        message: 'todo:a needs a body, task, time or reminder; remove it with item.delete',
      },
    ],
    [
      'a time and a task day',
      {
        id: 'todo:a',
        fields: {
          task: { status: 'todo', done: null, day: '2026-10-21' },
          time: {
            start: '2026-10-21T09:00:00',
            end: '2026-10-21T10:00:00',
            allDay: false,
            source: 'orbo',
          },
        },
      },
      {
        code: 'invalid',
        message: "todo:a has a time, so its task can't also hold a day",
        field: 'day',
      },
    ],
    [
      'a blank title',
      { id: 'todo:a', fields: { title: '  ' } },
      { code: 'invalid', message: 'An item needs a title', field: 'title' },
    ],
  ])('%s is refused', (_, args, expected) => {
    expect(shapeOf(refusal(base, 'test.touch', args))).toEqual(expected);
  });

  test('items the run did not change are not judged', () => {
    expect(run(base, 'test.touch', { id: 'todo:a', fields: { title: 'Fine' } }).state.rev).toBe(
      base.rev + 1,
    );
  });

  test('a facet may be swapped within one run: only the end counts', () => {
    const { state } = run(base, 'test.touch', {
      id: 'todo:a',
      fields: { task: undefined, body: { folder: 'folder:notes-inbox' } },
    });
    expect(recordById(state, 'todo:a')).toHaveProperty('body');
  });
});

describe('sensitive number guard', () => {
  test.each([
    ['person:ana', { phones: [{ value: '+386 40 111 222', label: 'tax no. 12345678' }] }, 'phones'],
    ['org:acme', { addresses: [{ value: 'Main 1, SI12345678' }] }, 'addresses'],
    ['person:ana', { howWeMet: 'EMŠO 0101990500003' }, 'howWeMet'],
  ])('%s with %o is refused on %s', (id, fields, field) => {
    expect(shapeOf(refusal(base, 'test.touch', { id, fields }))).toEqual({
      code: 'invalid',
      message: SENSITIVE,
      field,
    });
  });

  test("an organisation's own tax id is where the number belongs", () => {
    const { state } = run(base, 'test.touch', { id: 'org:acme', fields: { taxId: 'SI87654321' } });
    expect(recordById(state, 'org:acme')?.taxId).toBe('SI87654321');
  });

  test('item invariants are checked before the guard', () => {
    const error = refusal(base, 'test.batch', {
      edits: [
        { id: 'person:ana', fields: { howWeMet: 'tax no. 12345678' } },
        { id: 'todo:a', fields: { task: undefined } },
      ],
    });
    expect(error.message).toBe(
      'todo:a needs a body, task, time or reminder; remove it with item.delete',
    );
  });
});

describe('wiki text guard', () => {
  const newPerson = person('cy', 'Cy Vale');
  test.each([
    ['a new person with a text', 'test.make', { record: newPerson, body: '# Cy Vale\n' }],
    [
      'a person field without its text',
      'test.touch',
      { id: 'person:bo', fields: { role: 'Buyer' } },
    ],
    [
      'a seeded flag on a person without text',
      'test.touch',
      { id: 'person:ana', fields: { seeded: true } },
    ],
    ['removing a person with its text', 'test.drop', { id: 'person:bo' }],
    ['a folder in the notes tree', 'test.make', { record: folder('plans') }],
    ['a folder in the wiki tree', 'test.make', { record: folder('lore', { tree: 'wiki' }) }],
    [
      'a new wiki page with its text',
      'test.make',
      { record: { ...topic, id: 'topic:pond', slug: 'pond' }, body: '# Pond\n' },
    ],
    ['removing a wiki page with its text', 'test.drop', { id: 'topic:garden' }],
    ['the text of a note', 'test.make', { record: note('n9', 'Note'), body: 'mine' }],
  ])('allows %s', (_, op, args) => {
    expect(run(base, op, args).state.rev).toBe(base.rev + 1);
  });

  test.each([
    [
      'the text of an existing person',
      'test.touch',
      { id: 'person:bo', fields: {}, body: 'rewritten' },
    ],
    ['a new text on a person', 'test.touch', { id: 'person:ana', fields: {}, body: '# Ana\n' }],
    [
      'any change of a wiki page',
      'test.touch',
      { id: 'topic:garden', fields: { tags: ['plants'] } },
    ],
    [
      'the text of an existing wiki page',
      'test.touch',
      { id: 'topic:garden', fields: {}, body: '# Garden\n\nMine now.\n' },
    ],
    [
      'a seeded flag flipped on a person with text',
      'test.touch',
      { id: 'person:bo', fields: { seeded: true } },
    ],
  ])('refuses %s', (_, op, args) => {
    expect(shapeOf(refusal(base, op, args))).toEqual({
      code: 'forbidden',
      message: WIKI_TEXT_MESSAGE,
    });
  });
});
