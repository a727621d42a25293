import { afterEach, describe, expect, it } from 'vitest';
import { setOps } from '../ops-slot';
import { buildState } from '../state/state';
import { todo } from '../testing/fixtures';
import { baselineRecords } from '../types/baseline';
import { setBackend } from './backend-slot';
import { dispatch, setPipelineLoader, undo } from './facade';
import type { ToastRequest } from './ports';
import { MemoryBackend } from './testing/memory-backend';
import { connectPipeline, hasCodeFailedToLoad, undoStack, writeLifecycle } from './wiring';

const toasts: ToastRequest[] = [];
connectPipeline({
  toasts: { show: (toast) => toasts.push(toast) },
  now: () => '2026-11-02T10:00:00',
});

afterEach(() => {
  toasts.length = 0;
  setPipelineLoader(null);
  setBackend(null);
  setOps(null);
});

const world = () => buildState([...baselineRecords(), todo('t1', 'Call Ana')]);

describe('the pipeline facade', () => {
  it('fails "backend not ready" before a backend is registered', async () => {
    setOps(() => import('../ops/index'));
    expect(await dispatch('item.rename', { id: 'todo:t1', title: 'X' })).toBeNull();
    expect(toasts).toEqual([{ text: 'backend not ready', tone: 'error' }]);
  });

  it('fails with the engine message before the operation module is registered', async () => {
    setBackend(new MemoryBackend({ state: world() }));
    expect(await dispatch('item.rename', { id: 'todo:t1', title: 'X' })).toBeNull();
    expect(toasts).toEqual([{ text: 'no op module: main calls setOps()', tone: 'error' }]);
  });

  it('loads the pipeline on the first write and runs it as a write task', async () => {
    setOps(() => import('../ops/index'));
    const backend = new MemoryBackend({ state: world() });
    setBackend(backend);
    const write = dispatch('item.rename', { id: 'todo:t1', title: 'Call Bo' });
    expect(writeLifecycle.reloadSafe).toBe(false);
    const result = await write;
    expect(writeLifecycle.reloadSafe).toBe(true);
    expect(result?.op).toBe('item.rename');
    expect(backend.current.recs.get('todo:t1')?.title).toBe('Call Bo');
    expect(undoStack.undoIds).toEqual([result?.txId]);
  });

  it('forgets the undo stack when another vault (or the same one re-opened) is registered', async () => {
    setOps(() => import('../ops/index'));
    setBackend(new MemoryBackend({ state: world() }));
    await dispatch('item.rename', { id: 'todo:t1', title: 'Call Bo' });
    expect(undoStack.undoIds).toHaveLength(1);
    setBackend(new MemoryBackend({ state: world() }));
    await undo();
    expect(toasts.at(-1)).toEqual({ text: 'Nothing to undo', tone: 'info' });
  });

  it('reports a pipeline that cannot load once, and marks that code failed to load', async () => {
    setPipelineLoader(() =>
      Promise.reject(new Error('Failed to fetch dynamically imported module')),
    );
    const errors: unknown[] = [];
    expect(
      await dispatch('item.rename', {}, { onError: (error) => errors.push(error.message) }),
    ).toBeNull();
    expect(errors).toEqual(['Could not save']);
    expect(await dispatch('item.rename', {})).toBeNull();
    expect(toasts).toEqual([{ text: 'Could not save', tone: 'error' }]);
    expect(hasCodeFailedToLoad()).toBe(true);
    expect(writeLifecycle.reloadSafe).toBe(true);
  });
});
