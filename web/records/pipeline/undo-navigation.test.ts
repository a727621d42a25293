import { describe, expect, it } from 'vitest';
import type { Change, StoredRecord } from '../model/record';
import type { TransactionResult } from '../ops/types';
import { buildState } from '../state/state';
import { folder, note, person, place, todo } from '../testing/fixtures';
import { baselineRecords } from '../types/baseline';
import { parentRoute } from './parent-route';
import { routeAfterUndo } from './undo-navigation';

const base = baselineRecords();
const state = (...records: StoredRecord[]) => buildState([...base, ...records]);

describe('parentRoute', () => {
  const empty = state(place('home', 'Home'));
  it.each([
    [
      'a folder with its parent',
      folder('sub', { parent: 'folder:notes-ideas' }),
      '#/notes/f/notes-ideas',
    ],
    [
      'a wiki folder without parent',
      folder('w', { tree: 'wiki', parent: 'folder:gone' }),
      '#/wiki',
    ],
    ['a notes folder without parent', folder('n'), '#/notes'],
    [
      'a note in an existing folder',
      note('a', 'A', { body: { folder: 'folder:notes-ideas' } }),
      '#/notes/f/notes-ideas',
    ],
    ['a note whose folder is gone', note('a', 'A', { body: { folder: 'folder:gone' } }), '#/notes'],
    ['a person whose folder is gone', person('ana', 'Ana', { folder: 'folder:gone' }), '#/people'],
    ['a todo', todo('t', 'T'), '#/todos'],
    [
      'an event',
      { ...todo('e', 'E'), task: undefined, time: { start: '2026-11-02T10:00' } } as StoredRecord,
      '#/calendar',
    ],
    ['an invoice', { id: 'invoice:1', type: 'invoice', slug: '1' }, '#/invoices'],
    [
      'a bill of an existing place',
      { id: 'bill:1', type: 'bill', slug: '1', place: 'place:home' },
      '#/places/home',
    ],
    [
      'a stay whose place is gone',
      { id: 'stay:1', type: 'stay', slug: '1', place: 'place:gone' },
      '#/inbox',
    ],
    [
      'a project whose folder is gone',
      { id: 'project:x', type: 'project', slug: 'x', folder: 'folder:gone' },
      '#/wiki',
    ],
    ['anything else', { id: 'mark:1', type: 'mark', slug: '1' }, '#/inbox'],
  ])('%s', (_name, record, expected) => {
    expect(parentRoute(record as StoredRecord, empty)).toBe(expected);
  });
});

function journaled(changes: Change[], nav?: string): TransactionResult {
  return {
    txId: 'tx-nav-000001',
    op: 'x',
    actor: { who: 'tamsel' },
    at: '2026-11-02T10:00:00',
    changes,
    undoable: true,
    activity: [],
    ...(nav ? { nav } : {}),
  };
}

describe('routeAfterUndo', () => {
  const memo = note('m1', 'Memo', { slug: 'memo' });
  const task = todo('t1', 'Call');

  it('opens a page-like record that the undo brought back', () => {
    const tx = journaled([{ kind: 'rec', id: memo.id, before: memo, after: null }], '#/notes');
    expect(routeAfterUndo(tx, state(), state(memo), '#/notes')).toBe('#/notes/memo');
  });

  it('leaves the page of a record the undo removed for its parent', () => {
    const tx = journaled([{ kind: 'rec', id: task.id, before: null, after: task }], '#/todos/t1');
    expect(routeAfterUndo(tx, state(task), state(), '#/todos/t1?sheet=a')).toBe('#/todos');
  });

  it('elsewhere, opens the journaled route unless it is the removed record’s own', () => {
    const own = journaled([{ kind: 'rec', id: task.id, before: null, after: task }], '#/todos/t1');
    expect(routeAfterUndo(own, state(task), state(), '#/inbox')).toBeNull();
    const other = journaled(
      [{ kind: 'rec', id: task.id, before: null, after: task }],
      '#/calendar',
    );
    expect(routeAfterUndo(other, state(task), state(), '#/inbox')).toBe('#/calendar');
  });

  it('opens the journaled route when nothing was created, and stays without one', () => {
    const renamed = { ...task, title: 'Call back' };
    const change: Change = { kind: 'rec', id: task.id, before: task, after: renamed };
    expect(
      routeAfterUndo(journaled([change], '#/todos'), state(renamed), state(task), '#/inbox'),
    ).toBe('#/todos');
    expect(routeAfterUndo(journaled([change]), state(renamed), state(task), '#/inbox')).toBeNull();
    expect(routeAfterUndo(undefined, state(), state(), '#/inbox')).toBeNull();
  });
});
