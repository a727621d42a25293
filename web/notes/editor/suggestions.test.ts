import { describe, expect, it } from 'vitest';
import { baselineRecords, buildState, type StoredRecord } from '../../records/index';
import { applyPick, scoreTitle, suggestionsFor, triggerAt, type Trigger } from './suggestions';

const record = (
  id: string,
  type: string,
  title: string,
  extra: Partial<StoredRecord> = {},
): StoredRecord =>
  ({
    id,
    type,
    slug: id.split(':')[1] ?? id,
    title,
    aliases: [],
    archived: null,
    created: '2026-01-01T00:00:00',
    createdBy: 'tamsel',
    updated: '2026-01-01T00:00:00',
    updatedBy: 'tamsel',
    ...extra,
  }) as StoredRecord;

const state = buildState([
  ...baselineRecords(),
  record('person:ana', 'person', 'Ana Novak', { handle: 'ana' }),
  record('person:zan', 'person', 'Žan Kos', { handle: 'zan' }),
  record('person:old', 'person', 'Ana Old', { handle: 'anaold', archived: '2026-02-01T00:00:00' }),
  record('project:garden', 'project', 'Garden', { tag: 'garden' }),
  record('place:home', 'place', 'Home', { tag: 'home' }),
]);

describe('suggestion triggers', () => {
  it.each<[string, Trigger | null]>([
    ['see [[Pla', { kind: 'link', start: 4, query: 'Pla' }],
    ['see [[Plan]] and', null],
    ['(@an', { kind: 'mention', start: 1, query: 'an' }],
    ['mail a@b', null],
    ['#', { kind: 'tag', start: 0, query: '' }],
    ['x #gar-den', { kind: 'tag', start: 2, query: 'gar-den' }],
    ['[[a\nb', null],
  ])('%j', (text, trigger) => {
    expect(triggerAt(text, text.length)).toEqual(trigger);
  });
});

describe('suggestions', () => {
  it.each<[string, string, number]>([
    ['Ana Novak', '', 1],
    ['Ana Novak', 'an', 3],
    ['Ana Novak', 'nov', 2],
    ['Ana Novak', 'vak', 1],
    ['Ana Novak', 'x', 0],
    ['Žan Kos', 'zan', 3],
  ])('%s against %j scores %i', (title, query, score) => {
    expect(scoreTitle(title, query)).toBe(score);
  });

  it('offers people by title or handle, not archived ones, then the create entry', () => {
    const found = suggestionsFor(state, { kind: 'mention', start: 0, query: 'an' });
    expect(found.map((entry) => [entry.label, entry.insert])).toEqual([
      ['Ana Novak', '@ana'],
      ['Žan Kos', '@zan'],
      ["Create person 'An'", ''],
    ]);
    expect(found[2]?.create).toEqual({ type: 'person', title: 'An' });
  });

  it('offers projects and places for tags, and both create entries', () => {
    const found = suggestionsFor(state, { kind: 'tag', start: 0, query: 'ho' });
    expect(found.map((entry) => entry.label)).toEqual([
      'Home',
      "Create project 'Ho'",
      "Create place 'Ho'",
    ]);
  });

  it('adds no create entry for an empty query', () => {
    const found = suggestionsFor(state, { kind: 'tag', start: 0, query: '' });
    expect(found.map((entry) => entry.insert)).toEqual(['#garden', '#home']);
  });

  it('picks with one blank after a mention and none after a link, swallowing "]]"', () => {
    expect(
      applyPick('hi @an there', 6, { kind: 'mention', start: 3, query: 'an' }, '@ana'),
    ).toEqual({
      text: 'hi @ana  there',
      caret: 8,
    });
    expect(applyPick('see [[Pl]]', 8, { kind: 'link', start: 4, query: 'Pl' }, '[[Plan]]')).toEqual(
      {
        text: 'see [[Plan]]',
        caret: 12,
      },
    );
  });
});
