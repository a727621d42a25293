import { describe, expect, it } from 'vitest';
import { PageRequests, type RequestTimers } from './page-requests.svelte';

/** Timers that fire only when told to. */
function manualTimers(): RequestTimers & { fire(): void } {
  let due: (() => void)[] = [];
  return {
    set: (run) => {
      due.push(run);
      return run;
    },
    clear: (handle) => {
      due = due.filter((run) => run !== handle);
    },
    fire: () => {
      const now = due;
      due = [];
      for (const run of now) run();
    },
  };
}

describe('requests to a record page', () => {
  it('runs on the page that answers it, once', async () => {
    const requests = new PageRequests(manualTimers());
    const asked = requests.ask('item:a', 'play', 3000);
    const ran: string[] = [];
    expect(requests.answer('item:b', 'play', () => ran.push('other page'))).toBe(false);
    expect(requests.answer('item:a', 'comment', () => ran.push('other action'))).toBe(false);
    expect(requests.answer('item:a', 'play', () => ran.push('played'))).toBe(true);
    expect(requests.answer('item:a', 'play', () => ran.push('again'))).toBe(false);
    expect(ran).toEqual(['played']);
    expect(requests.pending).toBeNull();
    await expect(asked).resolves.toBe('answered');
  });

  it('expires when no page answers in time, and a late page finds nothing', async () => {
    const timers = manualTimers();
    const requests = new PageRequests(timers);
    const asked = requests.ask('item:a', 'rename', 3000);
    timers.fire();
    await expect(asked).resolves.toBe('expired');
    expect(requests.answer('item:a', 'rename', () => undefined)).toBe(false);
  });

  it('gives way to a newer request, which alone can be answered', async () => {
    const timers = manualTimers();
    const requests = new PageRequests(timers);
    const first = requests.ask('item:a', 'play', 3000);
    const second = requests.ask('item:b', 'play', 3000);
    await expect(first).resolves.toBe('replaced');
    expect(requests.pending).toEqual(expect.objectContaining({ id: 'item:b', action: 'play' }));
    expect(requests.answer('item:a', 'play', () => undefined)).toBe(false);
    timers.fire();
    await expect(second).resolves.toBe('expired');
  });
});
