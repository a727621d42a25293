import { describe, expect, it } from 'vitest';
import { recordById, type WorkspaceState } from '../../records/index';
import { refusal, run, shapeOf, workspace } from '../../records/ops/testing/test-kit';
import { folder, note } from '../testing/records';
import './index';

const WORK = folder('work', 'Work', null, { dir: 'work' });
const CLIENTS = folder('clients', 'Clients', 'folder:work', { dir: 'clients' });
const ACME = folder('acme', 'Acme', 'folder:clients', { dir: 'acme' });

function state(): WorkspaceState {
  return workspace([WORK, CLIENTS, ACME]);
}

describe('folder.create', () => {
  it.each([
    [
      'a top-level Notes folder named like a top-level Wiki folder',
      null,
      'People',
      {
        code: 'duplicate-title',
        message: 'A folder called People exists here.',
        field: 'title',
      },
    ],
    [
      'a name that is only spaces',
      null,
      '   ',
      { code: 'invalid', message: "Name can't be empty.", field: 'title' },
    ],
    [
      'a name of control characters',
      null,
      '\u0001\u0002',
      { code: 'invalid', message: "Name can't be empty.", field: 'title' },
    ],
    [
      'a slash',
      'folder:work',
      'a/b',
      { code: 'invalid', message: "Folder names can't contain /.", field: 'title' },
    ],
    [
      'a sibling of the same name',
      'folder:work',
      ' clients ',
      {
        code: 'duplicate-title',
        message: 'A folder called Clients exists here.',
        field: 'title',
      },
    ],
    [
      'a parent in the other tree',
      'folder:wiki-topics',
      'Ideas',
      { code: 'invalid', message: 'Folders stay in Notes.', field: 'parent' },
    ],
  ])('refuses %s', (_, parent, title, expected) => {
    const before = state();
    const error = refusal(before, 'folder.create', {
      id: 'folder:new',
      tree: 'notes',
      title,
      parent,
    });
    expect(shapeOf(error)).toEqual(expected);
  });

  it.each([
    ['an unknown tree', { id: 'folder:x', tree: 'misc', title: 'X' }, 'Pick Notes or Wiki'],
    ['an id of another type', { id: 'note:x', tree: 'notes', title: 'X' }, 'Bad folder id'],
  ])('refuses %s', (_, args, message) => {
    expect(refusal(state(), 'folder.create', args).message).toBe(message);
  });

  it('creates People below a Notes folder, with a toast, activity and the folder address', () => {
    const { state: next, result } = run(state(), 'folder.create', {
      id: 'folder:people-notes',
      tree: 'notes',
      title: '  People  ',
      parent: 'folder:work',
    });
    expect(recordById(next, 'folder:people-notes')).toMatchObject({
      title: 'People',
      tree: 'notes',
      parent: 'folder:work',
      dir: 'people',
      locked: false,
    });
    expect(result.toast).toEqual({ text: 'Created folder People', undo: true, name: 'People' });
    expect(result.activity.map((entry) => entry.text)).toEqual(['Created folder People']);
    expect(result.nav).toBe('#/notes/f/people-notes');
  });

  it('gives a clashing dir the first free number and keeps it on rename', () => {
    // A sibling called "Old work" still sits in the dir "work".
    const base = workspace([folder('old', 'Old work', null, { dir: 'work' })]);
    const created = run(base, 'folder.create', {
      id: 'folder:w',
      tree: 'notes',
      title: 'Work',
    }).state;
    expect(recordById(created, 'folder:w')?.dir).toBe('work-2');
    const renamed = run(created, 'folder.rename', { id: 'folder:w', title: 'Jobs' }).state;
    expect(recordById(renamed, 'folder:w')).toMatchObject({ title: 'Jobs', dir: 'work-2' });
  });
});

describe('folder.rename', () => {
  it.each([
    ['a missing folder', 'folder:gone', 'X', { code: 'locked', message: 'Folder not found.' }],
    [
      'a locked folder with a role',
      'folder:notes-inbox',
      'X',
      { code: 'locked', message: 'Captures land here.' },
    ],
    [
      'a locked folder without a role',
      'folder:frozen',
      'X',
      { code: 'locked', message: 'This folder is locked.' },
    ],
    [
      'a folder bound to a project',
      'folder:bound',
      'X',
      {
        code: 'locked',
        message: 'Belongs to Garden. Rename the project instead.',
      },
    ],
    ['a sibling name', 'folder:acme', 'acme', null],
  ])('%s', (_, id, title, expected) => {
    const base = workspace([
      WORK,
      CLIENTS,
      ACME,
      folder('frozen', 'Frozen', null, { locked: true }),
      folder('bound', 'Garden', 'folder:notes-projects', { bind: 'project:garden' }),
      {
        id: 'project:garden',
        type: 'project',
        slug: 'garden',
        title: 'Garden',
        folder: 'folder:wiki-projects',
        tag: 'garden',
        status: 'Active',
      },
    ]);
    if (expected === null) {
      // Same name as itself, other case: renames without a clash.
      const { state: next, result } = run(base, 'folder.rename', { id, title });
      expect(recordById(next, id)?.title).toBe('acme');
      expect(result.toast?.text).toBe('Renamed to acme');
      expect(result.activity[0]?.text).toBe('Renamed folder Acme to acme');
      return;
    }
    expect(shapeOf(refusal(base, 'folder.rename', { id, title }))).toEqual(expected);
  });

  it('does nothing for the same title', () => {
    const { result } = run(state(), 'folder.rename', { id: 'folder:work', title: ' Work ' });
    expect(result.changes).toEqual([]);
  });
});

