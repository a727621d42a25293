import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { PaneStore, PERSIST_DELAY_MS } from './pane-store.svelte';
import {
  chosenSize,
  keyedSize,
  readSavedPanes,
  splitterRange,
  wantSize,
  type PaneKey,
  type SavedPanes,
} from './panes';

describe('releasing a drag', () => {
  const released = (pane: PaneKey, at: number, collapsedBefore = false): SavedPanes => {
    const store = new PaneStore({
      width: () => 1512,
      read: () => (collapsedBefore ? { [pane]: { size: 240, collapsed: true } } : {}),
      write: () => {},
    });
    store.begin(pane, store.chosen(pane));
    store.drag(pane, at);
    store.end();
    store.dispose();
    return store.saved;
  };

  it.each<[string, PaneKey, number, boolean, SavedPanes]>([
    [
      'todosNav at 130 collapses',
      'todosNav',
      130,
      false,
      { todosNav: { size: 240, collapsed: true } },
    ],
    ['todosNav at 150 becomes its minimum', 'todosNav', 150, false, { todosNav: { size: 200 } }],
    [
      'todosNav at 139.6 collapses',
      'todosNav',
      139.6,
      false,
      { todosNav: { size: 240, collapsed: true } },
    ],
    ['todosNav at 140 is not below the snap', 'todosNav', 140, false, { todosNav: { size: 200 } }],
    [
      'collapsed todosNav at 140 stays collapsed',
      'todosNav',
      140,
      true,
      { todosNav: { size: 240, collapsed: true } },
    ],
    [
      'collapsed todosNav at 400 expands to 360',
      'todosNav',
      400,
      true,
      { todosNav: { size: 360 } },
    ],
    [
      'collapsed todosNav at 141 expands to its minimum',
      'todosNav',
      141,
      true,
      { todosNav: { size: 200 } },
    ],
    ['tree at 300.4 is rounded', 'tree', 300.4, false, { tree: { size: 300 } }],
    ['tree above its maximum', 'tree', 900, false, { tree: { size: 420 } }],
    ['sheet has no snap and stops at its minimum', 'sheet', 20, false, { sheet: { size: 380 } }],
    ['sheet above its maximum', 'sheet', 2000, false, { sheet: { size: 720 } }],
    [
      'todoLane below its snap of 200',
      'todoLane',
      199,
      false,
      { todoLane: { size: 320, collapsed: true } },
    ],
    ['todoLane has no pixel maximum', 'todoLane', 1100, false, { todoLane: { size: 1100 } }],
    [
      'terminal is stored as a fraction of the width',
      'terminal',
      756,
      false,
      { terminal: { size: 0.5 } },
    ],
  ])('%s', (_name, pane, at, collapsedBefore, expected) => {
    expect(released(pane, at, collapsedBefore)).toEqual(expected);
  });

  it('changes nothing when the pointer did not move', () => {
    const store = new PaneStore({ width: () => 1000, read: () => ({}), write: () => {} });
    store.begin('tree', 280);
    store.end();
    expect(store.saved).toEqual({});
  });

  it('closes the sidebar instead of collapsing the tree, leaving its width', () => {
    const closeSidebar = vi.fn();
    const store = new PaneStore({
      width: () => 1000,
      read: () => ({ tree: { size: 310 } }),
      write: () => {},
    });
    store.interceptCollapse('tree', closeSidebar);
    store.begin('tree', 310);
    store.drag('tree', 120);
    expect(store.snapping('tree')).toBe(true);
    store.end();
    expect(closeSidebar).toHaveBeenCalledOnce();
    expect(store.saved).toEqual({ tree: { size: 310 } });
    expect(store.want('tree')).toBe(310);
  });
});

