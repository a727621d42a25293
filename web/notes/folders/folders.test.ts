import { describe, expect, it } from 'vitest';
import { workspace } from '../../records/ops/testing/test-kit';
import { folder, note, page } from '../testing/records';
import { ancestry, filingCheck } from './checks';
import { deletePlan, splitPlanSentence } from './delete-plan';
import { moveTargets, pageCount, pagesOf, subfolders } from './queries';

describe('deletePlan sentences', () => {
  const wiki = (slug: string, title: string, parent: string | null) =>
    folder(slug, title, parent, { tree: 'wiki' });

  it.each([
    ['nothing inside', [folder('x', 'X', null)], 'Delete X?'],
    [
      'one note at the top level',
      [folder('x', 'X', null), note('a', 'A', 'folder:x')],
      'Delete X? Its 1 note moves to Notes › Inbox.',
    ],
    [
      'only folders at the top level',
      [folder('x', 'X', null), folder('y', 'Y', 'folder:x'), folder('z', 'Z', 'folder:x')],
      'Delete X? Its 2 folders move to Notes.',
    ],
    [
      'notes and folders to different places',
      [folder('x', 'X', null), folder('y', 'Y', 'folder:x'), note('a', 'A', 'folder:x')],
      'Delete X? Its 1 note moves to Notes › Inbox and its 1 folder to Notes.',
    ],
    [
      'notes and folders to the parent',
      [
        folder('p', 'P', null),
        folder('x', 'X', 'folder:p'),
        folder('y', 'Y', 'folder:x'),
        note('a', 'A', 'folder:x'),
      ],
      'Delete X? Its 1 note and 1 folder move to P.',
    ],
    [
      'wiki pages',
      [
        wiki('x', 'X', null),
        page('topic', 't', 'T', 'folder:x'),
        page('topic', 'u', 'U', 'folder:x'),
      ],
      'Delete X? Its 2 pages move to Wiki › Topics.',
    ],
  ])('%s', (_, records, sentence) => {
    expect(deletePlan(workspace(records), 'folder:x')?.sentence).toBe(sentence);
  });

  it('splits the sentence for the confirmation', () => {
    expect(splitPlanSentence('Delete X? Its 1 note moves to P.')).toEqual({
      title: 'Delete X?',
      text: 'Its 1 note moves to P.',
    });
  });
});

describe('folder queries', () => {
  const state = workspace([
    folder('w', 'Work', null),
    folder('c', 'Čebele', 'folder:w'),
    folder('b', 'Bees', 'folder:w'),
    note('old', 'Old', 'folder:w', { updated: '2026-01-01T00:00:00' }),
    note('new', 'New', 'folder:w', { updated: '2026-05-01T00:00:00' }),
    note('gone', 'Gone', 'folder:c', { archived: '2026-05-01T00:00:00' }),
    note('deep', 'Deep', 'folder:c'),
  ]);

  it('lists subfolders by title with Slovenian collation', () => {
    expect(subfolders(state, 'folder:w').map((f) => f.title)).toEqual(['Bees', 'Čebele']);
  });

  it('lists Notes pages newest first and leaves archived ones out unless asked', () => {
    expect(pagesOf(state, 'folder:w').map((p) => p.title)).toEqual(['New', 'Old']);
    expect(pagesOf(state, 'folder:c').map((p) => p.title)).toEqual(['Deep']);
    expect(pagesOf(state, 'folder:c', { archived: true })).toHaveLength(2);
  });

  it('counts unarchived pages at any depth', () => {
    expect(pageCount(state, 'folder:w')).toBe(3);
  });

  it('stops at 64 levels and at cycles', () => {
    const chain = Array.from({ length: 70 }, (_, i) =>
      folder(`l${i}`, `L${i}`, i === 0 ? null : `folder:l${i - 1}`),
    );
    const deep = workspace([
      ...chain,
      note('bottom', 'Bottom', 'folder:l69'),
      note('top', 'Top', 'folder:l1'),
    ]);
    expect(pageCount(deep, 'folder:l0')).toBe(1);
    expect(ancestry(deep, 'folder:l69')).toHaveLength(64);
    const loop = workspace([
      folder('a', 'A', 'folder:b'),
      folder('b', 'B', 'folder:a'),
      note('n', 'N', 'folder:a'),
    ]);
    expect(pageCount(loop, 'folder:a')).toBe(1);
    expect(ancestry(loop, 'folder:a').map((f) => f.id)).toEqual(['folder:a', 'folder:b']);
  });

  it('offers move targets every selected record may go to, by path', () => {
    const targets = moveTargets(state, ['note:new', 'folder:b']).map((f) => f.id);
    expect(targets).toContain('folder:c');
    expect(targets).not.toContain('folder:w');
    expect(targets).not.toContain('folder:b');
    expect(targets.some((id) => id.startsWith('folder:wiki-'))).toBe(false);
    // By path: "Work/Čebele" sorts among the top-level names as "Work…".
    expect(targets.indexOf('folder:c')).toBe(targets.length - 1);
    expect(targets.slice(0, 2)).toEqual(['folder:notes-business', 'folder:notes-corrections']);
  });
});

describe('filingCheck', () => {
  const state = workspace([folder('mine', 'Mine', null, { tree: 'wiki' })]);

  it.each([
    [
      'topic',
      'folder:wiki-people-organizations',
      'Wiki pages go in Business, Places, Topics or your own folders.',
    ],
    ['topic', 'folder:mine', null],
    ['note', 'folder:mine', 'Notes stay in Notes.'],
    ['person', 'folder:wiki-people-organizations', null],
    ['place', 'folder:wiki-business', 'Places live in Places.'],
    ['note', 'folder:none', 'Folder not found.'],
  ])('%s into %s', (type, id, expected) => {
    expect(filingCheck(state, type, id)).toBe(expected);
  });

  it('says when the home folder is missing', () => {
    const bare = workspace([folder('mine', 'Mine', null, { tree: 'wiki' })].concat());
    const withoutHome = {
      ...bare,
      recs: new Map([...bare.recs].filter(([id]) => id !== 'folder:wiki-projects')),
    };
    expect(filingCheck(withoutHome, 'project', 'folder:mine')).toBe('Home folder missing.');
  });
});
