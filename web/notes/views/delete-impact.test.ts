import { describe, expect, it } from 'vitest';
import type { StoredRecord } from '../../records/index';
import { workspace } from '../../records/ops/testing/test-kit';
import { folder, note, page } from '../testing/records';
import { deleteImpact } from './delete-impact';

const ANA = page('person', 'ana', 'Ana', 'folder:wiki-people', { handle: 'ana', tags: [] });
const TASK = { task: { status: 'todo', done: null } };
const GARDEN = page('project', 'g', 'Garden', 'folder:wiki-projects', {
  tag: 'garden',
  status: 'Active',
});
const GARDEN_NOTES = folder('garden', 'Garden', 'folder:notes-projects', { bind: 'project:g' });

function impact(
  id: string,
  records: StoredRecord[],
  bodies: Array<[string, string]> = [],
): ReturnType<typeof deleteImpact> {
  const state = workspace(records, bodies);
  const record = state.recs.get(id);
  if (!record) throw new Error(`no ${id}`);
  return deleteImpact(state, record);
}

describe('delete impact', () => {
  it('asks nothing for a note nobody links', () => {
    expect(impact('note:a', [note('a', 'Alone', 'folder:notes-ideas')])).toEqual({ text: '' });
  });

  it.each([
    [1, '1 page links here (Plan 1); its link turns into broken links.'],
    [4, '4 pages link here (Plan 1, Plan 2, Plan 3, …); their links turn into broken links.'],
  ])('names %i linking pages and offers archiving', (n, text) => {
    const linking = Array.from({ length: n }, (_, index) =>
      note(`p${index + 1}`, `Plan ${index + 1}`, 'folder:notes-ideas', {
        updated: `2026-10-0${9 - index}T10:00:00`,
      }),
    );
    const found = impact(
      'note:a',
      [note('a', 'Soil', 'folder:notes-ideas'), ...linking],
      linking.map((record) => [record.id, 'See [[Soil]].']),
    );
    expect(found).toEqual({ text, alt: { label: 'Archive instead', value: 'archive' } });
  });

  it('counts the todos linked to a person', () => {
    const todos = ['t1', 't2'].map((key) =>
      note(key, `Call ${key}`, 'folder:notes-inbox', {
        ...TASK,
        links: { people: ['person:ana'] },
      }),
    );
    expect(impact('person:ana', [ANA, ...todos]).text).toBe('Linked to 2 todos.');
  });

  it('says a todo loses its note', () => {
    const todo = note('t', 'Call', 'folder:notes-inbox', TASK);
    expect(impact('note:t', [todo], [['note:t', '# Call\n\nAsk about the roof.']]).text).toBe(
      'Its note is deleted with it.',
    );
  });

  it.each([
    [[note('n1', 'Beds', 'folder:garden')], '1 note', 'Move note to'],
    [
      [note('n1', 'Beds', 'folder:garden'), note('n2', 'Seeds', 'folder:garden')],
      '2 notes',
      'Move notes to',
    ],
  ])('offers a project to move the notes of its folder (%#)', (notes, counted, move) => {
    const found = impact('project:g', [GARDEN, GARDEN_NOTES, ...notes]);
    expect(found.text2).toBe(
      `Delete keeps its ${counted} in Projects › Garden; the folder becomes a normal folder.`,
    );
    expect(found.alt).toEqual({ label: `${move} Projects`, value: 'move' });
  });
});

describe('delete impact of an event with a note', () => {
  const TIME = { start: '2026-10-20T09:00:00', end: '2026-10-20T10:00:00', calendar: 'main' };
  const BODY: Array<[string, string]> = [['note:review', '# Review\n\nAgenda first.']];

  it.each<[string, string, unknown]>([
    ['made here offers to keep the note', 'orbo', { label: 'Keep the note', value: 'keep-note' }],
    ['from elsewhere offers archiving', 'ics', { label: 'Archive instead', value: 'archive' }],
  ])('%s', (_, source, alt) => {
    const event = note('review', 'Review', 'folder:notes-meetings', {
      time: { ...TIME, source },
      ...TASK,
    });
    const found = impact('note:review', [event], BODY);
    expect(found.text).toBe('Its note is deleted with it.');
    expect(found.alt).toEqual(alt);
  });
});
