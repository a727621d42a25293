// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { HISTORY_MARK, Router } from './router.svelte';
import { normaliseHash } from './routes';

// jsdom keeps one history per test file, so each test starts from a fresh entry of its own.

let stop: () => void = () => undefined;

const mark = (): unknown => (history.state as Record<string, unknown> | null)?.[HISTORY_MARK];

/** Resolves after the window's next history-pop event has been handled. */
function popped(): Promise<void> {
  return new Promise((resolve) =>
    window.addEventListener('popstate', () => setTimeout(resolve, 0), { once: true }),
  );
}

function hashChanged(): Promise<void> {
  return new Promise((resolve) =>
    window.addEventListener('hashchange', () => setTimeout(resolve, 0), { once: true }),
  );
}

function started(calendarView: () => unknown = () => undefined): Router {
  const router = new Router(window, calendarView);
  stop = router.start();
  return router;
}

beforeEach(() => {
  history.pushState(null, '', '#/start');
});

afterEach(() => stop());

describe('starting', () => {
  it('stamps an unnumbered entry with 0 and keeps the rest of its state', () => {
    history.replaceState({ scroll: 12 }, '', '#/todos');
    const router = started();
    expect(history.state).toEqual({ scroll: 12, [HISTORY_MARK]: 0 });
    expect(router.hash).toBe('#/todos');
    expect([router.canBack, router.canForward]).toEqual([false, false]);
  });

  it('takes over the number of a numbered entry, as after a reload', () => {
    history.replaceState({ [HISTORY_MARK]: 3 }, '', '#/notes');
    const router = started();
    expect(router.index).toBe(3);
    expect([router.canBack, router.canForward]).toEqual([true, false]);
  });

  it('reads an empty hash as "#/inbox" and writes it', () => {
    history.replaceState(null, '', location.pathname);
    const router = started();
    expect(router.hash).toBe('#/inbox');
    expect(location.hash).toBe('#/inbox');
  });
});

describe('navigating', () => {
  it('numbers pushed entries and can go back and forward', async () => {
    const router = started();
    router.go('/todos');
    router.go('#/notes');
    expect(location.hash).toBe('#/notes');
    expect(mark()).toBe(2);
    expect([router.canBack, router.canForward]).toEqual([true, false]);

    const back = popped();
    router.back();
    await back;
    expect(router.hash).toBe('#/todos');
    expect(router.index).toBe(1);
    expect([router.canBack, router.canForward]).toEqual([true, true]);

    const forward = popped();
    router.forward();
    await forward;
    expect(router.hash).toBe('#/notes');
    expect([router.canBack, router.canForward]).toEqual([true, false]);
  });

  it('drops the forward entries when going somewhere new after going back', async () => {
    const router = started();
    router.go('#/a');
    router.go('#/b');
    const back = popped();
    router.back();
    await back;
    expect(router.canForward).toBe(true);
    router.go('#/c');
    expect(router.index).toBe(2);
    expect([router.canBack, router.canForward]).toEqual([true, false]);
  });

  it('does nothing for the current hash, and replaces without counting', () => {
    const router = started();
    router.go('#/a');
    const length = history.length;
    router.go('#/a');
    expect(history.length).toBe(length);
    router.go('#/b', { replace: true });
    expect(history.length).toBe(length);
    expect(location.hash).toBe('#/b');
    expect(mark()).toBe(1);
    expect(router.index).toBe(1);
  });

  it('keeps the hash in the form the window reports it', () => {
    const router = started();
    router.go('#/todos/p/house a');
    expect(router.hash).toBe('#/todos/p/house%20a');
    expect(router.hash).toBe(location.hash);
    expect(router.loc.route).toEqual({
      kind: 'page',
      page: 'todos',
      params: { view: 'project', slug: 'house a' },
    });
  });

  it('counts a hash set outside the router as a new entry, so back returns', async () => {
    const router = started();
    router.go('#/todos');
    const changed = hashChanged();
    location.hash = '#/notes';
    await changed;
    expect(router.hash).toBe('#/notes');
    expect(router.index).toBe(2);
    expect(mark()).toBe(2);
    expect([router.canBack, router.canForward]).toEqual([true, false]);

    const back = popped();
    router.back();
    await back;
    expect(router.hash).toBe('#/todos');
    expect([router.canBack, router.canForward]).toEqual([true, true]);
  });

  it('falls back to setting the hash when the history refuses', () => {
    const router = new Router({
      location,
      history: {
        state: null,
        pushState: () => {
          throw new Error('refused');
        },
        replaceState: () => {
          throw new Error('refused');
        },
        back: () => {
          throw new Error('refused');
        },
        forward: () => undefined,
      },
      addEventListener: () => undefined,
      removeEventListener: () => undefined,
    });
    router.go('#/fallback');
    expect(location.hash).toBe('#/fallback');
    expect(router.canBack).toBe(true);
    expect(() => router.back()).not.toThrow();
  });

  it('counts a hash-change that comes without a pop event', () => {
    const listeners = new Map<string, () => void>();
    const fake = {
      location: { hash: '#/todos' },
      history: {
        state: null as unknown,
        pushState: () => undefined,
        replaceState(data: unknown) {
          fake.history.state = data;
        },
        back: () => undefined,
        forward: () => undefined,
      },
      addEventListener: (type: string, listener: () => void) => listeners.set(type, listener),
      removeEventListener: (type: string) => listeners.delete(type),
    };
    const router = new Router(fake);
    stop = router.start();
    fake.location.hash = '#/notes';
    fake.history.state = { kept: true };
    listeners.get('hashchange')?.();
    expect(router.hash).toBe('#/notes');
    expect(fake.history.state).toEqual({ kept: true, [HISTORY_MARK]: 1 });
    expect([router.canBack, router.canForward]).toEqual([true, false]);
    listeners.get('hashchange')?.();
    expect(router.index).toBe(1);
  });

  it('stops following the window once stopped', async () => {
    const router = started();
    stop();
    const changed = hashChanged();
    location.hash = '#/elsewhere';
    await changed;
    expect(router.hash).not.toBe('#/elsewhere');
  });
});

