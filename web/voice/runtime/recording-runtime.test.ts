import { createHash } from 'node:crypto';
import { describe, expect, it } from 'vitest';
import { RecordingRuntime } from './recording-runtime';
import { fakeWorld, FakeVault, KEY, RECORDING_ID, settle, type FakeWorld } from './testing/fakes';

const sha256 = (bytes: readonly number[]): string =>
  createHash('sha256').update(new Uint8Array(bytes)).digest('hex');

async function recording(
  world: FakeWorld = fakeWorld(),
): Promise<{ world: FakeWorld; runtime: RecordingRuntime }> {
  const runtime = new RecordingRuntime(world.ports);
  expect(await runtime.start('memo')).toBe(true);
  return { world, runtime };
}

/** The recorder of the current segment. */
const current = (world: FakeWorld) => {
  const recorder = world.recorders.at(-1);
  if (!recorder) throw new Error('no recorder');
  return recorder;
};

describe('a memo from start to stop', () => {
  it('stores each chunk, closes the segment with its digest and ends in local with the toast', async () => {
    const { world, runtime } = await recording();
    expect(runtime.rec.phase).toBe('recording');
    expect(runtime.rec.id).toBe(RECORDING_ID);
    expect(current(world).timeslice).toBe(4000);
    expect(current(world).mimeType).toBe('audio/webm;codecs=opus');
    expect(world.vault.audio()).toMatchObject({ status: 'recording', kind: 'memo', lang: 'sl' });
    expect(world.lockRequests).toEqual([`orbo-rec-${KEY}`]);
    expect(world.guards).toMatchObject({ unload: 1, keys: 2 });

    for (const bytes of [[1, 2, 3], [4, 5], [6]]) {
      world.advance(3000);
      current(world).emit(bytes);
    }
    world.advance(3000);
    current(world).tail = [7, 8];
    world.tick();
    expect(runtime.rec.ms).toBe(12000);

    await runtime.stop();
    const stored = world.vault.media.bytesOf(KEY);
    expect(stored).toEqual([1, 2, 3, 4, 5, 6, 7, 8]);
    const audio = world.vault.audio();
    expect(audio.status).toBe('local');
    expect(audio.ms).toBe(12000);
    expect(audio.segments).toEqual([
      { n: 0, sha256: sha256(stored), bytes: 8, mime: 'audio/webm', ms: 12000 },
    ]);
    expect(world.toasts.map((toast) => toast.text)).toEqual(['Saved voice memo · 0:12']);
    expect(world.toasts[0]?.request?.action?.label).toBe('Open');
    expect(runtime.rec.phase).toBe('idle');
    expect(runtime.rec.id).toBeNull();
    expect(world.streams[0]?.stopped).toBe(true);
    expect(world.held.size).toBe(0);
    expect(world.guards).toMatchObject({ unload: 0, keys: 0 });
    expect(world.wakeReleases).toBe(1);
  });

  it('returns the running stop to a second caller and toasts once', async () => {
    const { world, runtime } = await recording();
    const first = runtime.stop();
    expect(runtime.stop()).toBe(first);
    await first;
    await runtime.stop();
    expect(world.toasts.filter((toast) => toast.text.startsWith('Saved'))).toHaveLength(1);
  });

  it('records in mp4 where webm is not offered, and lets the platform choose when neither is', async () => {
    const mp4 = fakeWorld();
    mp4.supported = ['audio/mp4'];
    await recording(mp4);
    expect(current(mp4).mimeType).toBe('audio/mp4');
    const none = fakeWorld();
    none.supported = [];
    const { runtime } = await recording(none);
    current(none).emit([9]);
    await runtime.stop();
    expect((none.vault.audio().segments as { mime: string }[])[0]?.mime).toBe('audio/webm');
  });
});

