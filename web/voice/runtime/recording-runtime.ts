import { keyOf } from '../../records/index';
import type { OpError } from '../../records/ops/index';
import { CONSENT } from '../ops/voice-start';
import { clockText, commentLine } from '../format/clock-text';
import type {
  CaptureEnvironment,
  CaptureEvents,
  SegmentSummary,
  StreamLike,
} from './capture-platform';
import { readSegment, segmentDigest } from './finalise';
import { LiveRecording, type RecordingKind } from './live-state.svelte';
import { MediaBinding } from './media-binding';
import {
  AUDIO_LOST,
  CANNOT_RECORD,
  COMMENT_AFTER_STOP,
  COMMENT_NOT_SAVED,
  CONSENT_BUTTON,
  CONSENT_TEXT,
  CONSENT_TITLE,
  MICROPHONE_REFUSED,
  NO_MICROPHONE,
  NOT_SAVED_TOAST,
  OWNER_CHANGED,
  REFUSED_WARNING,
  STATUS_NOT_SAVED,
  WORK_DID_NOT_SETTLE,
} from './messages';
import type { RecordingPorts, WakeSentinel } from './ports';
import { LOCK_PREFIX, recoverRecordings } from './recovery';
import { CHUNK_MS, SegmentRecorder } from './segment-recorder';

// The recording runtime: the one live capture of the document from the microphone request to the stop toast,
// marks and comments typed while recording, and the recovery of recordings another document left unfinished.
// Every record change goes through operations; audio goes to the store of the vault the capture started in.

const TICK_MS = 250;
const MARK_LABEL_LIMIT = 80;
const RELOAD_KEYS = ['mod+r', 'f5'] as const;
// WebKitGTK's recorder delivers no data from a desktop sound server unless the capture names a sample rate.
const MICROPHONE: MediaStreamConstraints = {
  audio: { echoCancellation: true, noiseSuppression: true, sampleRate: 48000 },
  video: false,
};

interface LiveCapture {
  readonly owner: MediaBinding;
  readonly id: string;
  readonly key: string;
  readonly kind: RecordingKind;
  readonly nav: string;
  body: string;
  readonly recorder: SegmentRecorder;
  readonly offs: (() => void)[];
  timer: (() => void) | null;
  meter: { stop(): void } | null;
  wake: WakeSentinel | null;
  release: () => void;
  stopping: Promise<void> | null;
  ended: boolean;
}

interface PendingStart {
  cancelled: boolean;
  stream: StreamLike | null;
}

const errorName = (error: unknown): string =>
  typeof error === 'object' && error !== null && 'name' in error ? String(error.name) : '';

const stopTracks = (stream: StreamLike | null): void => {
  for (const track of stream?.getTracks() ?? []) track.stop();
};

export class RecordingRuntime {
  readonly rec = new LiveRecording();
  readonly #ports: RecordingPorts;
  #binding: MediaBinding | null = null;
  #live: LiveCapture | null = null;
  #pending: Promise<boolean> | null = null;
  #pendingStart: PendingStart | null = null;
  readonly #captured = new Set<string>();

  constructor(ports: RecordingPorts) {
    this.#ports = ports;
  }

