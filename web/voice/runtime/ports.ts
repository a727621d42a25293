import type { OpError } from '../../records/ops/index';
import type { WorkspaceState } from '../../records/index';
import type { StreamLike, RecorderLike } from './capture-platform';
import type { MediaSource } from './media-binding';

// Everything the runtime needs from the document, handed in at construction so that tests can replace any of it.

export interface QuietDispatchOptions {
  readonly quiet: true;
  /** Receives a refusal instead of the error toast. */
  readonly onError?: (error: OpError) => void;
}

/** An applied operation, as the runtime looks at it; null when refused. */
export type Dispatch = (
  op: string,
  args: Readonly<Record<string, unknown>>,
  options: QuietDispatchOptions,
) => Promise<unknown>;

export interface ToastRequest {
  readonly tone?: 'error';
  readonly action?: { readonly label: string; readonly run: () => unknown };
}

export interface ConfirmQuestion {
  readonly title: string;
  readonly text: string;
  readonly confirm: string;
}

/** A held screen wake lock. */
export interface WakeSentinel {
  release(): Promise<void>;
}

export interface LockPort {
  /** Holds the exclusive lock while `hold` runs; rejects when the lock cannot be taken or was lost. */
  request(name: string, hold: () => Promise<void>): Promise<void>;
  /** Names of every lock held (by any document of the origin). */
  held(): Promise<string[]>;
}

/** The page the capture runs in. Each function returns the function that undoes it. */
export interface PagePort {
  onVisible(listener: () => void): () => void;
  /** Asks for confirmation before the page unloads. */
  guardUnload(): () => void;
  /** Binds key combinations to handlers that do nothing, so the keys are consumed. */
  swallowKeys(combos: readonly string[]): () => void;
}

export interface RecordingPorts {
  readonly getUserMedia: (constraints: MediaStreamConstraints) => Promise<StreamLike>;
  readonly createRecorder: (stream: StreamLike, mimeType: string) => RecorderLike;
  readonly isTypeSupported: (type: string) => boolean;
  /** Monotonic milliseconds (performance.now). */
  readonly monotonic: () => number;
  /** The workspace clock's date-time, YYYY-MM-DDTHH:MM:SS. */
  readonly clock: () => string;
  /** A fresh record id of the given type. */
  readonly newId: (type: string) => string;
  /** The backend, storage and media authority now open, or null. */
  readonly source: () => MediaSource | null;
  readonly dispatch: Dispatch;
  readonly toast: (text: string, request?: ToastRequest) => void;
  readonly confirm: (question: ConfirmQuestion) => Promise<boolean>;
  readonly go: (route: string) => void;
  readonly routeOf: (state: WorkspaceState | null, id: string) => string;
  readonly locks: LockPort | null;
  readonly wakeLock: (() => Promise<WakeSentinel>) | null;
  readonly page: PagePort;
  /** Measures the input level of the stream, calling `read` with the level; null without an audio context. */
  readonly meter: (stream: StreamLike, read: (level: number) => void) => { stop(): void } | null;
  readonly every: (ms: number, tick: () => void) => () => void;
  /** A blob of the parts and its object URL. */
  readonly objectUrl: (blob: Blob) => string;
  readonly warn: (text: string) => void;
}
