import { createHash } from 'node:crypto';
import { describe, expect, it } from 'vitest';
import type { StoredRecord } from '../../records/index';
import { RecordingRuntime } from './recording-runtime';
import { fakeWorld, FakeVault, KEY, RECORDING_ID } from './testing/fakes';

const WEBM = [0x1a, 0x45, 0xdf, 0xa3, 1, 2];
const MP4 = [0, 0, 0, 0x20, ...'ftyp'.split('').map((char) => char.charCodeAt(0)), 9];

function left(status: string, segments: unknown[] = [], id = RECORDING_ID): StoredRecord {
  return {
    id,
    type: 'item',
    slug: id.slice(5),
    title: 'Voice memo',
    aliases: [],
    archived: null,
    body: { folder: 'folder:notes-inbox' },
    audio: {
      kind: 'memo',
      started: '2026-03-05T14:07:09',
      ms: 0,
      segments,
      marks: [],
      status,
      lang: 'sl',
    },
  };
}

async function stored(
  vault: FakeVault,
  key: string,
  seg: number,
  chunks: number[][],
): Promise<void> {
  for (const [n, bytes] of chunks.entries())
    await vault.media.put(key, seg, n, new Uint8Array(bytes));
}

describe('recovery', () => {
  it('marks a recording left behind interrupted and rebuilds the segments the timeline lacks', async () => {
    const known = { n: 0, sha256: 'b'.repeat(64), bytes: 6, mime: 'audio/webm', ms: 4000 };
    const vault = new FakeVault([left('recording', [known])]);
    await stored(vault, KEY, 0, [WEBM]);
    await stored(vault, KEY, 1, [MP4.slice(0, 5), MP4.slice(5)]);
    const world = fakeWorld(vault);
    await new RecordingRuntime(world.ports).recover();
    const audio = vault.audio();
    expect(audio.status).toBe('interrupted');
    expect(audio.segments).toEqual([
      known,
      {
        n: 1,
        sha256: createHash('sha256').update(new Uint8Array(MP4)).digest('hex'),
        bytes: MP4.length,
        mime: 'audio/mp4',
        ms: 8000,
      },
    ]);
    expect(audio.ms).toBe(12000);
  });

  it('ends a recording without any stored audio in local', async () => {
    const vault = new FakeVault([left('recording')]);
    await new RecordingRuntime(fakeWorld(vault).ports).recover();
    expect(vault.audio().status).toBe('local');
  });

  it('leaves alone a recording whose lock another document holds, and finished recordings', async () => {
    const other = `item:${KEY.slice(0, -1)}1`;
    const vault = new FakeVault([left('recording'), left('local', [], other)]);
    await stored(vault, KEY.slice(0, -1) + '1', 0, [WEBM]);
    const world = fakeWorld(vault);
    world.held.add(`orbo-rec-${KEY}`);
    await new RecordingRuntime(world.ports).recover();
    expect(vault.audio().status).toBe('recording');
    expect(vault.audio(other).segments).toEqual([]);
    expect(vault.calls).toEqual([]);
  });

  it('runs once per vault: a second call joins or does nothing', async () => {
    const vault = new FakeVault([left('recording')]);
    const runtime = new RecordingRuntime(fakeWorld(vault).ports);
    const first = runtime.recover();
    expect(runtime.recover()).toBe(first);
    await first;
    await runtime.recover();
    expect(vault.calls.map((call) => call.op)).toEqual(['voice.status', 'voice.status']);
  });

  it('reports a timeline that could not be saved', async () => {
    const vault = new FakeVault([left('interrupted')]);
    await stored(vault, KEY, 0, [WEBM]);
    vault.handlers.set('voice.segment', () => {
      throw new Error('A recording is up to 4 h and 1 GB');
    });
    const world = fakeWorld(vault);
    await new RecordingRuntime(world.ports).recover();
    expect(world.warnings).toEqual([
      'voice: an op was refused: A recording is up to 4 h and 1 GB',
      'voice: Recovered audio timeline could not be saved',
    ]);
    expect(world.toasts.map((toast) => toast.text)).toEqual([
      'Recording could not be saved · Keep this tab open',
    ]);
  });
});
