import { vi } from 'vitest';
import type { TransactionResult, WorkspaceState } from '../../records/index';
import type { TodoPorts } from '../views/ports';
import { NOW, TODAY } from './workspace';

// Ports for component tests: a fixed workspace and clock, and spies for everything a view does to the world.
// `wait` resolves only when the test releases it, so a held state can be looked at.

export function fakePorts(state: WorkspaceState) {
  const waits: (() => void)[] = [];
  const result: TransactionResult = {
    txId: 'tx-0000000001',
    op: 'todo.toggle',
    actor: { who: 'tamsel' },
    at: NOW,
    changes: [],
    undoable: true,
    activity: [],
  };
  const ports = {
    model: { state, today: TODAY, now: NOW, phone: false },
    dispatch: vi.fn<TodoPorts['dispatch']>(() => Promise.resolve(result)),
    dispatchMany: vi.fn<TodoPorts['dispatchMany']>(() => Promise.resolve(result)),
    openSheet: vi.fn<TodoPorts['openSheet']>(),
    openMenu: vi.fn<TodoPorts['openMenu']>(),
    go: vi.fn<TodoPorts['go']>(),
    wait: vi.fn<TodoPorts['wait']>(() => new Promise<void>((resolve) => waits.push(resolve))),
    deleteRecord: vi.fn<TodoPorts['deleteRecord']>(() => Promise.resolve(true)),
  } satisfies TodoPorts;
  const release = (): void => {
    for (const resolve of waits.splice(0)) resolve();
  };
  return { ports, release };
}