describe('folder.move', () => {
  it.each([
    [
      'into its own subfolder',
      'folder:work',
      'folder:acme',
      { code: 'locked', message: "A folder can't move into itself." },
    ],
    [
      'into itself',
      'folder:work',
      'folder:work',
      { code: 'locked', message: "A folder can't move into itself." },
    ],
    [
      'to its current parent',
      'folder:acme',
      'folder:clients',
      { code: 'invalid', message: 'Already here.' },
    ],
    [
      'to the top level',
      'folder:acme',
      null,
      { code: 'locked', message: 'Folders live inside Notes or Wiki.' },
    ],
    [
      'to a missing folder',
      'folder:acme',
      'folder:nowhere',
      { code: 'locked', message: 'Target folder not found.' },
    ],
    [
      'into the Wiki',
      'folder:acme',
      'folder:wiki-topics',
      { code: 'locked', message: 'Folders stay in Notes.' },
    ],
    [
      'a locked folder',
      'folder:notes-daily',
      'folder:work',
      { code: 'locked', message: 'Daily notes live here.' },
    ],
  ])('refuses a move %s', (_, id, parent, expected) => {
    expect(shapeOf(refusal(state(), 'folder.move', { id, parent }))).toEqual(expected);
  });

  it('refuses a move next to a folder of the same name', () => {
    const base = workspace([WORK, CLIENTS, ACME, folder('acme2', 'ACME', 'folder:work')]);
    expect(
      refusal(base, 'folder.move', { id: 'folder:acme2', parent: 'folder:clients' }).message,
    ).toBe('A folder called Acme exists here.');
  });

  it('moves a folder with a dir unique among its new siblings', () => {
    const base = workspace([
      WORK,
      CLIENTS,
      ACME,
      folder('acme-old', 'Acme old', 'folder:work', { dir: 'acme' }),
    ]);
    const { state: next, result } = run(base, 'folder.move', {
      id: 'folder:acme-old',
      parent: 'folder:clients',
    });
    expect(recordById(next, 'folder:acme-old')).toMatchObject({
      parent: 'folder:clients',
      dir: 'acme-2',
    });
    expect(result.toast?.text).toBe('Moved Acme old to Clients');
    expect(result.activity[0]?.text).toBe('Moved folder Acme old to Clients');
  });
});

describe('folder.delete', () => {
  it('files the notes of a top-level folder into the Inbox and names the plan', () => {
    const base = workspace([
      WORK,
      note('a', 'A', 'folder:work'),
      note('b', 'B', 'folder:work'),
      note('c', 'C', 'folder:work'),
    ]);
    const { state: next, result } = run(base, 'folder.delete', { id: 'folder:work' });
    expect(recordById(next, 'folder:work')).toBeUndefined();
    for (const id of ['note:a', 'note:b', 'note:c']) {
      expect(recordById(next, id)?.body).toEqual({ folder: 'folder:notes-inbox' });
      // Filing is not an edit of the note.
      expect(recordById(next, id)?.updated).toBe('2026-10-01T09:00:00');
    }
    expect(result.activity[0]?.text).toBe('Delete Work. Its 3 notes move to Notes › Inbox.');
    expect(result.toast).toEqual({ text: 'Deleted folder Work', undo: true, name: 'Work' });
    expect(result.nav).toBe('#/notes');
  });

  it('moves subfolders up and pages to the parent, each subfolder with a free dir', () => {
    const base = workspace([
      WORK,
      CLIENTS,
      ACME,
      folder('acme-twin', 'Acme twin', 'folder:work', { dir: 'acme' }),
      note('n', 'N', 'folder:clients'),
    ]);
    const { state: next, result } = run(base, 'folder.delete', { id: 'folder:clients' });
    expect(recordById(next, 'folder:acme')).toMatchObject({ parent: 'folder:work', dir: 'acme-2' });
    expect(recordById(next, 'note:n')?.body).toEqual({ folder: 'folder:work' });
    expect(result.activity[0]?.text).toBe('Delete Clients. Its 1 note and 1 folder move to Work.');
    expect(result.nav).toBe('#/notes/f/work');
  });

  it('logs an empty folder plainly', () => {
    const { result } = run(state(), 'folder.delete', { id: 'folder:acme' });
    expect(result.activity[0]?.text).toBe('Deleted folder Acme');
  });

  it.each([
    ['a locked folder', 'folder:notes-inbox', 'Captures land here.'],
    ['a missing folder', 'folder:gone', 'Folder not found.'],
  ])('refuses %s and changes nothing', (_, id, message) => {
    const error = refusal(state(), 'folder.delete', { id });
    expect(shapeOf(error)).toEqual({ code: 'locked', message });
  });
});