describe('query changes', () => {
  it('merges into the query, deleting empty values, without a new entry when replacing', () => {
    const router = started();
    router.go('#/todos/today?sheet=todo/a&x=1');
    router.setQuery({ sheet: null, tab: 'b c', x: '' }, { replace: true });
    expect(router.hash).toBe('#/todos/today?tab=b%20c');
    expect(router.index).toBe(1);
    expect(router.keepScroll).toBe(true);
    router.setQuery({ sheet: 'event' });
    expect(router.index).toBe(2);
    router.go('#/notes');
    expect(router.keepScroll).toBe(false);
  });
});

describe('the location', () => {
  it('follows today, the phone flag and the stored calendar view', () => {
    let view: unknown = undefined;
    const router = started(() => view);
    router.go('#/calendar');
    router.today = '2026-03-05';
    expect(router.loc.route).toEqual({ kind: 'redirect', to: '#/calendar/week/2026-03-02' });
    router.phone = true;
    expect(router.loc.route).toEqual({ kind: 'redirect', to: '#/calendar/day/2026-03-05' });
    view = 'month';
    router.today = '2026-04-01';
    expect(router.loc.route).toEqual({ kind: 'redirect', to: '#/calendar/month/2026-04' });
  });

  it('ignores a preference that cannot be read', () => {
    const router = new Router(null, () => {
      throw new Error('unreadable');
    });
    router.go('#/calendar');
    // 1 January 2026 is a Thursday; its week starts on 29 December 2025.
    expect(router.loc.route).toEqual({ kind: 'redirect', to: '#/calendar/week/2025-12-29' });
  });
});

describe('normaliseHash', () => {
  it.each([
    ['todos', '#todos'],
    ['#/a b', '#/a%20b'],
    ['#/a%20b', '#/a%20b'],
    ['#/ä?x="1"', '#/%C3%A4?x=%221%22'],
    ['#', '#'],
    ['', '#'],
  ])('%s → %s', (input, output) => {
    expect(normaliseHash(input)).toBe(output);
  });
});
