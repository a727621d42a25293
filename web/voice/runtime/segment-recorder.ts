import type {
  CaptureEnvironment,
  CaptureEvents,
  ChunkEvent,
  RecorderLike,
  SegmentSummary,
  StreamLike,
  TrackLike,
} from './capture-platform';
import { chooseRecorderType, containerOf } from './container-type';

// Cuts one capture into segments. A segment is one run of one media recorder; it ends when the microphone goes
// away (mute, unplugged) or the capture stops, and the next one begins when the microphone is back. Chunks are
// written one after another through one promise chain, so they reach the store in order and a segment is handed
// on only after its last chunk was written.

export const CHUNK_MS = 4000;
const FALLBACK_TYPE = 'audio/webm';

export class SegmentRecorder {
  readonly key: string;
  readonly #env: CaptureEnvironment;
  readonly #ev: CaptureEvents;
  #stream: StreamLike | null = null;
  #rec: RecorderLike | null = null;
  #seg = -1;
  #written = 0;
  #mime = '';
  #done = 0;
  /** Clock reading when the current run began; null while not running. */
  #since: number | null = null;
  #ran = 0;
  #gapFrom = 0;
  #gapBefore = 0;
  #chain: Promise<void> = Promise.resolve();
  #closing: Promise<void> | null = null;
  #stopped = false;
  #paused = false;
  #lost = false;
  #track: TrackLike | null = null;

  constructor(key: string, env: CaptureEnvironment, ev: CaptureEvents) {
    this.key = key;
    this.#env = env;
    this.#ev = ev;
  }

  /** The number of the current (or last) segment; -1 before the first. */
  get seg(): number {
    return this.#seg;
  }

  get paused(): boolean {
    return this.#paused;
  }

  /** Recorded time in ms: closed segments, the current one so far, never the pauses or gaps. */
  elapsed(): number {
    const running = this.#since === null ? 0 : this.#env.now() - this.#since;
    return this.#done + this.#ran + running;
  }

  async start(): Promise<void> {
    this.#stream = await this.#env.getStream();
    this.#mime = chooseRecorderType((type) => this.#env.isSupported(type));
    this.#watchTrack();
    this.#open(0);
  }

  pause(): void {
    if (this.#paused) return;
    this.#paused = true;
    if (this.#rec?.state === 'recording') this.#rec.pause();
    this.#stopClock();
  }

  unpause(): void {
    if (!this.#paused) return;
    this.#paused = false;
    if (this.#rec) {
      if (this.#rec.state === 'paused') this.#rec.resume();
      this.#since = this.#env.now();
    }
  }

  /** Opens the next segment once the microphone is usable again. */
  async resume(): Promise<void> {
    if (this.#stopped || this.#rec) return;
    if (this.#closing) await this.#closing;
    if (this.#stopped || this.#rec) return;
    const tracks = this.#stream?.getAudioTracks() ?? [];
    if (!this.#stream || tracks.every((track) => track.readyState === 'ended')) {
      try {
        this.#unwatchTrack();
        this.#stopTracks();
        this.#stream = await this.#env.getStream();
      } catch (error) {
        this.#signalLost(error);
        return;
      }
      if (this.#stopped) {
        this.#stopTracks();
        return;
      }
      this.#watchTrack();
    } else if (tracks.some((track) => track.muted)) {
      // The unmute resumes.
      return;
    }
    if (this.#stopped || this.#rec) return;
    const gap = Math.max(0, Math.round(this.#env.now() - this.#gapFrom));
    this.#ev.gap(gap);
    this.#open(gap);
  }

  /** Closes the last segment, waits for every chunk write, and lets go of the microphone. */
  async stop(): Promise<void> {
    this.#stopped = true;
    try {
      await this.#close();
      await this.#chain;
    } finally {
      this.#unwatchTrack();
      this.#stopTracks();
    }
  }

  #stopClock(): void {
    if (this.#since === null) return;
    this.#ran += this.#env.now() - this.#since;
    this.#since = null;
  }

  #open(gap: number): void {
    const stream = this.#stream;
    if (!stream) return;
    this.#seg += 1;
    this.#written = 0;
    this.#ran = 0;
    this.#since = this.#env.now();
    this.#gapBefore = gap;
    const seg = this.#seg;
    const recorder = this.#env.create(stream, this.#mime);
    let next = 0;
    recorder.ondataavailable = (event: ChunkEvent) => {
      if (!event.data || event.data.size === 0) return;
      const n = next;
      next += 1;
      this.#chain = this.#chain.then(async () => {
        try {
          const bytes = new Uint8Array(await event.data.arrayBuffer());
          await this.#env.media.put(this.key, seg, n, bytes);
          if (seg === this.#seg) this.#written += 1;
          this.#ev.chunk();
        } catch (error) {
          this.#signalLost(error);
        }
      });
    };
    // A failed recorder ends its segment; the capture goes on at the next resume.
    recorder.onerror = () => void this.#close();
    this.#rec = recorder;
    recorder.start(CHUNK_MS);
    if (this.#paused) {
      recorder.pause();
      this.#stopClock();
    }
  }

  #close(): Promise<void> {
    const recorder = this.#rec;
    if (!recorder) return this.#closing ?? Promise.resolve();
    this.#rec = null;
    this.#stopClock();
    this.#gapFrom = this.#env.now();
    const ms = Math.round(this.#ran);
    this.#done += ms;
    this.#ran = 0;
    const summary: Omit<SegmentSummary, 'chunks'> = {
      n: this.#seg,
      mime: containerOf(recorder.mimeType || this.#mime, FALLBACK_TYPE),
      ms,
      ...(this.#gapBefore !== 0 ? { gapBefore: this.#gapBefore } : {}),
    };
    const stopped = new Promise<void>((resolve) => {
      if (recorder.state === 'inactive') {
        resolve();
        return;
      }
      recorder.onstop = () => resolve();
      try {
        recorder.stop();
      } catch {
        resolve();
      }
    });
    const closing = (async () => {
      await stopped;
      // The last chunk arrives before the stop event, so the chain now holds every write of the segment.
      await this.#chain;
      recorder.ondataavailable = null;
      recorder.onerror = null;
      this.#ev.segment({ ...summary, chunks: this.#written });
    })();
    this.#closing = closing;
    void closing.finally(() => {
      if (this.#closing === closing) this.#closing = null;
    });
    return closing;
  }

  #signalLost(error: unknown): void {
    if (this.#lost) return;
    this.#lost = true;
    this.#ev.lost(error);
  }

  #watchTrack(): void {
    const track = this.#stream?.getAudioTracks()[0] ?? null;
    this.#track = track;
    if (!track) return;
    const interrupted = (): void => {
      void this.#close().then(() => this.#ev.gap(0));
    };
    track.onmute = interrupted;
    track.onended = interrupted;
    track.onunmute = () => void this.resume();
  }

  #unwatchTrack(): void {
    if (!this.#track) return;
    this.#track.onmute = null;
    this.#track.onunmute = null;
    this.#track.onended = null;
    this.#track = null;
  }

  #stopTracks(): void {
    for (const track of this.#stream?.getTracks() ?? []) track.stop();
  }
}
