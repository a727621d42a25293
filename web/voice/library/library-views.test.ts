import { describe, expect, it } from 'vitest';
import { buildState, type StoredRecord } from '../../records/index';
import { libraryRecordings } from './library-recordings';
import {
  listRecordings,
  sortMenu,
  sortRecordings,
  viewRecordings,
  type LibraryView,
  type SortOrder,
} from './library-views';
import { recording } from './testing/recordings';

const TRASHED = { at: '2026-12-05T10:00:00', archived: null };

function recordingsOf(records: StoredRecord[], bodies: [string, string][] = []) {
  return libraryRecordings(buildState(records, bodies, 1));
}

const VIEW_SET = recordingsOf([
  recording('plain', 'Plain'),
  recording('kept', 'Kept', { archived: '2026-12-02T10:00:00' }),
  recording('bin', 'Bin', { archived: '2026-12-05T10:00:00', trash: TRASHED }),
  recording('marked', 'Marked'),
]);
const SOURCES = {
  recent: ['item:kept', 'item:marked', 'item:gone', 'item:plain'],
  bookmarks: new Set(['item:marked', 'item:bin']),
};

describe('the recordings of each view', () => {
  it.each<[LibraryView, string[]]>([
    ['recordings', ['item:plain', 'item:marked']],
    ['folders', ['item:plain', 'item:marked']],
    ['recent', ['item:marked', 'item:plain']],
    ['bookmarks', ['item:marked']],
    ['archive', ['item:kept']],
    ['trash', ['item:bin']],
  ])('%s', (view, ids) => {
    const shown = viewRecordings(VIEW_SET, view, SOURCES).map((entry) => entry.id);
    if (view === 'recent') expect(shown).toEqual(ids);
    else expect(shown.sort()).toEqual([...ids].sort());
  });
});

describe('sort orders', () => {
  const set = recordingsOf(
    [
      recording('b', 'memo 10', {
        started: '2026-12-01T09:00:00',
        ms: 5000,
        updated: '2026-12-03T08:00:00',
      }),
      recording('a', 'Memo 9', {
        started: '2026-12-01T09:00:00',
        ms: 9000,
        updated: '2026-12-01T08:00:00',
      }),
      recording('c', 'Čaj', {
        started: '2026-12-02T09:00:00',
        ms: 1000,
        marks: 3,
        updated: '2026-12-02T08:00:00',
      }),
      recording('d', 'Dan', {
        started: '2026-11-30T09:00:00',
        ms: 5000,
        marks: 1,
        updated: '2026-12-02T08:00:00',
      }),
    ],
    [['item:d', '# Dan\n\n[00:01] said\n']],
  );
  it.each<[SortOrder, string[]]>([
    ['newest', ['c', 'a', 'b', 'd']],
    // Ties of the base order reverse too: the larger id first.
    ['oldest', ['d', 'b', 'a', 'c']],
    // Numeric, case-blind and Slovenian: č after c, 9 before 10.
    ['title', ['c', 'd', 'a', 'b']],
    ['updated', ['b', 'c', 'd', 'a']],
    ['longest', ['a', 'b', 'd', 'c']],
    ['shortest', ['c', 'b', 'd', 'a']],
    ['comments', ['c', 'd', 'a', 'b']],
  ])('%s', (order, keys) => {
    expect(sortRecordings(set, order).map((entry) => entry.id)).toEqual(
      keys.map((key) => `item:${key}`),
    );
  });

  it('offers the recent order only in the recent view, where it comes first', () => {
    expect(sortMenu('recent')[0]).toBe('recent');
    expect(sortMenu('recordings')).not.toContain('recent');
    expect(sortMenu('archive')[0]).toBe('newest');
    expect(new Set(sortMenu('recent'))).toEqual(new Set([...sortMenu('trash'), 'recent']));
  });
});

describe('searching', () => {
  it.each([
    ['', 2, 2],
    ['  MARK ', 2, 1],
    ['plain', 2, 1],
    ['nothing', 2, 0],
  ])('"%s" in the recordings view: %i in the view, %i listed', (search, total, listed) => {
    const result = listRecordings(VIEW_SET, 'recordings', 'newest', search, SOURCES);
    expect([result.total, result.listed.length]).toEqual([total, listed]);
  });

  it('keeps the recent order while searching the recent view', () => {
    const result = listRecordings(VIEW_SET, 'recent', 'recent', 'a', SOURCES);
    expect(result.listed.map((entry) => entry.id)).toEqual(['item:marked', 'item:plain']);
  });
});

describe('reading a recording', () => {
  it('takes the duration from the segments when the facet says 0, and counts marks, comments and notes', () => {
    const record = recording('s', 'Summed', { ms: 0 });
    const audio = record['audio'] as Record<string, unknown>;
    const [entry] = recordingsOf(
      [
        {
          ...record,
          audio: { ...audio, segments: [{ ms: 4000 }, { ms: 2500 }], marks: [{ ms: 1 }] },
        },
      ],
      [['item:s', '# Summed\n\n[00:01] one\n[00:02] two\n\nA free note.\n']],
    );
    expect(entry).toMatchObject({ ms: 6500, comments: 4, folder: 'folder:notes-inbox' });
  });
});
