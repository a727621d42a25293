import { keyOf, type StoredRecord, type WorkspaceState } from '../../../records/index';
import { asOpError, execOp, type OpArgs } from '../../../records/ops/index';
import { workspace } from '../../../records/ops/testing/test-kit';
import type { AudioPart, MediaAuthority, MediaFacade, WriteCheck } from '../../../vault/index';
import '../../ops/index';
import type { RecorderLike, StreamLike, TrackLike } from '../capture-platform';
import type { MediaSource } from '../media-binding';
import type { ConfirmQuestion, RecordingPorts, ToastRequest, WakeSentinel } from '../ports';

// Stand-ins for the microphone, the media recorder, the audio store, the vault and the page, so that the runtime
// runs in Node with every event under the test's control.

export class FakeTrack implements TrackLike {
  muted = false;
  readyState: 'live' | 'ended' = 'live';
  onmute: ((event: Event) => unknown) | null = null;
  onunmute: ((event: Event) => unknown) | null = null;
  onended: ((event: Event) => unknown) | null = null;

  stop(): void {
    this.readyState = 'ended';
  }
  mute(): void {
    this.muted = true;
    this.onmute?.(new Event('mute'));
  }
  unmute(): void {
    this.muted = false;
    this.onunmute?.(new Event('unmute'));
  }
  end(): void {
    this.readyState = 'ended';
    this.onended?.(new Event('ended'));
  }
}

export class FakeStream implements StreamLike {
  readonly track = new FakeTrack();
  getAudioTracks(): readonly TrackLike[] {
    return [this.track];
  }
  getTracks(): readonly TrackLike[] {
    return [this.track];
  }
  get stopped(): boolean {
    return this.track.readyState === 'ended';
  }
}

export class FakeRecorder implements RecorderLike {
  state: 'inactive' | 'recording' | 'paused' = 'inactive';
  readonly mimeType: string;
  ondataavailable: ((event: { data: Blob }) => unknown) | null = null;
  onerror: ((event: Event) => unknown) | null = null;
  onstop: ((event: Event) => unknown) | null = null;
  timeslice = 0;
  /** Bytes delivered with the stop, as a real recorder hands its last slice. */
  tail: number[] | null = null;

  constructor(mimeType: string) {
    this.mimeType = mimeType === '' ? 'audio/webm;codecs=opus' : mimeType;
  }
  start(timeslice: number): void {
    this.timeslice = timeslice;
    this.state = 'recording';
  }
  pause(): void {
    this.state = 'paused';
  }
  resume(): void {
    this.state = 'recording';
  }
  stop(): void {
    this.state = 'inactive';
    queueMicrotask(() => {
      if (this.tail) this.emit(this.tail);
      this.onstop?.(new Event('stop'));
    });
  }
  emit(bytes: readonly number[]): void {
    this.ondataavailable?.({ data: new Blob([new Uint8Array(bytes)]) });
  }
}

/** An audio store in memory; `refuse` makes the next writes fail. */
export class FakeMedia implements MediaFacade {
  readonly chunks = new Map<string, { seg: number; n: number; bytes: Uint8Array<ArrayBuffer> }>();
  refuse: string | null = null;

