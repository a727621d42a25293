// @vitest-environment jsdom
// The browser build of Svelte: effects do not run in the server build that Node would load.
import { flushSync } from 'svelte';
import { describe, expect, it } from 'vitest';
import { whileOpen } from './while-open.svelte';

describe('whileOpen', () => {
  it('starts on each opening and stops on each closing and at the end', () => {
    let open = $state(false);
    const events: string[] = [];
    let serial = 0;
    const stop = whileOpen(
      () => open,
      () => {
        serial += 1;
        const life = serial;
        events.push(`start ${life}`);
        return () => events.push(`stop ${life}`);
      },
    );
    flushSync();
    expect(events).toEqual([]);
    open = true;
    flushSync();
    open = false;
    flushSync();
    open = true;
    flushSync();
    stop();
    expect(events).toEqual(['start 1', 'stop 1', 'start 2', 'stop 2']);
  });
});
