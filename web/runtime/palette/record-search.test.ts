import { describe, expect, it } from 'vitest';
import { applyChanges, baselineRecords, buildState, type StoredRecord } from '../../records/index';
import { folder, note, person, place, project, todo } from '../../records/testing/fixtures';
import { indexRecords, matchRank, recordSearch, searchIndex } from './record-search';
import { paletteWords } from './palette-rows';

const RECORDS: StoredRecord[] = [
  note('garden-old', 'Garden plan'),
  note('garden-new', 'Spring garden plan'),
  note('garden-newest', 'Plan for the garden'),
  note('garden-last', 'Garden plan B'),
  note('kitchen', 'Kitchen'),
  todo('water', 'Water the garden'),
  person('ana', 'Ana Novak'),
  project('garden', 'Garden'),
  place('home', 'Home'),
  folder('notes-gardening', { title: 'Gardening' }),
  { ...note('archived', 'Garden archive'), archived: '2026-02-01T09:00:00' },
  { ...note('memo', 'Garden memo'), audio: { kind: 'memo', started: '2026-01-01T09:00:00' } },
];

const state = buildState([...baselineRecords(), ...RECORDS]);
const search = recordSearch(() => state, {
  skip: (record) => record['audio'] !== undefined,
});
const labels = (text: string): string[] =>
  search.search(paletteWords(text)).map((row) => `${row.group}: ${row.label}`);

describe('opening records by title', () => {
  it('groups kinds in order and ranks the better match, then the newer record, first', () => {
    expect(labels('garden')).toEqual([
      'Notes: Garden plan B',
      'Notes: Garden plan',
      'Notes: Plan for the garden',
      'Notes: Spring garden plan',
      'Todos: Water the garden',
      'Projects: Garden',
      'Folders: Gardening',
    ]);
  });

  it('needs every word and ignores case and accents', () => {
    expect(labels('PLAN spring')).toEqual(['Notes: Spring garden plan']);
    expect(labels('nóvak')).toEqual(['People: Ana Novak']);
    expect(labels('garden nothing')).toEqual([]);
  });

  it('leaves out archived records and those another source lists', () => {
    expect(labels('archive')).toEqual([]);
    expect(labels('memo')).toEqual([]);
  });

  it('opens each row at its record’s address', () => {
    const rows = search.search(paletteWords('ana'));
    expect(rows.map((row) => [row.key, row.href, row.icon])).toEqual([
      ['person:ana', '#/people/ana', 'user'],
    ]);
    expect(search.search(paletteWords('water'))[0]?.href).toBe('#/todos/water');
    expect(search.search(paletteWords('home'))[0]?.href).toBe('#/places/home');
  });

  it('follows a new state, folding only what changed', () => {
    let current = buildState([note('a', 'Čebula'), note('b', 'Garden')]);
    const live = recordSearch(() => current);
    expect(live.search(['cebula']).map((row) => row.label)).toEqual(['Čebula']);
    const before = current.recs.get('item:a');
    if (!before) throw new Error('no note');
    current = applyChanges(current, [
      { kind: 'rec', id: before.id, before, after: { ...before, title: 'Šparglji' } },
    ]);
    expect(live.search(['cebula'])).toEqual([]);
    expect(live.search(['sparglji']).map((row) => row.label)).toEqual(['Šparglji']);
    expect(live.search(['garden']).map((row) => row.label)).toEqual(['Garden']);
  });

  it('lists nothing before text is typed, or before the vault is open', () => {
    expect(search.recent()).toEqual([]);
    expect(recordSearch(() => null).search(['garden'])).toEqual([]);
  });
});

describe('the ranking', () => {
  it.each([
    ['garden', ['garden'], 0],
    ['garden plan', ['garden'], 1],
    ['spring garden', ['garden'], 2],
    ['gardening', ['garden'], 1],
    ['ogarden', ['garden'], 3],
    ['o-garden', ['garden'], 2],
    ['garden plan', ['garden', 'plan'], 0],
    ['plan for garden', ['garden', 'plan'], 2],
  ])('ranks %j for %j as %i', (title, words, rank) => {
    expect(matchRank(title, words)).toBe(rank);
  });

  it('stops at the limit, keeping the earlier kinds whole', () => {
    const many = Array.from({ length: 30 }, (_, at) =>
      note(`n${String(at)}`, `Note ${String(at)}`),
    );
    const index = indexRecords(buildState([...many, todo('t', 'Note to self')]));
    const found = searchIndex(index, ['note'], 10);
    expect(found).toHaveLength(10);
    expect(found.every((entry) => entry.kind === 'note')).toBe(true);
    expect(searchIndex(index, ['self'], 10).map((entry) => entry.kind)).toEqual(['todo']);
  });
});
