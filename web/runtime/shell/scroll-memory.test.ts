// @vitest-environment jsdom
import { describe, expect, it } from 'vitest';
import { readOffsets, REMEMBERED_ENTRIES, restoreOffsets, ScrollMemory } from './scroll-memory';

describe('scroll memory', () => {
  it('gives an entry back where it was left, and nothing for a new one', () => {
    const memory = new ScrollMemory();
    expect(memory.arrive(1, '#/notes/f/ideas')).toBeUndefined();
    memory.leave({ main: 420, keyed: { sheet: 30 } });
    expect(memory.arrive(2, '#/notes/plan')).toBeUndefined();
    memory.leave({ main: 0, keyed: {} });
    expect(memory.arrive(1, '#/notes/f/ideas')).toEqual({ main: 420, keyed: { sheet: 30 } });
    // The same place in history under another address is another page.
    expect(memory.arrive(2, '#/notes/other')).toBeUndefined();
  });

  it(`keeps only the last ${REMEMBERED_ENTRIES} entries`, () => {
    const memory = new ScrollMemory();
    for (let index = 0; index <= REMEMBERED_ENTRIES; index += 1) {
      memory.arrive(index, `#/p/${index}`);
      memory.leave({ main: index + 1, keyed: {} });
    }
    expect(memory.arrive(0, '#/p/0')).toBeUndefined();
    expect(memory.arrive(1, '#/p/1')).toEqual({ main: 2, keyed: {} });
  });
});

// jsdom does no layout: each element is given how far it can scroll.
function scroller(limit: { value: number }, key?: string): HTMLElement {
  const element = document.createElement('div');
  if (key) element.dataset['scrollKey'] = key;
  let top = 0;
  Object.defineProperty(element, 'scrollTop', {
    get: () => top,
    set: (value: number) => {
      top = Math.max(0, Math.min(value, limit.value));
    },
  });
  return element;
}

describe('restoring offsets', () => {
  it('reads the surface and the scrolled keyed panes', () => {
    const frame = document.createElement('div');
    const main = scroller({ value: 1000 });
    const sheet = scroller({ value: 1000 }, 'sheet');
    const still = scroller({ value: 1000 }, 'list');
    frame.append(main, sheet, still);
    main.scrollTop = 300;
    sheet.scrollTop = 40;
    expect(readOffsets(main, frame)).toEqual({ main: 300, keyed: { sheet: 40 } });
  });

  it('tries each frame until the page is tall enough, then stops', () => {
    const frame = document.createElement('div');
    const height = { value: 100 };
    const main = scroller(height);
    frame.append(main);
    const queued: Array<() => void> = [];
    restoreOffsets(
      main,
      frame,
      { main: 500, keyed: {} },
      (run) => {
        queued.push(run);
        return () => undefined;
      },
      () => true,
    );
    expect(main.scrollTop).toBe(100);
    height.value = 2000;
    queued.shift()?.();
    expect(main.scrollTop).toBe(500);
    expect(queued).toEqual([]);
  });

  it('gives up after its frames, or when another navigation came', () => {
    const frame = document.createElement('div');
    const main = scroller({ value: 10 });
    frame.append(main);
    let runs = 0;
    let wanted = true;
    const queued: Array<() => void> = [];
    restoreOffsets(
      main,
      frame,
      { main: 500, keyed: {} },
      (run) => {
        runs += 1;
        queued.push(run);
        return () => undefined;
      },
      () => wanted,
      3,
    );
    queued.shift()?.();
    queued.shift()?.();
    expect(runs).toBe(2);
    expect(queued).toEqual([]);
    wanted = false;
    main.scrollTop = 0;
    restoreOffsets(
      main,
      frame,
      { main: 5, keyed: {} },
      () => () => undefined,
      () => wanted,
    );
    expect(main.scrollTop).toBe(0);
  });
});
