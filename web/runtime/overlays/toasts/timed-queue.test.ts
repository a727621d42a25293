import { describe, expect, it } from 'vitest';
import { ManualTimers } from '../testing/fake-timers';
import { TimedQueue } from './timed-queue';

function queue(minRemaining = 800) {
  const timers = new ManualTimers();
  const seen: number[][] = [];
  const q = new TimedQueue<{ id: number }>({ limit: 3, minRemaining }, timers, (items) =>
    seen.push(items.map((item) => item.id)),
  );
  const ids = (): number[] => q.items.map((item) => item.id);
  return { q, timers, ids, seen };
}

describe('timed queue', () => {
  it('keeps the newest three: a fourth drops the oldest at once', () => {
    const { q, ids } = queue();
    for (const id of [1, 2, 3, 4]) q.add({ id }, 6000);
    expect(ids()).toEqual([2, 3, 4]);
  });

  it('lets each message leave after its own lifetime', () => {
    const { q, timers, ids } = queue();
    q.add({ id: 1 }, 6000);
    timers.advance(1000);
    q.add({ id: 2 }, 2000);
    timers.advance(1999);
    expect(ids()).toEqual([1, 2]);
    timers.advance(1);
    expect(ids()).toEqual([1]);
    timers.advance(3000);
    expect(ids()).toEqual([]);
  });

  it.each([
    ['keeps what was left', 1000, 5000],
    ['keeps at least the minimum when nearly over', 5900, 800],
  ])('pausing %s', (_, before, left) => {
    const { q, timers, ids } = queue();
    q.add({ id: 1 }, 6000);
    timers.advance(before);
    q.pause(1);
    timers.advance(60_000);
    expect(ids()).toEqual([1]);
    q.resume(1);
    timers.advance(left - 1);
    expect(ids()).toEqual([1]);
    timers.advance(1);
    expect(ids()).toEqual([]);
  });

  it('ignores a second pause and a resume of a running message', () => {
    const { q, timers, ids } = queue(1500);
    q.add({ id: 1 }, 12_000);
    q.resume(1);
    timers.advance(2000);
    q.pause(1);
    timers.advance(5000);
    q.pause(1);
    q.resume(1);
    timers.advance(9999);
    expect(ids()).toEqual([1]);
    timers.advance(1);
    expect(ids()).toEqual([]);
  });

  it('stops the timer of a dismissed message', () => {
    const { q, timers, seen } = queue();
    q.add({ id: 1 }, 6000);
    q.dismiss(1);
    const changes = seen.length;
    timers.advance(10_000);
    expect(seen.length).toBe(changes);
  });
});
