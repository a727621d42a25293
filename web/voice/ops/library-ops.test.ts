import { describe, expect, it } from 'vitest';
import type { StoredRecord, WorkspaceState } from '../../records/index';
import { refusal, run, shapeOf, workspace, NOW } from '../../records/ops/testing/test-kit';
import '../../notes/ops/index';
import { recording, subfolder } from '../library/testing/recordings';
import './index';

const ARCHIVED_AT = '2026-09-01T08:00:00';

function base(extra: StoredRecord[] = []): WorkspaceState {
  return workspace([
    recording('plain', 'Plain'),
    recording('kept', 'Kept', { archived: ARCHIVED_AT }),
    recording('live', 'Live', { status: 'recording' }),
    recording('bin', 'Bin', {
      archived: '2026-10-01T08:00:00',
      trash: { at: '2026-10-01T08:00:00', archived: null },
    }),
    subfolder('work', null, 'Work'),
    subfolder('calls', 'folder:work', 'Calls'),
    ...extra,
  ]);
}

const rec = (state: WorkspaceState, key: string) => state.recs.get(`item:${key}`);
const audio = (state: WorkspaceState, key: string) =>
  rec(state, key)?.['audio'] as Record<string, unknown> | undefined;

describe('the selection operations refuse', () => {
  const many = Array.from({ length: 1001 }, (_, at) => `item:r${at}`);
  it.each<[string, string, Record<string, unknown>, string]>([
    ['an empty selection', 'move', { ids: [] }, 'Select between 1 and 1000 recordings'],
    [
      '1,001 recordings',
      'move',
      { ids: many, folder: 'folder:work' },
      'Select between 1 and 1000 recordings',
    ],
    [
      'ids that are not a list',
      'trash',
      { ids: 'item:plain' },
      'Select between 1 and 1000 recordings',
    ],
    [
      'a folder among them',
      'archive',
      { ids: ['item:plain', 'folder:work'] },
      'Only recordings can be selected',
    ],
    [
      'the live recording',
      'trash',
      { ids: ['item:plain', 'item:live'] },
      'Stop the recording first',
    ],
    [
      'archiving from Trash',
      'archive',
      { ids: ['item:bin'] },
      'Restore the recording from Trash first',
    ],
    [
      'moving from Trash',
      'move',
      { ids: ['item:bin'], folder: 'folder:work' },
      'Restore the recording from Trash first',
    ],
    [
      'restoring from Trash what is not there',
      'untrash',
      { ids: ['item:bin', 'item:plain'] },
      'The recording is not in Trash',
    ],
    [
      'purging what is not in Trash',
      'purge',
      { ids: ['item:plain'] },
      'Only recordings in Trash can be permanently deleted',
    ],
  ])('%s', (_, action, args, message) => {
    expect(shapeOf(refusal(base(), `voice.selection.${action}`, args)).message).toBe(message);
  });
});

describe('Trash and the way back', () => {
  it('trashes an archived recording and brings it back to the archive', () => {
    const { state, result } = run(base(), 'voice.selection.trash', {
      ids: ['item:kept', 'item:plain', 'item:kept'],
    });
    expect(rec(state, 'kept')?.archived).toBe(NOW);
    expect(audio(state, 'kept')?.trash).toEqual({ at: NOW, archived: ARCHIVED_AT });
    expect(audio(state, 'plain')?.trash).toEqual({ at: NOW, archived: null });
    expect(result.toast).toEqual({ text: 'Moved 2 recordings to Trash', undo: true });
    expect(result.activity.map((entry) => entry.text)).toEqual([
      'Moved recording to Trash',
      'Moved recording to Trash',
    ]);

    const back = run(state, 'voice.selection.untrash', { ids: ['item:kept'] });
    expect(rec(back.state, 'kept')?.archived).toBe(ARCHIVED_AT);
    expect(audio(back.state, 'kept')?.trash).toBeUndefined();
    expect(back.result.toast).toEqual({ text: 'Restored 1 recording from Trash', undo: true });
  });

  it('leaves a recording already in Trash as it was', () => {
    const { state } = run(base(), 'voice.selection.trash', { ids: ['item:bin'] });
    expect(audio(state, 'bin')?.trash).toEqual({ at: '2026-10-01T08:00:00', archived: null });
  });

  it('purges for good, without undo', () => {
    const { state, result } = run(base(), 'voice.selection.purge', { ids: ['item:bin'] });
    expect(rec(state, 'bin')).toBeUndefined();
    expect(result.undoable).toBe(false);
    expect(result.toast).toEqual({ text: 'Deleted 1 recording' });
  });
});

