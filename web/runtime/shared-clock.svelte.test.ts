// @vitest-environment jsdom
// The browser build of Svelte: effects do not run in the server build that Node would load.
import { flushSync } from 'svelte';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { CLOCK_REFRESH_MS, CLOCK_START, SharedClock } from './shared-clock.svelte';
import { systemClock } from '../records/index';

describe('SharedClock', () => {
  beforeEach(() => {
    vi.useFakeTimers();
    // 23:59:50 on 31 March in Ljubljana (summer time).
    vi.setSystemTime(new Date('2026-03-31T21:59:50Z'));
  });
  afterEach(() => vi.useRealTimers());

  it('shows the start value until it is started', () => {
    const clock = new SharedClock(systemClock);
    expect(clock.now).toBe(CLOCK_START);
    expect(clock.today).toBe('2026-01-01');
    expect(clock.running).toBe(false);
  });

  it('reads the zone clock at once and every 15 seconds, across midnight', () => {
    const clock = new SharedClock(systemClock);
    clock.start();
    expect(clock.now).toBe('2026-03-31T23:59:50');
    expect(clock.today).toBe('2026-03-31');

    vi.advanceTimersByTime(CLOCK_REFRESH_MS - 1);
    expect(clock.now).toBe('2026-03-31T23:59:50');
    vi.advanceTimersByTime(1);
    expect(clock.now).toBe('2026-04-01T00:00:05');
    expect(clock.today).toBe('2026-04-01');
    clock.stop();
  });

  it('keeps one timer when started twice and stops refreshing when stopped', () => {
    const clock = new SharedClock(systemClock);
    clock.start();
    clock.start();
    expect(vi.getTimerCount()).toBe(1);

    clock.stop();
    expect(clock.running).toBe(false);
    expect(vi.getTimerCount()).toBe(0);
    vi.advanceTimersByTime(CLOCK_REFRESH_MS * 2);
    expect(clock.now).toBe('2026-03-31T23:59:50');
  });

  it('lets what shows today follow the clock', () => {
    const clock = new SharedClock(systemClock);
    const days: string[] = [];
    const stop = $effect.root(() => {
      $effect(() => {
        days.push(clock.today);
      });
    });
    flushSync();
    clock.start();
    flushSync();
    vi.advanceTimersByTime(CLOCK_REFRESH_MS);
    flushSync();
    clock.stop();
    stop();
    expect(days).toEqual([CLOCK_START.slice(0, 10), '2026-03-31', '2026-04-01']);
  });
});
