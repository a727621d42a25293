import {
  currentBackend,
  dispatch,
  iso,
  makeId,
  recordById,
  routeOf,
  type PipelineBackend,
} from '../../records/index';
import { bindKey, confirm, router, toast } from '../../runtime/index';
import { currentStorageAuthority, type MediaAuthority } from '../../vault/index';
import type { RecorderLike, StreamLike } from './capture-platform';
import type { MediaSource } from './media-binding';
import type { LockPort, PagePort, RecordingPorts, WakeSentinel } from './ports';

// The runtime's ports in a real document: the browser's media, locks and page events, and the workspace's write
// pipeline, toasts, confirmation dialog and router.

type BrowserWindow = Window & typeof globalThis;

const METER_MS = 50;
const REDUCED_METER_MS = 100;
const FFT_SIZE = 2048;

type WithMediaAuthority = PipelineBackend & { mediaAuthority?: () => MediaAuthority | null };

function mediaSource(): MediaSource | null {
  const backend = currentBackend() as WithMediaAuthority | null;
  if (!backend) return null;
  return {
    backend,
    storage: currentStorageAuthority(),
    authority: typeof backend.mediaAuthority === 'function' ? backend.mediaAuthority() : null,
  };
}

function browserLocks(win: BrowserWindow): LockPort | null {
  const locks = win.navigator.locks as LockManager | undefined;
  if (!locks) return null;
  return {
    request: (name, hold) => locks.request(name, { mode: 'exclusive' }, hold),
    held: async () => {
      const snapshot = await locks.query();
      return (snapshot.held ?? []).flatMap((lock) => (lock.name ? [lock.name] : []));
    },
  };
}

function browserWakeLock(win: BrowserWindow): (() => Promise<WakeSentinel>) | null {
  const wake = (win.navigator as Navigator & { wakeLock?: WakeLock }).wakeLock;
  return wake ? () => wake.request('screen') : null;
}

function browserPage(win: BrowserWindow): PagePort {
  const doc = win.document;
  return {
    onVisible(listener) {
      const changed = (): void => {
        if (doc.visibilityState === 'visible') listener();
      };
      doc.addEventListener('visibilitychange', changed);
      return () => doc.removeEventListener('visibilitychange', changed);
    },
    guardUnload() {
      const ask = (event: BeforeUnloadEvent): void => {
        event.preventDefault();
        event.returnValue = '';
      };
      win.addEventListener('beforeunload', ask);
      return () => win.removeEventListener('beforeunload', ask);
    },
    swallowKeys(combos) {
      const offs = combos.map((combo) => bindKey(combo, () => undefined, { allowInInput: true }));
      return () => {
        for (const off of offs) off();
      };
    },
  };
}

function browserMeter(win: BrowserWindow) {
  return (stream: StreamLike, read: (level: number) => void): { stop(): void } | null => {
    const Context = win.AudioContext as typeof AudioContext | undefined;
    if (!Context) return null;
    let context: AudioContext;
    try {
      context = new Context();
    } catch {
      return null;
    }
    const analyser = context.createAnalyser();
    analyser.fftSize = FFT_SIZE;
    context.createMediaStreamSource(stream as MediaStream).connect(analyser);
    const samples = new Float32Array(FFT_SIZE);
    const reduced = win.matchMedia?.('(prefers-reduced-motion: reduce)').matches ?? false;
    const timer = win.setInterval(
      () => {
        analyser.getFloatTimeDomainData(samples);
        let sum = 0;
        for (const sample of samples) sum += sample * sample;
        read(Math.min(1, Math.sqrt(sum / samples.length)));
      },
      reduced ? REDUCED_METER_MS : METER_MS,
    );
    return {
      stop: () => {
        win.clearInterval(timer);
        void context.close().catch(() => undefined);
      },
    };
  };
}

/** The ports of the recording runtime in this document. */
export function documentRecordingPorts(win: BrowserWindow = window): RecordingPorts {
  const Recorder = win.MediaRecorder as typeof MediaRecorder | undefined;
  return {
    getUserMedia: (constraints) => win.navigator.mediaDevices.getUserMedia(constraints),
    createRecorder: (stream, mimeType): RecorderLike => {
      if (!Recorder) throw new Error('MediaRecorder is unavailable');
      return new Recorder(stream as MediaStream, mimeType ? { mimeType } : {}) as RecorderLike;
    },
    isTypeSupported: (type) => Recorder?.isTypeSupported(type) ?? false,
    monotonic: () => win.performance.now(),
    clock: () => iso(),
    newId: (type) => makeId(type),
    source: mediaSource,
    dispatch: (op, args, options) => dispatch(op, args, options),
    toast: (text, request) =>
      void toast(text, {
        ...(request?.tone ? { tone: request.tone } : {}),
        ...(request?.action ? { action: request.action } : {}),
      }),
    confirm: async (question) =>
      (await confirm({ title: question.title, text: question.text, confirm: question.confirm })).ok,
    go: (route) => router.go(route),
    routeOf: (state, id) =>
      state ? routeOf(recordById(state, id), state) : `#/notes?slug=${encodeURIComponent(id)}`,
    locks: browserLocks(win),
    wakeLock: browserWakeLock(win),
    page: browserPage(win),
    meter: browserMeter(win),
    every: (ms, tick) => {
      const timer = win.setInterval(tick, ms);
      return () => win.clearInterval(timer);
    },
    objectUrl: (blob) => win.URL.createObjectURL(blob),
    warn: (text) => console.warn(text),
  };
}