describe('sizes the layout uses', () => {
  it.each<[string, PaneKey, SavedPanes, number]>([
    ['the default', 'tree', {}, 280],
    ['the saved size', 'tree', { tree: { size: 333 } }, 333],
    [
      'the terminal fraction of the width, rounded',
      'terminal',
      { terminal: { size: 0.3333 } },
      400,
    ],
    ['the terminal default in pixels', 'terminal', {}, 460],
  ])('chosen: %s', (_name, pane, saved, expected) => {
    expect(chosenSize(pane, saved, 1200)).toBe(expected);
  });

  it.each<[string, PaneKey, SavedPanes, Parameters<typeof wantSize>[2], number | null]>([
    ['collapsed is hidden', 'tree', { tree: { size: 300, collapsed: true } }, null, null],
    ['a drag shows its size', 'tree', {}, { key: 'tree', px: 350, from: false, moved: true }, 350],
    [
      'a drag below the minimum shows the minimum',
      'tree',
      {},
      { key: 'tree', px: 150, from: false, moved: true },
      200,
    ],
    [
      'a drag from collapsed at the snap stays hidden',
      'todosNav',
      {},
      { key: 'todosNav', px: 140, from: true, moved: true },
      null,
    ],
    [
      'a drag from collapsed past the snap shows',
      'todosNav',
      {},
      { key: 'todosNav', px: 141, from: true, moved: true },
      200,
    ],
    [
      'a drag of another pane changes nothing',
      'tree',
      { tree: { size: 250 } },
      { key: 'sheet', px: 500, from: false, moved: true },
      250,
    ],
  ])('want: %s', (_name, pane, saved, live, expected) => {
    expect(wantSize(pane, saved, live, 1200)).toBe(expected);
  });

  it('snaps only drags that did not start collapsed', () => {
    const store = new PaneStore({ width: () => 1000, read: () => ({}), write: () => {} });
    store.begin('todosNav', 240);
    store.drag('todosNav', 139);
    expect(store.snapping('todosNav')).toBe(true);
    store.drag('todosNav', 140);
    expect(store.snapping('todosNav')).toBe(false);
    store.end();
    store.setCollapsed('todosNav', true);
    store.begin('todosNav', 240);
    store.drag('todosNav', 100);
    expect(store.snapping('todosNav')).toBe(false);
    store.dispose();
  });

  it.each<[PaneKey, number, readonly [number, number]]>([
    ['tree', 280, [200, 420]],
    ['tree', 500, [200, 500]],
    ['sheet', 480, [380, 720]],
    ['todoLane', 320, [260, 320]],
    ['terminal', 600, [320, 600]],
  ])('the %s splitter at %i ranges over %j', (pane, size, range) => {
    expect(splitterRange(pane, size)).toEqual(range);
  });
});

describe('splitter keys', () => {
  it.each<[string, boolean, 'start' | 'end', number | null]>([
    ['ArrowRight', false, 'end', 296],
    ['ArrowLeft', false, 'end', 264],
    ['ArrowRight', true, 'end', 344],
    ['ArrowLeft', true, 'end', 216],
    ['ArrowLeft', false, 'start', 296],
    ['ArrowRight', true, 'start', 216],
    ['Home', false, 'end', 200],
    ['End', false, 'end', 420],
    ['Enter', false, 'end', null],
  ])('%s (shift %s, edge %s) from 280 → %s', (key, shift, edge, expected) => {
    expect(keyedSize(key, shift, edge, 280, [200, 420])).toBe(expected);
  });

  it('clamps to the range', () => {
    expect(keyedSize('ArrowLeft', true, 'end', 220, [200, 420])).toBe(200);
    expect(keyedSize('ArrowRight', true, 'end', 400, [200, 420])).toBe(420);
  });
});