  /** Starts a memo or a meeting; resolves to whether recording began. */
  start(kind: RecordingKind): Promise<boolean> {
    if (this.#pending) return this.#pending;
    if (this.rec.phase !== 'idle') return Promise.resolve(this.focusBar());
    const pending: PendingStart = { cancelled: false, stream: null };
    this.#pendingStart = pending;
    const run = this.#begin(kind, pending)
      .catch((error: unknown) => {
        this.#report(this.#binding, error);
        return false;
      })
      .finally(() => {
        if (this.#pending === run) this.#pending = null;
        if (this.#pendingStart === pending) this.#pendingStart = null;
      });
    this.#pending = run;
    return run;
  }

  /** Asks everyone's consent, then starts a meeting. */
  async startMeeting(): Promise<boolean> {
    if (this.#pending || this.rec.phase !== 'idle') return this.start('meeting');
    const agreed = await this.#ports.confirm({
      title: CONSENT_TITLE,
      text: CONSENT_TEXT,
      confirm: CONSENT_BUTTON,
    });
    return agreed ? this.start('meeting') : false;
  }

  /** Makes a start that waits for the microphone or for its record give up. */
  cancelPendingStart(): void {
    const pending = this.#pendingStart;
    if (!pending) return;
    pending.cancelled = true;
    stopTracks(pending.stream);
  }

  /** Stops the live recording; the same task while a stop runs. */
  stop(): Promise<void> {
    const capture = this.#live;
    if (!capture) return Promise.resolve();
    capture.stopping ??= this.#stopSequence(capture);
    return capture.stopping;
  }

  /** Toggles between recording and paused. */
  pause(): void {
    const capture = this.#live;
    if (!capture || capture.stopping) return;
    if (this.rec.phase === 'recording') {
      capture.recorder.pause();
      this.rec.setPhase('paused');
    } else if (this.rec.phase === 'paused') {
      capture.recorder.unpause();
      this.rec.setPhase('recording');
    }
  }

  /** Sets a time mark at the recorded time. */
  async mark(label?: string): Promise<void> {
    const capture = this.#usable();
    if (!capture) return;
    this.rec.countMark();
    const text = (label ?? '').trim().slice(0, MARK_LABEL_LIMIT);
    try {
      await this.#quiet('voice.mark', {
        id: capture.id,
        ms: Math.round(capture.recorder.elapsed()),
        ...(text ? { label: text } : {}),
      });
    } catch (error) {
      this.#report(capture.owner, error);
    }
  }