  #place(recording: string, seg: number, n: number): string {
    return `${recording}/${String(seg)}/${String(n)}`;
  }
  async recordings(): Promise<string[]> {
    return [...new Set([...this.chunks.keys()].map((place) => place.split('/')[0] ?? ''))];
  }
  async put(
    recording: string,
    seg: number,
    n: number,
    bytes: Uint8Array<ArrayBuffer>,
    check?: WriteCheck,
  ): Promise<void> {
    check?.();
    if (this.refuse) throw new Error(this.refuse);
    this.chunks.set(this.#place(recording, seg, n), { seg, n, bytes });
  }
  async drop(recording: string): Promise<void> {
    for (const place of [...this.chunks.keys()])
      if (place.startsWith(`${recording}/`)) this.chunks.delete(place);
  }
  async get(
    recording: string,
    seg: number,
    n: number,
  ): Promise<Uint8Array<ArrayBuffer> | undefined> {
    return this.chunks.get(this.#place(recording, seg, n))?.bytes;
  }
  async list(recording: string): Promise<AudioPart[]> {
    return [...this.chunks.entries()]
      .filter(([place]) => place.startsWith(`${recording}/`))
      .map(([, { seg, n, bytes }]) => ({ seg, n, bytes: bytes.length }))
      .sort((a, b) => a.seg - b.seg || a.n - b.n);
  }
  /** Every stored byte of a recording in segment and chunk order. */
  bytesOf(recording: string, seg?: number): number[] {
    return [...this.chunks.entries()]
      .filter(
        ([place, chunk]) =>
          place.startsWith(`${recording}/`) && (seg === undefined || chunk.seg === seg),
      )
      .sort(([, a], [, b]) => a.seg - b.seg || a.n - b.n)
      .flatMap(([, chunk]) => [...chunk.bytes]);
  }
}

export const KEY = '01j00000000000000000000000';
export const RECORDING_ID = `item:${KEY}`;

/** The open vault: its state, its media, and the operation engine run against it. */
export class FakeVault {
  state: WorkspaceState;
  readonly media = new FakeMedia();
  readonly backend = {};
  readonly storage = {};
  readonly epoch = {};
  open = true;
  /** Operations handled here instead of by the engine (those of other features). */
  readonly handlers = new Map<string, (args: OpArgs) => void>();
  readonly calls: { op: string; args: OpArgs }[] = [];
  #serial = 0;

  constructor(
    records: readonly StoredRecord[] = [],
    bodies: readonly (readonly [string, string])[] = [],
  ) {
    this.state = workspace(records, bodies);
  }

  source = (): MediaSource | null => {
    if (!this.open) return null;
    const authority: MediaAuthority = { epoch: this.epoch, state: this.state, media: this.media };
    return { backend: this.backend, storage: this.storage, authority };
  };

  apply(op: string, args: OpArgs): void {
    this.calls.push({ op, args });
    const handler = this.handlers.get(op);
    if (handler) {
      handler(args);
      return;
    }
    this.#serial += 1;
    const at = '2026-03-05T14:07:09';
    const actor = { who: 'tamsel', device: 'desk' };
    const outcome = execOp(
      this.state,
      { opId: `fake-call-${String(this.#serial).padStart(4, '0')}`, op, args, at, actor },
      { now: at, actor, journal: () => undefined },
    );
    this.state = outcome.state;
  }

  audio(id = RECORDING_ID): Record<string, unknown> {
    return this.state.recs.get(id)?.audio as Record<string, unknown>;
  }
}

export interface FakeWorld {
  readonly vault: FakeVault;
  readonly ports: RecordingPorts;
  readonly recorders: FakeRecorder[];
  readonly streams: FakeStream[];
  readonly toasts: { text: string; request?: ToastRequest }[];
  readonly warnings: string[];
  readonly questions: ConfirmQuestion[];
  readonly held: Set<string>;
  readonly lockRequests: string[];
  readonly guards: { unload: number; keys: number; visible: (() => void)[] };
  /** Moves the monotonic clock on. */
  advance(ms: number): void;
  /** Runs the interval callbacks once. */
  tick(): void;
  /** What getUserMedia does next: a stream (default), or an error to throw. */
  microphone: { error: Error | null; gate: Promise<void> | null };
  answer: boolean;
  supported: readonly string[];
  recorderFails: boolean;
  wakeReleases: number;
}

export function fakeWorld(vault = new FakeVault()): FakeWorld {
  let clock = 1000;
  const ticks = new Set<() => void>();
  const world: FakeWorld = {
    vault,
    recorders: [],
    streams: [],
    toasts: [],
    warnings: [],
    questions: [],
    held: new Set(),
    lockRequests: [],
    guards: { unload: 0, keys: 0, visible: [] },
    advance: (ms) => {
      clock += ms;
    },
    tick: () => {
      for (const tick of ticks) tick();
    },
    microphone: { error: null, gate: null },
    answer: true,
    supported: ['audio/webm;codecs=opus', 'audio/mp4'],
    recorderFails: false,
    wakeReleases: 0,
    ports: undefined as unknown as RecordingPorts,
  };
  const ports: RecordingPorts = {
    getUserMedia: async () => {
      if (world.microphone.gate) await world.microphone.gate;
      if (world.microphone.error) throw world.microphone.error;
      const stream = new FakeStream();
      world.streams.push(stream);
      return stream;
    },
    createRecorder: (_stream, mimeType) => {
      if (world.recorderFails) throw new Error('NotSupportedError');
      const recorder = new FakeRecorder(mimeType);
      world.recorders.push(recorder);
      return recorder;
    },
    isTypeSupported: (type) => world.supported.includes(type),
    monotonic: () => clock,
    clock: () => '2026-03-05T14:07:09',
    newId: () => RECORDING_ID,
    source: () => vault.source(),
    dispatch: async (op, args, options) => {
      try {
        vault.apply(op, args);
        return { op };
      } catch (error) {
        const refusal = asOpError(error);
        if (options.onError) options.onError(refusal);
        else world.toasts.push({ text: refusal.message, request: { tone: 'error' } });
        return null;
      }
    },
    toast: (text, request) => void world.toasts.push({ text, ...(request ? { request } : {}) }),
    confirm: async (question) => {
      world.questions.push(question);
      return world.answer;
    },
    go: () => undefined,
    routeOf: (_state, id) => `#/notes?slug=${keyOf(id)}`,
    locks: {
      request: async (name, hold) => {
        world.lockRequests.push(name);
        world.held.add(name);
        try {
          await hold();
        } finally {
          world.held.delete(name);
        }
      },
      held: async () => [...world.held],
    },
    wakeLock: async (): Promise<WakeSentinel> => ({
      release: async () => {
        world.wakeReleases += 1;
      },
    }),
    page: {
      onVisible: (listener) => {
        world.guards.visible.push(listener);
        return () => {
          world.guards.visible = world.guards.visible.filter((other) => other !== listener);
        };
      },
      guardUnload: () => {
        world.guards.unload += 1;
        return () => {
          world.guards.unload -= 1;
        };
      },
      swallowKeys: (combos) => {
        world.guards.keys += combos.length;
        return () => {
          world.guards.keys -= combos.length;
        };
      },
    },
    meter: () => null,
    every: (_ms, tick) => {
      ticks.add(tick);
      return () => ticks.delete(tick);
    },
    objectUrl: (blob) => `blob:fake/${String(blob.size)}`,
    warn: (text) => void world.warnings.push(text),
  };
  (world as { ports: RecordingPorts }).ports = ports;
  return world;
}

/** Lets every queued promise callback run. */
export async function settle(rounds = 20): Promise<void> {
  for (let i = 0; i < rounds; i++) await new Promise<void>((resolve) => setTimeout(resolve, 0));
}
