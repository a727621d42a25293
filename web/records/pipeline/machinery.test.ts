import { describe, expect, it, vi } from 'vitest';
import { ActionTickets } from './action-tickets';
import type { BackendStatus, PipelineBackend } from './backend';
import { FlushRegistry } from './flush-registry';
import { ReloadGuard, type ReloadPorts } from './reload-guard';
import { WriteLifecycle } from './write-lifecycle';

describe('FlushRegistry', () => {
  it('awaits every flusher in registration order, and forgets unregistered ones', async () => {
    const registry = new FlushRegistry();
    const order: string[] = [];
    registry.onFlush(async () => {
      await Promise.resolve();
      order.push('first');
    });
    const off = registry.onFlush(() => void order.push('gone'));
    registry.onFlush(() => void order.push('second'));
    off();
    await registry.flushAll();
    expect(order).toEqual(['first', 'second']);
  });

  it('runs the rest when one fails, then reports the first failure', async () => {
    const registry = new FlushRegistry();
    const saved: string[] = [];
    registry.onFlush(() => {
      throw new Error('first failed');
    });
    registry.onFlush(() => void saved.push('second'));
    await expect(registry.flushAll()).rejects.toThrow('first failed');
    expect(saved).toEqual(['second']);
  });
});

function fakeBackend(
  channel: string | null,
): PipelineBackend & { status: { get(): BackendStatus } } {
  let status: BackendStatus = { online: true, pending: 0, locked: false, channel };
  return {
    submit: () => Promise.reject(new Error('unused')),
    journal: () => undefined,
    init: () => {
      throw new Error('unused');
    },
    status: {
      get: () => status,
      subscribe: () => () => {},
      set channel(next: string | null) {
        status = { ...status, channel: next };
      },
    } as PipelineBackend['status'],
  };
}

describe('ActionTickets', () => {
  it('runs the work of a ticket whose vault is still open and settles with its value', async () => {
    const backend = fakeBackend('c1');
    const tickets = new ActionTickets({ backend: () => backend });
    const ticket = tickets.reserve<number>(() => true);
    expect(ticket.state).toBe('reserved');
    expect(tickets.liveCount).toBe(1);
    expect(await ticket.run(() => 42)).toEqual({ status: 'done', value: 42 });
    expect(await ticket.done).toEqual({ status: 'done', value: 42 });
    expect(tickets.liveCount).toBe(0);
  });

  type Later = (backend: PipelineBackend) => PipelineBackend | null;
  const cases: [string, Later, () => boolean][] = [
    ['another backend', (b) => ({ ...b }), () => true],
    ['no backend', () => null, () => true],
    ['the action no longer allowed', (b) => b, () => false],
  ];
  it.each(cases)('refuses after %s without running the work', async (_name, later, allows) => {
    const backend = fakeBackend('c1');
    let current: PipelineBackend | null = backend;
    const tickets = new ActionTickets({ backend: () => current });
    const ticket = tickets.reserve(allows);
    current = later(backend);
    const work = vi.fn();
    expect(await ticket.run(work)).toEqual({ status: 'refused' });
    expect(work).not.toHaveBeenCalled();
  });

  it('refuses when the status channel changed (the vault was re-opened)', async () => {
    const backend = fakeBackend('c1');
    const tickets = new ActionTickets({ backend: () => backend });
    const ticket = tickets.reserve(() => true);
    (backend.status as unknown as { channel: string }).channel = 'c2';
    expect(await ticket.run(() => 1)).toEqual({ status: 'refused' });
  });

  it('settles failed on an exception, cancelled on cancel, and lets the flush wait for live ones', async () => {
    const backend = fakeBackend('c1');
    const tickets = new ActionTickets({ backend: () => backend });
    const failing = tickets.reserve(() => true);
    const error = new Error('boom');
    expect(await failing.run(() => Promise.reject(error))).toEqual({ status: 'failed', error });
    const throwingCheck = tickets.reserve(() => {
      throw error;
    });
    expect(await throwingCheck.run(() => 1)).toEqual({ status: 'failed', error });

    const waiting = tickets.reserve(() => true);
    let settled = false;
    const flushed = tickets.settled().then(() => (settled = true));
    await Promise.resolve();
    expect(settled).toBe(false);
    waiting.cancel();
    await flushed;
    expect(await waiting.done).toEqual({ status: 'cancelled' });
    expect(waiting.state).toBe('cancelled');
    expect(await waiting.run(() => 1)).toEqual({ status: 'cancelled' });
  });

  it('tells the flush how each live ticket ended', async () => {
    const backend = fakeBackend('c1');
    const tickets = new ActionTickets({ backend: () => backend });
    const refusing = tickets.reserve(() => false);
    const failing = tickets.reserve(() => true);
    const succeeding = tickets.reserve(() => true);
    const ends = tickets.settled();
    void refusing.run(() => 1);
    void failing.run(() => Promise.reject(new Error('boom')));
    void succeeding.run(() => 2);
    expect(await ends).toEqual(['refused', 'failed', 'done']);
  });
});

describe('WriteLifecycle', () => {
  it('is reload-safe only while no task is in flight, and marks failed tasks', async () => {
    const lifecycle = new WriteLifecycle();
    let release: () => void = () => {};
    const running = lifecycle.run(() => new Promise<void>((resolve) => (release = resolve)));
    expect(lifecycle.reloadSafe).toBe(false);
    release();
    await running;
    expect(lifecycle.reloadSafe).toBe(true);
    await expect(lifecycle.run(() => Promise.reject(new Error('no chunk')))).rejects.toThrow(
      'no chunk',
    );
    expect(lifecycle.reloadSafe).toBe(true);
  });
});

function reloadPorts(
  answer: () => boolean,
): ReloadPorts & { reloads: number; tick(): void; remembered: boolean } {
  let callback: (() => void) | null = null;
  const ports = {
    reloads: 0,
    remembered: false,
    probe: () => Promise.resolve(answer()),
    reload: () => {
      ports.reloads += 1;
    },
    reloadedBefore: () => ports.remembered,
    rememberReload: () => {
      ports.remembered = true;
    },
    setInterval: (next: () => void) => {
      callback = next;
      return 1;
    },
    clearInterval: () => {
      callback = null;
    },
    tick: () => callback?.(),
  };
  return ports;
}

describe('ReloadGuard', () => {
  it('reloads once when the document answers and nothing objects', async () => {
    let answers = false;
    let busy = true;
    const ports = reloadPorts(() => answers);
    const guard = new ReloadGuard(ports);
    guard.object(() => busy);
    guard.codeFailedToLoad();
    expect(guard.checking).toBe(true);
    await guard.check();
    busy = false;
    await guard.check();
    expect(ports.reloads).toBe(0);
    answers = true;
    await guard.check();
    expect(ports.reloads).toBe(1);
    expect(ports.remembered).toBe(true);
    expect(guard.checking).toBe(false);
  });

  it('does not check again on a page that already reloaded for this', () => {
    const ports = reloadPorts(() => true);
    ports.remembered = true;
    const guard = new ReloadGuard(ports);
    guard.codeFailedToLoad();
    expect(guard.checking).toBe(false);
  });
});