  /** Saves a comment typed while recording as a comment line of the recording's body. */
  async note(text: string, at?: number): Promise<void> {
    const capture = this.#usable();
    if (!capture) throw new Error(COMMENT_AFTER_STOP);
    if (text.trim() === '') return;
    const elapsed = capture.recorder.elapsed();
    const ms = at === undefined ? elapsed : Math.min(Math.max(at, 0), elapsed);
    const state = capture.owner.state();
    const current = state?.bodies.get(capture.id) ?? capture.body;
    const body = `${current.trimEnd()}\n\n${commentLine(ms, text)}\n`;
    let refusal: OpError | null = null;
    const result = await this.#ports.dispatch(
      'body.set',
      { id: capture.id, body, base: state?.etags.get(capture.id) ?? null },
      {
        quiet: true,
        onError: (error) => {
          refusal = error;
        },
      },
    );
    if (result === null || result === undefined) {
      const message = (refusal as OpError | null)?.message;
      throw new Error(message ? message : COMMENT_NOT_SAVED);
    }
    capture.body = body;
    this.rec.countNote();
  }

  /** Recovers the recordings other documents left unfinished; once per vault binding. */
  recover(): Promise<void> {
    const binding = this.#currentBinding();
    if (!binding) return Promise.resolve();
    binding.recovery ??= recoverRecordings(binding, {
      heldLocks: () => this.#ports.locks?.held() ?? Promise.resolve([]),
      captured: this.#captured,
      apply: async (op, args) => (await this.#quiet(op, args)) !== null,
    }).catch((error: unknown) => this.#report(binding, error));
    return binding.recovery;
  }

  /** Playable audio per stored segment: segment number → object URL (the caller revokes them). */
  async localAudio(
    id: string,
    segments: readonly { readonly n: number; readonly mime?: string }[],
    each?: (n: number, blob: Blob) => void,
  ): Promise<Map<number, string>> {
    const urls = new Map<number, string>();
    const binding = this.#currentBinding();
    if (!binding) return urls;
    const key = keyOf(id);
    const numbers = [...new Set((await binding.media.list(key)).map((part) => part.seg))];
    for (const n of numbers) {
      const { bytes } = await readSegment(binding.media, key, n);
      const type = segments.find((segment) => segment.n === n)?.mime ?? 'audio/webm';
      const blob = new Blob([bytes], { type });
      each?.(n, blob);
      urls.set(n, this.#ports.objectUrl(blob));
    }
    return urls;
  }

  /** An estimate of the audio stored for a recording: 4 s per chunk; 0 when the store cannot be read. */
  async savedMs(id: string): Promise<number> {
    try {
      const binding = this.#currentBinding();
      if (!binding) return 0;
      return (await binding.media.list(keyOf(id))).length * CHUNK_MS;
    } catch {
      return 0;
    }
  }

  /** The route of the live recording's page, or null while nothing is live. */
  liveRoute(): string | null {
    return this.#live?.nav ?? null;
  }

  focusBar(): boolean {
    const bar = this.rec.barEl;
    bar?.focus();
    return bar !== null;
  }

  #usable(): LiveCapture | null {
    const capture = this.#live;
    if (!capture || capture.stopping || this.rec.phase === 'idle' || !capture.owner.current())
      return null;
    return capture;
  }

  #currentBinding(): MediaBinding | null {
    if (this.#binding?.current()) return this.#binding;
    this.#binding = MediaBinding.bind(this.#ports.source);
    return this.#binding;
  }

  /** Dispatches quietly; a refusal is only a console warning and gives null. */
  async #quiet(op: string, args: Readonly<Record<string, unknown>>): Promise<unknown> {
    const result = await this.#ports.dispatch(op, args, {
      quiet: true,
      onError: (error) => this.#ports.warn(`${REFUSED_WARNING}${error.message}`),
    });
    return result ?? null;
  }

  #report(binding: MediaBinding | null, error: unknown): void {
    const reported =
      error instanceof Error && error.message ? error : new Error(WORK_DID_NOT_SETTLE);
    binding?.errors.push(reported);
    this.#ports.warn(`voice: ${reported.message}`);
    this.#ports.toast(NOT_SAVED_TOAST, { tone: 'error' });
  }

  async #begin(kind: RecordingKind, pending: PendingStart): Promise<boolean> {
    const binding = this.#currentBinding();
    if (!binding) return false;
    let stream: StreamLike;
    try {
      stream = await this.#ports.getUserMedia(MICROPHONE);
    } catch (error) {
      const text = errorName(error) === 'NotFoundError' ? NO_MICROPHONE : MICROPHONE_REFUSED;
      this.#ports.toast(text, { tone: 'error' });
      return false;
    }
    pending.stream = stream;
    const given = (): boolean => pending.cancelled || !binding.current();
    if (given()) {
      stopTracks(stream);
      return false;
    }
    const id = this.#ports.newId('item');
    const at = this.#ports.clock();
    const started = await this.#ports.dispatch(
      'voice.start',
      {
        id,
        at,
        kind,
        lang: 'sl',
        ...(kind === 'meeting' ? { consent: { at, text: CONSENT } } : {}),
      },
      { quiet: true },
    );
    if (started === null || started === undefined || given()) {
      stopTracks(stream);
      return false;
    }
    return this.#capture(binding, id, kind, stream);
  }

  async #capture(
    binding: MediaBinding,
    id: string,
    kind: RecordingKind,
    stream: StreamLike,
  ): Promise<boolean> {
    this.rec.begin(id, kind);
    const key = keyOf(id);
    const state = binding.state();
    let capture: LiveCapture | null = null;
    const recorder = new SegmentRecorder(
      key,
      this.#environment(binding, stream),
      this.#events(binding, id, key, () => capture),
    );
    capture = {
      owner: binding,
      id,
      key,
      kind,
      nav: this.#ports.routeOf(state, id),
      body: state?.bodies.get(id) ?? '',
      recorder,
      offs: [],
      timer: null,
      meter: null,
      wake: null,
      release: () => undefined,
      stopping: null,
      ended: false,
    };
    this.#live = capture;
    this.#captured.add(key);
    try {
      await recorder.start();
    } catch {
      stopTracks(stream);
      this.#cleanUp(capture);
      if (binding.current()) {
        await this.#quiet('voice.delete', { id });
        this.#ports.toast(CANNOT_RECORD, { tone: 'error' });
      }
      return false;
    }
    if (this.#live !== capture || capture.stopping) return false;
    this.rec.setPhase('recording');
    this.#holdLock(capture);
    capture.meter = this.#ports.meter(stream, (level) => this.rec.setLevel(level));
    capture.timer = this.#ports.every(TICK_MS, () => this.rec.setMs(recorder.elapsed()));
    this.#keepAwake(capture);
    capture.offs.push(
      this.#ports.page.onVisible(() => {
        if (this.#live !== capture || capture.stopping || this.rec.phase === 'idle') return;
        recorder.resume().catch((error: unknown) => this.#report(binding, error));
        this.#keepAwake(capture);
      }),
      this.#ports.page.guardUnload(),
      this.#ports.page.swallowKeys(RELOAD_KEYS),
    );
    return true;
  }

  #environment(binding: MediaBinding, first: StreamLike): CaptureEnvironment {
    let initial: StreamLike | null = first;
    const checked = <T>(work: () => T): T => {
      binding.assertCurrent();
      return work();
    };
    return {
      media: binding.media,
      getStream: async () => {
        binding.assertCurrent();
        const stream = initial ?? (await this.#ports.getUserMedia(MICROPHONE));
        initial = null;
        return stream;
      },
      create: (stream, mimeType) => checked(() => this.#ports.createRecorder(stream, mimeType)),
      isSupported: (type) => checked(() => this.#ports.isTypeSupported(type)),
      now: () => this.#ports.monotonic(),
    };
  }

  #events(
    binding: MediaBinding,
    id: string,
    key: string,
    capture: () => LiveCapture | null,
  ): CaptureEvents {
    return {
      segment: (summary) =>
        void binding.segments.run(() => this.#finalise(binding, id, key, summary)),
      gap: (ms) => {
        if (this.#live !== null && this.#live === capture()) this.rec.setGap(ms === 0 ? 1 : ms);
      },
      lost: () => {
        binding.segments.fail();
        this.#report(binding, new Error(AUDIO_LOST));
        this.stop().catch(() => undefined);
      },
      chunk: () => undefined,
    };
  }

  async #finalise(
    binding: MediaBinding,
    id: string,
    key: string,
    summary: SegmentSummary,
  ): Promise<boolean> {
    binding.assertCurrent();
    const { bytes } = await readSegment(binding.media, key, summary.n);
    const applied = await this.#quiet('voice.segment', {
      id,
      n: summary.n,
      mime: summary.mime,
      ms: summary.ms,
      ...(summary.gapBefore ? { gapBefore: summary.gapBefore } : {}),
      ...(await segmentDigest(bytes)),
    });
    return applied !== null;
  }

  #holdLock(capture: LiveCapture): void {
    const locks = this.#ports.locks;
    if (!locks) return;
    let release: () => void = () => undefined;
    const held = new Promise<void>((resolve) => {
      release = resolve;
    });
    capture.release = release;
    locks
      .request(`${LOCK_PREFIX}${capture.key}`, async () => {
        // Granted after the capture ended: give it back at once.
        if (capture.ended || capture.stopping) return;
        await held;
      })
      .catch((error: unknown) => this.#report(capture.owner, error));
  }

  #keepAwake(capture: LiveCapture): void {
    const request = this.#ports.wakeLock;
    if (!request) return;
    request().then(
      (sentinel) => {
        if (capture.ended || this.#live !== capture) {
          void sentinel.release().catch(() => undefined);
          return;
        }
        const previous = capture.wake;
        capture.wake = sentinel;
        if (previous && previous !== sentinel) void previous.release().catch(() => undefined);
      },
      () => undefined,
    );
  }

  #cleanUp(capture: LiveCapture): void {
    capture.ended = true;
    capture.timer?.();
    capture.timer = null;
    capture.meter?.stop();
    capture.meter = null;
    void capture.wake?.release().catch(() => undefined);
    capture.wake = null;
    capture.release();
    for (const off of capture.offs.splice(0)) off();
    this.#captured.delete(capture.key);
    if (this.#live === capture) {
      // The capture leaves the live slot whatever happens next, so a failed stop never keeps the window from
      // locking or closing; its recording is left to recovery.
      this.#live = null;
      this.rec.end();
    }
  }

  async #stopSequence(capture: LiveCapture): Promise<void> {
    const elapsed = capture.recorder.elapsed();
    const wasLive = this.#live === capture;
    try {
      try {
        await capture.recorder.stop();
        await capture.owner.segments.drain();
      } finally {
        this.#cleanUp(capture);
      }
      if (!capture.owner.current()) throw new Error(OWNER_CHANGED);
      if ((await this.#quiet('voice.status', { id: capture.id, status: 'local' })) === null)
        throw new Error(STATUS_NOT_SAVED);
    } catch (error) {
      this.#report(capture.owner, error);
      throw error;
    }
    if (wasLive) {
      const word = capture.kind === 'meeting' ? 'meeting' : 'voice memo';
      this.#ports.toast(`Saved ${word} · ${clockText(elapsed)}`, {
        action: { label: 'Open', run: () => this.#ports.go(capture.nav) },
      });
    }
  }
}
