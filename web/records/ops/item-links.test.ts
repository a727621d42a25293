import { describe, expect, test } from 'vitest';
import { note, person, place, project, todo } from '../testing/fixtures';
import { resolveRecord } from '../selectors/aliases';
import { mergeLinks, type LinkReader } from './item-links';
import { OpError } from './op-error';
import { shapeOf, workspace } from './testing/test-kit';

const state = workspace([
  person('ana', 'Ana', { ids: ['person:ana-old'] }),
  person('bo', 'Bo'),
  project('site', 'Site'),
  place('flat', 'Flat'),
  note('rec', 'Voice memo', { audio: { status: 'saved' } }),
  todo('t', 'Todo'),
]);
const reader: LinkReader = {
  get: (id) => state.recs.get(id),
  resolve: (id) => resolveRecord(state, id),
};

function merged(current: Record<string, unknown> | undefined, update: unknown) {
  try {
    return mergeLinks(reader, current, update);
  } catch (error) {
    if (error instanceof OpError) return shapeOf(error);
    throw error;
  }
}

const refused = (message: string, field: string) => ({ code: 'invalid', message, field });

describe('merging item links', () => {
  test.each<[string, Record<string, unknown> | undefined, unknown, unknown]>([
    [
      'a new person, resolved through a further id',
      undefined,
      { people: ['person:ana-old'] },
      { people: ['person:ana'] },
    ],
    [
      'people keep distinct ids in order',
      undefined,
      { people: ['person:bo', 'person:ana', 'person:bo'] },
      { people: ['person:bo', 'person:ana'] },
    ],
    ['a single value for people', undefined, { people: 'person:bo' }, { people: ['person:bo'] }],
    [
      'undefined leaves a key alone',
      { project: 'project:site' },
      { project: undefined, place: 'place:flat' },
      { project: 'project:site', place: 'place:flat' },
    ],
    [
      'null removes a key',
      { project: 'project:site', place: 'place:flat' },
      { project: null },
      { place: 'place:flat' },
    ],
    [
      'an empty list removes a key',
      { people: ['person:ana'], place: 'place:flat' },
      { people: [] },
      { place: 'place:flat' },
    ],
    ['nothing left is nothing', { project: 'project:site' }, { project: null }, undefined],
    [
      'a mail thread is kept as written',
      undefined,
      { about: 'mail:t_abcdefghijklmnop' },
      { about: 'mail:t_abcdefghijklmnop' },
    ],
    [
      'a time inside a recording',
      undefined,
      { about: 'item:rec', aboutAt: 1500 },
      { about: 'item:rec', aboutAt: 1500 },
    ],
    [
      'clearing about clears its time',
      { about: 'item:rec', aboutAt: 1500, place: 'place:flat' },
      { about: null },
      { place: 'place:flat' },
    ],
    ['an unknown key', undefined, { owner: 'person:ana' }, refused('owner is not a link', 'owner')],
    [
      'a missing record',
      undefined,
      { project: 'project:gone' },
      refused('Linked record not found', 'project'),
    ],
    [
      'another mail reference',
      undefined,
      { about: 'mail:inbox' },
      refused('Linked record not found', 'about'),
    ],
    [
      'the wrong type',
      undefined,
      { people: ['person:ana', 'project:site'] },
      refused("That can't be the people", 'people'),
    ],
    [
      'a place as project',
      undefined,
      { project: 'place:flat' },
      refused("That can't be the project", 'project'),
    ],
    [
      'a negative time',
      undefined,
      { about: 'item:rec', aboutAt: -1 },
      refused('Bad time in the recording', 'aboutAt'),
    ],
    [
      'a fractional time',
      undefined,
      { about: 'item:rec', aboutAt: 1.5 },
      refused('Bad time in the recording', 'aboutAt'),
    ],
    ['a number elsewhere', undefined, { place: 4 }, refused('place is not a time', 'place')],
    [
      'a time on something that is not a recording',
      undefined,
      { about: 'todo:t', aboutAt: 10 },
      refused('A time only goes with a recording', 'aboutAt'),
    ],
    [
      'a time kept after about moved away from the recording',
      { about: 'item:rec', aboutAt: 10 },
      { about: 'todo:t' },
      refused('A time only goes with a recording', 'aboutAt'),
    ],
  ])('%s', (_, current, update, expected) => {
    expect(merged(current, update)).toEqual(expected);
  });
});
