// @vitest-environment jsdom
// The browser build of Svelte: effects do not run in the server build that Node would load.
import { flushSync } from 'svelte';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { FrameBudget } from './frame-budget.svelte';

describe('a list put into the page a batch per frame', () => {
  beforeEach(() => vi.useFakeTimers({ toFake: ['requestAnimationFrame', 'cancelAnimationFrame'] }));
  afterEach(() => vi.useRealTimers());

  it('starts with a screenful and grows each frame until it covers the list, then stops asking for frames', () => {
    let total = $state(10);
    const counts: number[] = [];
    const stop = $effect.root(() => {
      const budget = new FrameBudget(2, 3, () => total);
      $effect(() => void counts.push(budget.count));
    });
    flushSync();
    for (let frame = 0; frame < 6; frame++) {
      vi.advanceTimersToNextFrame();
      flushSync();
    }
    expect(counts).toEqual([2, 5, 8, 11]);
    expect(vi.getTimerCount()).toBe(0);

    // A longer list later grows it again.
    total = 15;
    flushSync();
    for (let frame = 0; frame < 3; frame++) {
      vi.advanceTimersToNextFrame();
      flushSync();
    }
    expect(counts.slice(4)).toEqual([14, 17]);
    stop();
  });
});