describe('starting', () => {
  it('gives every caller the same pending start, and focuses the bar once recording', async () => {
    const world = fakeWorld();
    let open: () => void = () => undefined;
    world.microphone.gate = new Promise((resolve) => {
      open = resolve;
    });
    const runtime = new RecordingRuntime(world.ports);
    const first = runtime.start('memo');
    expect(runtime.start('meeting')).toBe(first);
    open();
    expect(await first).toBe(true);

    expect(await runtime.start('memo')).toBe(false);
    let focused = 0;
    runtime.rec.registerBar({ focus: () => (focused += 1) });
    expect(await runtime.start('memo')).toBe(true);
    expect(focused).toBe(1);
    expect(world.vault.calls.filter((call) => call.op === 'voice.start')).toHaveLength(1);
  });

  it.each([
    ['NotFoundError', 'No microphone found'],
    [
      'NotAllowedError',
      "Sorn Voice can't use the microphone · Allow it in the browser's site settings",
    ],
  ])('a microphone failing with %s says so and starts nothing', async (name, text) => {
    const world = fakeWorld();
    world.microphone.error = Object.assign(new Error('no'), { name });
    const runtime = new RecordingRuntime(world.ports);
    expect(await runtime.start('memo')).toBe(false);
    expect(world.toasts).toEqual([{ text, request: { tone: 'error' } }]);
    expect(world.vault.calls).toEqual([]);
    expect(runtime.rec.phase).toBe('idle');
  });

  it('gives up when cancelled while waiting for the microphone', async () => {
    const world = fakeWorld();
    let open: () => void = () => undefined;
    world.microphone.gate = new Promise((resolve) => {
      open = resolve;
    });
    const runtime = new RecordingRuntime(world.ports);
    const start = runtime.start('memo');
    runtime.cancelPendingStart();
    open();
    expect(await start).toBe(false);
    expect(world.streams[0]?.stopped).toBe(true);
    expect(world.vault.calls).toEqual([]);
  });

  it('starts nothing without an open vault', async () => {
    const world = fakeWorld();
    world.vault.open = false;
    const runtime = new RecordingRuntime(world.ports);
    expect(await runtime.start('memo')).toBe(false);
    expect(world.streams).toEqual([]);
  });

  it('removes the new record and says so when the platform cannot record', async () => {
    const world = fakeWorld();
    world.recorderFails = true;
    const runtime = new RecordingRuntime(world.ports);
    expect(await runtime.start('memo')).toBe(false);
    expect(world.vault.calls.map((call) => call.op)).toEqual(['voice.start', 'voice.delete']);
    expect(world.toasts.map((toast) => toast.text)).toEqual([
      "Sorn Voice can't record on this device",
    ]);
    expect(world.streams[0]?.stopped).toBe(true);
    expect(runtime.rec.phase).toBe('idle');
  });

  it('asks for consent before a meeting and records it', async () => {
    const declined = fakeWorld();
    declined.answer = false;
    expect(await new RecordingRuntime(declined.ports).startMeeting()).toBe(false);
    expect(declined.questions).toEqual([
      {
        title: 'Everyone agreed to recording?',
        text: 'Confirm that everyone being recorded has agreed.',
        confirm: 'Yes, start',
      },
    ]);
    expect(declined.vault.calls).toEqual([]);

    const world = fakeWorld();
    const runtime = new RecordingRuntime(world.ports);
    expect(await runtime.startMeeting()).toBe(true);
    expect(world.vault.audio()).toMatchObject({
      kind: 'meeting',
      consent: { text: 'Everyone agreed to recording' },
    });
    await runtime.stop();
    expect(world.toasts.at(-1)?.text).toBe('Saved meeting · 0:00');
  });
});

describe('microphone interruptions and pauses', () => {
  it('cuts a new segment at mute and unmute, with the gap before it and outside the duration', async () => {
    const { world, runtime } = await recording();
    world.advance(3000);
    current(world).emit([1]);
    world.streams[0]?.track.mute();
    await settle();
    expect(runtime.rec.gap).toBe(1);
    world.advance(5000);
    world.streams[0]?.track.unmute();
    await settle();
    expect(runtime.rec.gap).toBe(5000);
    world.advance(2000);
    current(world).emit([2, 2]);
    await runtime.stop();
    const audio = world.vault.audio();
    expect(audio.segments).toEqual([
      expect.objectContaining({ n: 0, ms: 3000, bytes: 1 }),
      expect.objectContaining({ n: 1, ms: 2000, bytes: 2, gapBefore: 5000 }),
    ]);
    expect(audio.ms).toBe(5000);
    expect(world.recorders).toHaveLength(2);
  });

  it('adds nothing for a paused minute, and a segment opened while paused starts paused', async () => {
    const { world, runtime } = await recording();
    world.advance(2000);
    runtime.pause();
    expect(runtime.rec.phase).toBe('paused');
    world.advance(60_000);
    world.streams[0]?.track.mute();
    await settle();
    world.streams[0]?.track.unmute();
    await settle();
    expect(current(world).state).toBe('paused');
    world.advance(60_000);
    runtime.pause();
    expect(runtime.rec.phase).toBe('recording');
    expect(current(world).state).toBe('recording');
    world.advance(1000);
    await runtime.stop();
    expect(world.vault.audio().ms).toBe(3000);
  });

  it('reopens an unplugged microphone with a new stream and a new segment', async () => {
    const { world, runtime } = await recording();
    world.advance(1000);
    world.streams[0]?.track.end();
    await settle();
    world.guards.visible.forEach((visible) => visible());
    await settle();
    expect(world.streams).toHaveLength(2);
    expect(world.recorders).toHaveLength(2);
    await runtime.stop();
    expect((world.vault.audio().segments as unknown[]).length).toBe(2);
  });

  it('stops the recording when the microphone cannot be reopened', async () => {
    const { world, runtime } = await recording();
    world.streams[0]?.track.end();
    await settle();
    world.microphone.error = Object.assign(new Error('gone'), { name: 'NotFoundError' });
    world.guards.visible.forEach((visible) => visible());
    await settle();
    expect(runtime.rec.phase).toBe('idle');
    expect(world.warnings).toContain('voice: Recording stopped before its audio was saved');
    expect(world.toasts.map((toast) => toast.text)).toContain(
      'Recording could not be saved · Keep this tab open',
    );
  });
});

