// @vitest-environment jsdom
import { flushSync } from 'svelte';
import { afterEach, describe, expect, it, vi } from 'vitest';
import {
  connectChromeNavigation,
  TITLEBAR_GLOBAL,
  TITLEBAR_READY_EVENT,
  type NavigationRecord,
} from './chrome-navigation.svelte';
import { followRoutes } from './follow-routes.svelte';
import { Router } from './router.svelte';

const stops: Array<() => void> = [];

afterEach(() => {
  while (stops.length) stops.pop()?.();
  Reflect.deleteProperty(window, TITLEBAR_GLOBAL);
});

function installChrome(): NavigationRecord[] {
  const sent: NavigationRecord[] = [];
  Reflect.set(window, TITLEBAR_GLOBAL, {
    setNavigation: (record: NavigationRecord) => sent.push(record),
  });
  return sent;
}

function startedRouter(hash: string): Router {
  history.replaceState(null, '', hash);
  const router = new Router(window, () => undefined);
  stops.push(router.start());
  return router;
}

const flags = (record: NavigationRecord | undefined) => [record?.canBack, record?.canForward];

describe('the chrome navigation buttons', () => {
  it('are fed on connect, on every change and with both off on disconnect', () => {
    const sent = installChrome();
    const router = startedRouter('#/todos');
    const disconnect = connectChromeNavigation(router, window);
    expect(flags(sent.at(-1))).toEqual([false, false]);

    router.go('#/notes');
    flushSync();
    expect(flags(sent.at(-1))).toEqual([true, false]);
    const back = vi.spyOn(router, 'back');
    sent.at(-1)?.back();
    expect(back).toHaveBeenCalledOnce();

    const count = sent.length;
    router.go('#/notes/f/abc');
    flushSync();
    expect(sent.length).toBe(count);

    disconnect();
    expect(flags(sent.at(-1))).toEqual([false, false]);
    sent.at(-1)?.back();
    expect(back).toHaveBeenCalledOnce();
    router.go('#/todos');
    flushSync();
    expect(flags(sent.at(-1))).toEqual([false, false]);
  });

  it('reach a chrome that mounts later through its ready event', () => {
    const router = startedRouter('#/todos');
    router.go('#/notes');
    stops.push(connectChromeNavigation(router, window));
    const sent = installChrome();
    window.dispatchEvent(new Event(TITLEBAR_READY_EVENT));
    expect(flags(sent.at(-1))).toEqual([true, false]);
  });

  it('survive a chrome that throws', () => {
    Reflect.set(window, TITLEBAR_GLOBAL, {
      setNavigation: () => {
        throw new Error('gone');
      },
    });
    const router = startedRouter('#/todos');
    expect(() => stops.push(connectChromeNavigation(router, window))).not.toThrow();
  });
});

describe('following routes', () => {
  it('replaces redirects and opens settings over the last page', () => {
    const router = startedRouter('#/todos');
    const openSettings = vi.fn();
    const { stop } = followRoutes(router, openSettings);
    stops.push(stop);

    router.go('#/todos/all?x=1');
    flushSync();
    expect(router.hash).toBe('#/todos?x=1');
    expect(location.hash).toBe('#/todos?x=1');
    const index = router.index;

    router.go('#/settings');
    flushSync();
    expect(openSettings).toHaveBeenCalledOnce();
    expect(router.hash).toBe('#/todos?x=1');
    expect(router.index).toBe(index + 1);
  });
});
