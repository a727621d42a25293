import { describe, expect, it } from 'vitest';
import { dropRefusal, type DropFacts } from './drop-refusal';

const filedIn: Record<string, string> = { a: 'folder:ideas', b: 'folder:ideas', c: 'folder:calls' };
const facts = (over: Partial<DropFacts> = {}): DropFacts => ({
  folderOf: (id) => filedIn[id] ?? null,
  filing: (folder) => (folder === 'folder:wiki-topics' ? 'Notes stay in Notes.' : null),
  bookmarksBusy: false,
  ...over,
});

describe('dropping recordings', () => {
  it.each([
    ['onto a folder some of them are not in', ['a', 'c'], 'folder:ideas', null],
    [
      'onto the folder every one of them is in',
      ['a', 'b'],
      'folder:ideas',
      'Already in this folder.',
    ],
    ['onto a folder of another tree', ['c'], 'folder:wiki-topics', 'Notes stay in Notes.'],
  ])('%s', (_case, ids, folder, refusal) => {
    expect(dropRefusal(ids, { kind: 'folder', id: folder }, facts())).toBe(refusal);
  });

  it('onto Bookmarks only while they are not saving', () => {
    expect(dropRefusal(['a'], { kind: 'bookmarks' }, facts())).toBeNull();
    expect(dropRefusal(['a'], { kind: 'bookmarks' }, facts({ bookmarksBusy: true }))).toBe(
      'Bookmarks are still saving. Try again.',
    );
  });
});
