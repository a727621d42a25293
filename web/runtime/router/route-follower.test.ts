import { describe, expect, it, vi } from 'vitest';
import { RouteFollower, redirectHomeAtStart, type Navigator } from './route-follower';
import { parseLocation } from './routes';
import type { GoOptions } from './router.svelte';

const at = (hash: string) => parseLocation(hash, { today: '2026-03-05', phone: false });

function navigator(hash: string) {
  const calls: Array<[string, GoOptions | undefined]> = [];
  const nav: Navigator & { calls: typeof calls } = {
    hash,
    calls,
    go(target, options) {
      calls.push([target, options]);
    },
  };
  return nav;
}

describe('redirecting home at start', () => {
  it.each([
    ['#/inbox', true],
    ['#/', true],
    ['#', true],
    ['#/todos', false],
    ['#/inbox?x=1', false],
  ])('%s → replaced: %s', (hash, replaced) => {
    const nav = navigator(hash);
    redirectHomeAtStart(nav);
    expect(nav.calls).toEqual(replaced ? [['#/notes', { replace: true }]] : []);
  });
});

describe('following routes', () => {
  it('replaces redirects and the inbox page in place', () => {
    const nav = navigator('#/todos/');
    const follower = new RouteFollower(nav, vi.fn(), at('#/todos/'));
    follower.follow(at('#/todos/'));
    follower.follow(at('#/inbox'));
    expect(nav.calls).toEqual([
      ['#/todos', { replace: true }],
      ['#/notes', { replace: true }],
    ]);
  });

  it('opens settings over the last page or record and puts its hash back', () => {
    const nav = navigator('#/todos');
    const openSettings = vi.fn();
    const follower = new RouteFollower(nav, openSettings, at('#/todos'));
    follower.follow(at('#/todos/today'));
    follower.follow(at('#/people/ana'));
    follower.follow(at('#/money/x'));
    follower.follow(at('#/settings?tab=backup'));
    expect(nav.calls).toEqual([['#/people/ana', { replace: true }]]);
    expect(openSettings).toHaveBeenCalledWith(
      expect.objectContaining({ hash: '#/settings?tab=backup' }),
    );
  });

  it('returns to the home hash when the document starts on settings', () => {
    const nav = navigator('#/settings');
    const follower = new RouteFollower(nav, vi.fn(), at('#/settings'));
    follower.follow(at('#/settings'));
    expect(nav.calls).toEqual([['#/notes', { replace: true }]]);
  });
});