describe('moving, archiving and deleting', () => {
  it.each<[string, Record<string, unknown>, string, (state: WorkspaceState) => unknown, unknown]>([
    [
      'move',
      { ids: ['item:plain'], folder: 'folder:calls' },
      'Moved 1 recording',
      (s) => (rec(s, 'plain')?.['body'] as { folder: string }).folder,
      'folder:calls',
    ],
    [
      'archive',
      { ids: ['item:plain'] },
      'Archived 1 recording',
      (s) => rec(s, 'plain')?.archived,
      NOW,
    ],
    [
      'restore',
      { ids: ['item:kept'] },
      'Restored 1 recording',
      (s) => rec(s, 'kept')?.archived,
      null,
    ],
    [
      'delete',
      { ids: ['item:plain', 'item:bin'] },
      'Deleted 2 recordings',
      (s) => [rec(s, 'plain'), rec(s, 'bin')],
      [undefined, undefined],
    ],
  ])('%s', (action, args, toast, read, expected) => {
    const { state, result } = run(base(), `voice.selection.${action}`, args);
    expect(read(state)).toEqual(expected);
    expect(result.toast?.text).toBe(toast);
    expect(result.undoable).toBe(action !== 'delete');
  });
});

describe('voice.bookmarks.set', () => {
  it.each<[string, Record<string, unknown>, string]>([
    ['no ids', { ids: [], bookmarked: true }, 'Select between 1 and 500 recordings'],
    ['no flag', { ids: ['item:plain'] }, 'Select between 1 and 500 recordings'],
    [
      '501 ids',
      { ids: Array.from({ length: 501 }, () => 'item:plain'), bookmarked: true },
      'Select between 1 and 500 recordings',
    ],
    ['a folder', { ids: ['folder:work'], bookmarked: true }, 'Only recordings can be bookmarked'],
  ])('refuses %s', (_, args, message) => {
    expect(refusal(base(), 'voice.bookmarks.set', args).message).toBe(message);
  });

  it('changes no record and says what it did, without undo', () => {
    const on = run(base(), 'voice.bookmarks.set', { ids: ['item:plain'], bookmarked: true });
    expect(on.result.changes).toEqual([]);
    expect(on.result.toast).toEqual({ text: 'Recording bookmarked' });
    const off = run(base(), 'voice.bookmarks.set', { ids: ['item:plain'], bookmarked: false });
    expect(off.result.toast).toEqual({ text: 'Bookmark removed' });
  });
});

describe('recording folders', () => {
  const liveInCalls = recording('deep', 'Deep', { status: 'recording', folder: 'folder:calls' });
  it.each<[string, string, Record<string, unknown>, StoredRecord[], string]>([
    ['a folder of the wiki', 'delete', { id: 'folder:wiki-topics' }, [], 'Pick a recording folder'],
    [
      'a recording',
      'move',
      { id: 'item:plain', parent: 'folder:work' },
      [],
      'Pick a recording folder',
    ],
    [
      'a live recording a level down',
      'delete',
      { id: 'folder:work' },
      [liveInCalls],
      'Stop the recording in this folder first',
    ],
    [
      'a live recording inside',
      'move',
      { id: 'folder:calls', parent: 'folder:notes-inbox' },
      [liveInCalls],
      'Stop the recording in this folder first',
    ],
  ])('refuses %s', (_, action, args, extra, message) => {
    expect(refusal(base(extra), `voice.folder.${action}`, args).message).toBe(message);
  });

  it('moves and deletes with undo and their own words', () => {
    const moved = run(base(), 'voice.folder.move', {
      id: 'folder:calls',
      parent: 'folder:notes-inbox',
    });
    expect(moved.state.recs.get('folder:calls')?.['parent']).toBe('folder:notes-inbox');
    expect(moved.result.toast).toMatchObject({ text: 'Moved folder Calls', undo: true });
    const deleted = run(base(), 'voice.folder.delete', { id: 'folder:calls' });
    expect(deleted.state.recs.get('folder:calls')).toBeUndefined();
    expect(deleted.result.toast).toMatchObject({ text: 'Deleted folder Calls', undo: true });
  });
});
