import { describe, expect, it } from 'vitest';
import type { StoredRecord } from '../../records/index';
import { workspace } from '../../records/ops/testing/test-kit';
import { folder, note, page } from '../testing/records';
import { NAME_COMPUTED, RECORD_NOT_FOUND, renameCall } from './rename-call';

const STAMP = { aliases: [], archived: null, created: '2026-10-01T09:00:00' };
const item = (key: string, facets: Record<string, unknown>): StoredRecord => ({
  ...STAMP,
  id: `item:${key}`,
  type: 'item',
  slug: key,
  title: key,
  ...facets,
});
const slot = { start: '2026-10-20T09:00:00', end: '2026-10-20T10:00:00' };

const state = workspace([
  folder('mine', 'Mine', null),
  note('plan', 'Plan', 'folder:notes-ideas'),
  page('person', 'ana', 'Ana', 'folder:wiki-people'),
  item('call', { task: { status: 'todo' } }),
  item('review', { time: { ...slot, source: 'orbo' } }),
  item('import', { time: { ...slot, source: 'ics' } }),
  item('bare', {}),
  item('both', { task: { status: 'todo' }, body: { folder: 'folder:notes-inbox' } }),
]);

describe('renaming a record from its title', () => {
  it.each<[string, string, unknown]>([
    ['a folder', 'folder:mine', { op: 'folder.rename', args: { id: 'folder:mine', title: 'New' } }],
    ['a note', 'note:plan', { op: 'page.rename', args: { id: 'note:plan', title: 'New' } }],
    ['a person', 'person:ana', { op: 'page.rename', args: { id: 'person:ana', title: 'New' } }],
    ['a todo', 'item:call', { op: 'todo.edit', args: { id: 'item:call', text: 'New' } }],
    [
      'a todo with a note',
      'item:both',
      { op: 'page.rename', args: { id: 'item:both', title: 'New' } },
    ],
    [
      'an event made here',
      'item:review',
      { op: 'item.rename', args: { id: 'item:review', title: 'New' } },
    ],
    ['an event from elsewhere', 'item:import', { refusal: NAME_COMPUTED }],
    ['a plain item', 'item:bare', { refusal: NAME_COMPUTED }],
    ['a missing record', 'note:gone', { refusal: RECORD_NOT_FOUND }],
  ])('%s', (_, id, call) => {
    expect(renameCall(state, id, 'New')).toEqual(call);
  });
});
