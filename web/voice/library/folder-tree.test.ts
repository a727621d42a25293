import { describe, expect, it } from 'vitest';
import { baselineRecords, buildState, type StoredRecord } from '../../records/index';
import { folderTree, MAX_TREE_DEPTH, navigableIds, type TreeRow } from './folder-tree';
import { libraryRecordings } from './library-recordings';
import { recording, subfolder } from './testing/recordings';

const SEEDED = new Set(
  baselineRecords().flatMap((record) => (record.type === 'folder' ? [record.id] : [])),
);

function rows(records: StoredRecord[], options: { search?: string; collapsed?: string[] } = {}) {
  const all = [...baselineRecords(), ...records];
  const search = options.search ?? '';
  const listed = libraryRecordings(buildState(all, [], 1)).filter((entry) =>
    entry.title.toLowerCase().includes(search),
  );
  return folderTree({
    records: all,
    listed,
    collapsed: new Set(options.collapsed ?? []),
    searching: search !== '',
    seeded: SEEDED,
  });
}

const shape = (tree: TreeRow[]): string[] =>
  tree.map((row) =>
    row.kind === 'folder' ? `${row.depth}:${row.title}(${row.count})` : `${row.depth}:${row.id}`,
  );

const WORK = [
  subfolder('work', null, 'Work'),
  subfolder('calls', 'folder:work', 'Calls'),
  subfolder('empty', null, 'Empty'),
  recording('call', 'Client call', { folder: 'folder:calls' }),
  recording('idea', 'Idea', { folder: 'folder:notes-inbox' }),
  recording('loose', 'Loose', { folder: 'folder:nowhere' }),
];

describe('the folder tree', () => {
  it('shows seeded folders only with recordings, and the user folders even when empty', () => {
    expect(shape(rows(WORK))).toEqual([
      '0:Empty(0)',
      '0:Inbox(1)',
      '1:item:idea',
      '0:Work(1)',
      '1:Calls(1)',
      '2:item:call',
      '0:item:loose',
    ]);
  });

  it('while searching, opens every folder and shows only those with matches', () => {
    expect(shape(rows(WORK, { search: 'call', collapsed: ['folder:work'] }))).toEqual([
      '0:Work(1)',
      '1:Calls(1)',
      '2:item:call',
    ]);
  });

  it('hides what a collapsed folder holds, and lists its recordings nowhere else', () => {
    const tree = rows(WORK, { collapsed: ['folder:work'] });
    expect(shape(tree)).toEqual([
      '0:Empty(0)',
      '0:Inbox(1)',
      '1:item:idea',
      '0:Work(1)',
      '0:item:loose',
    ]);
    expect(navigableIds(tree)).toEqual(['item:idea', 'item:loose']);
  });

  it('walks no deeper than its limit', () => {
    const chain = Array.from({ length: MAX_TREE_DEPTH + 2 }, (_, at) =>
      subfolder(`level-${at}`, at === 0 ? null : `folder:level-${at - 1}`),
    );
    const tree = rows(chain);
    const deepest = Math.max(...tree.map((row) => row.depth));
    expect(deepest).toBe(MAX_TREE_DEPTH - 1);
  });

  it('leaves out archived folders: their recordings go to the top level', () => {
    const archived = { ...subfolder('old', null, 'Old'), archived: '2026-12-01T10:00:00' };
    const tree = rows([archived, recording('r', 'R', { folder: 'folder:old' })]);
    expect(shape(tree)).toEqual(['0:item:r']);
  });
});
