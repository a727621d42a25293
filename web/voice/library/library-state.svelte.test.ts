import { describe, expect, it } from 'vitest';
import { baselineRecords, buildState, OpError, type TransactionResult } from '../../records/index';
import { LibraryBookmarks } from './library-bookmarks.svelte';
import { LibraryState, NOTES_ROUTE, type LibraryPorts } from './library-state.svelte';
import { recording } from './testing/recordings';

const STATE = buildState(
  [...baselineRecords(), recording('a', 'A'), recording('b', 'B'), recording('c', 'C')],
  [],
  1,
);

function library(
  options: { live?: string; refuse?: string; answer?: boolean; open?: string } = {},
) {
  const calls: string[] = [];
  const ports: LibraryPorts = {
    state: () => STATE,
    recent: () => [],
    bookmarks: new LibraryBookmarks({
      read: () => [],
      flush: async () => {},
      dispatch: async () => null,
    }),
    seeded: new Set(),
    liveId: () => options.live ?? null,
    flush: async () => void calls.push('flush'),
    dispatch: async (op, args, { onError }) => {
      calls.push(`${op} ${(args['ids'] as string[]).join(',')}`);
      if (options.refuse) {
        onError(new OpError('invalid', options.refuse));
        return null;
      }
      return {} as TransactionResult;
    },
    confirm: async (request) => {
      calls.push(`ask ${request.title}`);
      return { ok: options.answer ?? true };
    },
    openRoute: () => options.open ?? '#/notes',
    routeOf: (id) => `#/notes/${id.slice(5)}`,
    go: (route) => void calls.push(`go ${route}`),
  };
  return { state: new LibraryState(ports), calls };
}

describe('running a selection action', () => {
  it('trashes the selection, clears it and leaves the page of a trashed recording', async () => {
    const { state, calls } = library({ open: '#/notes/a' });
    state.toggle('item:a');
    state.toggle('item:b');
    expect(await state.run('trash')).toBe(true);
    expect(calls).toEqual(['flush', 'voice.selection.trash item:a,item:b', `go ${NOTES_ROUTE}`]);
    expect(state.selectedIds).toEqual([]);
  });

  it('does nothing while the live recording is selected', async () => {
    const { state, calls } = library({ live: 'item:a' });
    state.selectAll();
    expect(await state.run('archive')).toBe(false);
    expect(calls).toEqual([]);
  });

  it('asks before purging and stops when declined', async () => {
    const { state, calls } = library({ answer: false });
    state.selectOnly('item:c');
    expect(await state.run('purge')).toBe(false);
    expect(calls).toEqual(['flush', 'ask Delete 1 selected recording?']);
    expect(state.selectedIds).toEqual(['item:c']);
  });

  it('keeps a refusal under the bar and the selection for a retry', async () => {
    const { state } = library({ refuse: 'Select between 1 and 1000 recordings' });
    state.selectAll();
    expect(await state.run('move', undefined, 'folder:x')).toBe(false);
    expect(state.error).toBe('Select between 1 and 1000 recordings');
    expect(state.selectedIds).toHaveLength(3);
  });

  it('starts a new view with no selection and no search', () => {
    const { state } = library();
    state.selectAll();
    state.search = 'a';
    state.setView('archive');
    expect([state.selectedIds, state.search]).toEqual([[], '']);
  });
});