describe('failures while recording', () => {
  it('a refused chunk write stops the recording, keeps the chunks written and leaves the status', async () => {
    const { world, runtime } = await recording();
    current(world).emit([1, 1]);
    await settle();
    world.vault.media.refuse =
      'Another window changed the vault. Lock and unlock before recording again.';
    current(world).emit([2]);
    await settle();
    expect(runtime.rec.phase).toBe('idle');
    expect(world.vault.media.bytesOf(KEY)).toEqual([1, 1]);
    expect(world.vault.audio().status).toBe('recording');
    expect(world.warnings).toContain('voice: Recording stopped before its audio was saved');
    expect(world.warnings).toContain('voice: Recording work did not settle');
  });

  it('a vault locked during the recording fails the stop with "Recording owner changed" and frees the slot', async () => {
    const { world, runtime } = await recording();
    world.vault.open = false;
    await expect(runtime.stop()).rejects.toThrow(/Recording (owner changed|work did not settle)/);
    expect(runtime.rec.phase).toBe('idle');
    await expect(runtime.stop()).resolves.toBeUndefined();
  });
});

describe('marks and comments', () => {
  it('marks the recorded time with the label cut to 80 characters', async () => {
    const { world, runtime } = await recording();
    world.advance(4321.4);
    await runtime.mark(`  ${'m'.repeat(90)} `);
    await runtime.mark();
    expect(runtime.rec.marks).toBe(2);
    expect(world.vault.audio().marks).toEqual([{ ms: 4321, label: 'm'.repeat(80) }, { ms: 4321 }]);
  });

  it('writes a comment line into the body at the clamped time', async () => {
    const { world, runtime } = await recording();
    const sets: Record<string, unknown>[] = [];
    world.vault.handlers.set('body.set', (args) => {
      sets.push({ ...args });
      world.vault.state = {
        ...world.vault.state,
        bodies: new Map([...world.vault.state.bodies, [RECORDING_ID, String(args.body)]]),
      };
    });
    world.advance(42_000);
    await runtime.note('  an idea\n worth   keeping ');
    await runtime.note('later', 99_000);
    await runtime.note('   ');
    expect(sets).toHaveLength(2);
    expect(sets[1]?.body).toBe(
      '# Voice memo · 5. 3. 14:07\n\n[0:42] an idea worth keeping\n\n[0:42] later\n',
    );
    expect(runtime.rec.notes).toBe(2);
  });

  it('refuses a comment once stopped, and passes on a refusal of the body', async () => {
    const { world, runtime } = await recording();
    world.vault.handlers.set('body.set', () => {
      throw new Error('This note changed elsewhere.');
    });
    await expect(runtime.note('x')).rejects.toThrow('This note changed elsewhere.');
    await runtime.stop();
    await expect(runtime.note('x')).rejects.toThrow(
      'The recording has stopped. Try saving the comment again.',
    );
  });
});

describe('stored audio', () => {
  it('estimates 4 s per stored chunk and builds one blob per stored segment', async () => {
    const { world, runtime } = await recording();
    current(world).emit([1, 2]);
    current(world).emit([3]);
    await runtime.stop();
    expect(await runtime.savedMs(RECORDING_ID)).toBe(8000);
    const blobs: [number, Blob][] = [];
    const urls = await runtime.localAudio(RECORDING_ID, [{ n: 0, mime: 'audio/mp4' }], (n, blob) =>
      blobs.push([n, blob]),
    );
    expect([...urls.keys()]).toEqual([0]);
    expect(blobs[0]?.[1].type).toBe('audio/mp4');
    expect([...new Uint8Array(await (blobs[0]?.[1] as Blob).arrayBuffer())]).toEqual([1, 2, 3]);
    world.vault.open = false;
    expect(await runtime.savedMs(RECORDING_ID)).toBe(0);
  });
});

describe('a fresh vault', () => {
  it('files the first memo in a new "Voice memos" folder', async () => {
    const { world } = await recording(fakeWorld(new FakeVault()));
    expect(world.vault.state.recs.get(RECORDING_ID)?.body).toEqual({
      folder: 'folder:voice-memos',
    });
  });
});
