import type { WriteCheck } from '../../vault/index';

// The parts of the media platform the capture uses, narrowed to what it calls so that tests can stand in for them.

export interface TrackLike {
  readonly muted: boolean;
  readonly readyState: 'live' | 'ended';
  onmute: ((event: Event) => unknown) | null;
  onunmute: ((event: Event) => unknown) | null;
  onended: ((event: Event) => unknown) | null;
  stop(): void;
}

export interface StreamLike {
  getAudioTracks(): readonly TrackLike[];
  getTracks(): readonly TrackLike[];
}

export interface ChunkEvent {
  readonly data: Blob;
}

export interface RecorderLike {
  readonly state: 'inactive' | 'recording' | 'paused';
  readonly mimeType: string;
  ondataavailable: ((event: ChunkEvent) => unknown) | null;
  onerror: ((event: Event) => unknown) | null;
  onstop: ((event: Event) => unknown) | null;
  start(timeslice: number): void;
  stop(): void;
  pause(): void;
  resume(): void;
}

/** The audio store as the capture writes it: every call checks that its binding is still current. */
export interface CaptureMedia {
  put(
    recording: string,
    seg: number,
    n: number,
    bytes: Uint8Array<ArrayBuffer>,
    check?: WriteCheck,
  ): Promise<void>;
}

/** What a segment recorder records with. */
export interface CaptureEnvironment {
  readonly media: CaptureMedia;
  /** The microphone stream of the start first; a new one on every later call. */
  getStream(): Promise<StreamLike>;
  /** A media recorder on the stream, asking for the type only when it is not empty. */
  create(stream: StreamLike, mimeType: string): RecorderLike;
  isSupported(type: string): boolean;
  /** A monotonic clock in milliseconds. */
  now(): number;
}

/** A closed segment, as the recorder hands it on for finalisation. */
export interface SegmentSummary {
  readonly n: number;
  readonly mime: string;
  readonly ms: number;
  /** Chunks written for the segment. */
  readonly chunks: number;
  readonly gapBefore?: number;
}

/** Where the recorder reports what happens. */
export interface CaptureEvents {
  segment(summary: SegmentSummary): void;
  /** The microphone came back after `ms`, or (0) went away for a time not yet known. */
  gap(ms: number): void;
  /** Audio could not be saved or the microphone could not be reopened. */
  lost(error: unknown): void;
  chunk(): void;
}
