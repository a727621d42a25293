import type { WorkspaceState } from '../../model/record';
import '../../ops/index';
import type { OpsModule } from '../../ops-slot';
import * as ops from '../../ops/index';
import { createPipeline, type Pipeline } from '../core';
import type { ToastRequest } from '../ports';
import { defineUndoOps } from '../undo-ops';
import { UndoStack } from '../undo-stack';
import { MemoryBackend, type MemoryBackendOptions } from './memory-backend';

// A pipeline over the in-memory backend with every interface port recorded, for scenario tests.

export interface PipelineHarness {
  readonly pipeline: Pipeline;
  readonly backend: MemoryBackend;
  readonly stack: UndoStack;
  readonly toasts: ToastRequest[];
  readonly opened: string[];
  readonly published: WorkspaceState[];
  /** The interface's current state. */
  view(): WorkspaceState;
  /** Sets the current route, as if the user had opened it. */
  goTo(route: string): void;
  submissions(): number;
}

export function pipelineHarness(
  state: WorkspaceState,
  options: Partial<MemoryBackendOptions> & { deviceName?: string; now?: () => string } = {},
): PipelineHarness {
  defineUndoOps();
  const backend = new MemoryBackend({ ...options, state });
  let submitted = 0;
  const submit = backend.submit.bind(backend);
  backend.submit = (call, crossDevice) => {
    submitted += 1;
    return submit(call, crossDevice);
  };
  const stack = new UndoStack();
  const toasts: ToastRequest[] = [];
  const opened: string[] = [];
  const published: WorkspaceState[] = [];
  let current = state;
  let route = '#/inbox';
  let tick = 0;
  const pipeline = createPipeline({
    toasts: { show: (toast) => toasts.push(toast) },
    navigation: {
      current: () => route,
      open: (next) => {
        opened.push(next);
        route = next;
      },
    },
    view: {
      current: () => current,
      publish: (next) => {
        published.push(next);
        current = next;
      },
    },
    now: options.now ?? (() => '2026-11-02T10:00:00'),
    deviceName: () => options.deviceName,
    backend: () => backend,
    ops: () => Promise.resolve(ops as OpsModule),
    stack,
    newKey: () => {
      tick += 1;
      return `0000000000${String(tick).padStart(16, '0')}`;
    },
  });
  return {
    pipeline,
    backend,
    stack,
    toasts,
    opened,
    published,
    view: () => current,
    goTo: (next) => {
      route = next;
    },
    submissions: () => submitted,
  };
}