describe('reading the stored sizes', () => {
  it.each<[string, unknown, SavedPanes]>([
    ['nothing', undefined, {}],
    ['a list', [1, 2], {}],
    ['text', 'tree=300', {}],
    [
      'good and bad entries',
      {
        tree: { size: 300 },
        sheet: { size: 'wide' },
        money: { size: 3 },
        todosNav: { size: 200, collapsed: true },
      },
      { tree: { size: 300 }, todosNav: { size: 200, collapsed: true } },
    ],
    ['a non-positive size', { tree: { size: 0 } }, {}],
  ])('%s', (_name, value, expected) => expect(readSavedPanes(value)).toEqual(expected));
});

describe('storing', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it('writes once, 300 ms after the last change', () => {
    const write = vi.fn();
    const store = new PaneStore({ width: () => 1000, read: () => ({}), write });
    store.set('tree', 300);
    vi.advanceTimersByTime(PERSIST_DELAY_MS - 1);
    store.set('tree', 310);
    vi.advanceTimersByTime(PERSIST_DELAY_MS - 1);
    expect(write).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    expect(write).toHaveBeenCalledOnce();
    expect(write).toHaveBeenCalledWith({ tree: { size: 310 } });
  });

  it('writes collapsing, expanding and resetting at once, as a copy', () => {
    const written: unknown[] = [];
    const store = new PaneStore({
      width: () => 1000,
      read: () => ({ tree: { size: 300 } }),
      write: (value) => void written.push(value),
    });
    store.setCollapsed('tree', true);
    store.setCollapsed('tree', false);
    store.reset('tree');
    expect(written).toEqual([
      { tree: { size: 300, collapsed: true } },
      { tree: { size: 300 } },
      {},
    ]);
    expect(written[0]).not.toBe(store.saved);
    expect(store.anim).toBe(true);
    vi.advanceTimersByTime(220);
    expect(store.anim).toBe(false);
  });

  it('ignores failed writes', async () => {
    const store = new PaneStore({
      width: () => 1000,
      read: () => ({}),
      write: () => Promise.reject(new Error('disk full')),
    });
    store.set('tree', 300, true);
    await vi.runAllTimersAsync();
    expect(store.saved).toEqual({ tree: { size: 300 } });
  });

  it('stores on flush only when the sizes differ from the preference', async () => {
    let stored: unknown = { tree: { size: 300 } };
    const write = vi.fn((value: SavedPanes) => {
      stored = value;
    });
    const store = new PaneStore({ width: () => 1000, read: () => stored, write });
    await store.storeIfChanged();
    expect(write).not.toHaveBeenCalled();
    store.set('tree', 320);
    await store.storeIfChanged();
    expect(write).toHaveBeenCalledOnce();
    vi.advanceTimersByTime(PERSIST_DELAY_MS);
    expect(write).toHaveBeenCalledOnce();
  });
});

describe('a pane confined by the page beside it', () => {
  const confined = (): PaneStore => {
    const store = new PaneStore({
      width: () => 1400,
      read: () => ({ todoLane: { size: 600 } }),
      write: () => {},
    });
    store.confine('todoLane', 380, [260, 380]);
    return store;
  };

  it('reports the size on screen and the page range to its splitter', () => {
    const store = confined();
    expect(store.size('todoLane')).toBe(380);
    expect(store.rangeOf('todoLane')).toEqual([260, 380]);
    expect(keyedSize('End', false, 'end', 300, store.rangeOf('todoLane'))).toBe(380);
  });

  it.each<[string, number, SavedPanes]>([
    ['a drag past the page range stops at its end', 900, { todoLane: { size: 380 } }],
    ['a drag below the snap still collapses', 150, { todoLane: { size: 600, collapsed: true } }],
  ])('%s', (_, at, expected) => {
    const store = confined();
    store.begin('todoLane', store.size('todoLane'));
    store.drag('todoLane', at);
    store.end();
    store.dispose();
    expect(store.saved).toEqual(expected);
  });

  it('gives the chosen size and the table range back when released', () => {
    const store = confined();
    store.release('todoLane');
    expect(store.size('todoLane')).toBe(600);
    expect(store.rangeOf('todoLane')).toEqual([260, 600]);
  });
});
