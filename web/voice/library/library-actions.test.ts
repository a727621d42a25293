import { describe, expect, it } from 'vitest';
import {
  barEntries,
  menuSelectionEntries,
  type ActionState,
  type MenuEntry,
} from './library-actions';
import { countText, emptyState, folderDeleteText, searchPlaceholder } from './library-texts';

const BASE: ActionState = {
  view: 'recordings',
  count: 2,
  allBookmarked: false,
  busy: false,
  bookmarksBusy: false,
  live: false,
};

const words = (entries: readonly MenuEntry[]): string[] =>
  entries.map((entry) =>
    'separator' in entry ? '—' : `${entry.label}${entry.disabled ? ` [${entry.disabled}]` : ''}`,
  );

describe('menu selection actions', () => {
  it.each<[string, Partial<ActionState>, string[]]>([
    [
      'several rows',
      {},
      [
        'Bookmark selected recordings',
        '—',
        'Move selected recordings…',
        'Archive selected recordings',
        '—',
        'Move selected recordings to Trash',
      ],
    ],
    [
      'one bookmarked row in the archive',
      { view: 'archive', count: 1, allBookmarked: true },
      ['Remove bookmark', '—', 'Move to…', 'Restore recording', '—', 'Move to Trash'],
    ],
    [
      'several rows in the bookmarks view',
      { view: 'bookmarks', allBookmarked: true },
      ['Remove selected bookmarks'],
    ],
    ['one row in Trash', { view: 'trash', count: 1 }, ['Restore recording', 'Delete permanently…']],
    [
      'the live recording among them, bookmarks saving',
      { live: true, bookmarksBusy: true, count: 1 },
      [
        'Bookmark recording [Saving bookmarks…]',
        '—',
        'Move to… [Stop the recording first.]',
        'Archive recording [Stop the recording first.]',
        '—',
        'Move to Trash [Stop the recording first.]',
      ],
    ],
    [
      'another action running',
      { view: 'trash', busy: true },
      [
        'Restore selected recordings [An action is still saving.]',
        'Delete selected recordings permanently… [An action is still saving.]',
      ],
    ],
  ])('%s', (_, change, expected) => {
    expect(words(menuSelectionEntries({ ...BASE, ...change }))).toEqual(expected);
  });
});

describe('selection bar actions', () => {
  it.each<[string, Partial<ActionState>, string[]]>([
    [
      'recordings, the live one selected',
      { live: true },
      [
        'Bookmark selected recordings',
        'Archive selected recordings [Stop the recording first]',
        'Move selected recordings [Stop the recording first]',
        'Move selected recordings to Trash [Stop the recording first]',
      ],
    ],
    [
      'bookmarks while saving them',
      { view: 'bookmarks', bookmarksBusy: true },
      ['Remove selected bookmarks [Saving bookmarks…]'],
    ],
    [
      'Trash while an action runs',
      { view: 'trash', busy: true },
      [
        'Restore selected recordings [An action is still saving.]',
        'Delete selected recordings permanently [An action is still saving.]',
      ],
    ],
  ])('%s', (_, change, expected) => {
    expect(words(barEntries({ ...BASE, ...change }))).toEqual(expected);
  });
});

describe('library texts', () => {
  it.each([
    ['recordings', 1, null, '1 recording'],
    ['recordings', 12, 3, '3 of 12 recordings'],
    ['bookmarks', 1, 0, '0 of 1 bookmark'],
    ['bookmarks', 4, null, '4 bookmarks'],
  ] as const)('%s: %i, %s matches → %s', (view, total, matches, text) => {
    expect(countText(view, total, matches)).toBe(text);
  });

  it.each([
    ['trash', false, 'Trash is empty.'],
    ['archive', false, 'No archived recordings.'],
    ['folders', false, 'No recordings yet.'],
    ['trash', true, 'No matching recordings.'],
  ] as const)('empty %s (searching %s): %s', (view, searching, line) => {
    expect(emptyState(view, searching).line).toBe(line);
  });

  it('names the search by view', () => {
    expect(
      ['bookmarks', 'recent', 'archive'].map((view) => searchPlaceholder(view as 'archive')),
    ).toEqual(['Search bookmarks…', 'Search recent recordings…', 'Search recordings…']);
  });

  it('tells the folder deletion for recordings', () => {
    expect(folderDeleteText('Delete Work? Its 2 notes and 1 folder move to Notes › Inbox.')).toBe(
      'Its 2 recordings and 1 folder move to Folders › Inbox.',
    );
    expect(folderDeleteText('Delete Work?')).toBe('');
  });
});
