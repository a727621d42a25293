import { describe, expect, it } from 'vitest';
import { buildState } from '../../state/state';
import { baselineRecords } from '../../types/baseline';
import { note } from '../../testing/fixtures';
import '../../ops/index';
import { backendContract } from './backend-contract';
import { MemoryBackend } from './memory-backend';

backendContract('in memory', (initial) => {
  let failNext = false;
  const backend = new MemoryBackend({
    state: initial,
    store: () => {
      if (failNext) {
        failNext = false;
        throw new Error('The disk is full');
      }
    },
  });
  return {
    backend,
    lock: () => backend.lock(),
    failNextStore: () => {
      failNext = true;
    },
    stored: () => ({ records: backend.document.records, bodies: backend.document.bodies }),
    writes: () => backend.writes,
  };
});

describe('MemoryBackend', () => {
  it('drops the audio of a removed recording and ignores a failure to do so', async () => {
    const recording = note('rec1', 'Memo', { audio: { status: 'done' } });
    const dropped: string[] = [];
    const backend = new MemoryBackend({
      state: buildState([...baselineRecords(), recording], [['item:rec1', '']]),
      dropAudio: (id) => {
        dropped.push(id);
        throw new Error('gone already');
      },
    });
    const outcome = await backend.submit({
      opId: 'tx-drop-audio-1',
      op: 'item.delete',
      args: { id: 'item:rec1' },
      at: '2026-11-02T10:00:00',
      actor: { who: 'tamsel' },
    });
    expect(outcome.status).toBe('applied');
    expect(dropped).toEqual(['item:rec1']);
  });

  it('appends the activity of every commit to the stored document', async () => {
    const backend = new MemoryBackend({ state: buildState(baselineRecords()) });
    await backend.submit({
      opId: 'tx-activity-0001',
      op: 'item.create',
      args: { id: 'todo:a1', title: 'Call', facets: { task: { status: 'todo', done: null } } },
      at: '2026-11-02T10:00:00',
      actor: { who: 'tamsel', device: 'desk' },
    });
    expect(backend.document.activity).toEqual([
      expect.objectContaining({
        verb: 'created',
        subject: 'todo:a1',
        actor: 'tamsel@desk',
        tx: 'tx-activity-0001',
      }),
    ]);
    expect(backend.document.meta).toEqual({ rev: 1, writes: 1 });
  });
});
