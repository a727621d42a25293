import { unreadable, type RecordingAudio, type SegmentProblem } from './segment-audio';
import {
  buildPieces,
  cycleSpeed,
  locate,
  positionIn,
  SKIP_MS,
  type Piece,
  type SegmentEntry,
  withUrls,
} from './timeline';

// The one player of the document: a recording's segments played one after the other on a single audio element
// as one continuous timeline. The recording page, the library and the transcript all drive this same player.

export const CANNOT_PLAY = 'This recording can’t be played';
/** Far past any end: an element playing a recorded blob learns its duration only after seeking there. */
const SCAN_SECONDS = 1e101;

/** The audio element, as far as the player uses it. */
export interface PlayerElement extends EventTarget {
  src: string;
  currentTime: number;
  readonly duration: number;
  playbackRate: number;
  preload: string;
  load(): void;
  play(): Promise<void>;
  pause(): void;
  removeAttribute(name: string): void;
}

export interface PlayerPorts {
  /** The recording's stored audio per segment. */
  readonly read: (id: string, segments: readonly SegmentEntry[]) => Promise<RecordingAudio>;
  readonly objectUrl: (blob: Blob) => string;
  readonly revoke: (url: string) => void;
}

export interface PlayerFacet {
  readonly ms?: unknown;
  readonly segments?: readonly Readonly<Record<string, unknown>>[];
  readonly marks?: readonly Readonly<Record<string, unknown>>[];
}

const ELEMENT_EVENTS = [
  'playing',
  'pause',
  'timeupdate',
  'ended',
  'loadedmetadata',
  'durationchange',
  'error',
] as const;

function entriesOf(audio: PlayerFacet): SegmentEntry[] {
  return (audio.segments ?? []).flatMap((segment) =>
    typeof segment.n === 'number'
      ? [
          {
            n: segment.n,
            ms: typeof segment.ms === 'number' ? segment.ms : 0,
            ...(typeof segment.mime === 'string' ? { mime: segment.mime } : {}),
          },
        ]
      : [],
  );
}

export class SharedPlayer {
  #id = $state<string | null>(null);
  #pos = $state(0);
  #total = $state(0);
  #playing = $state(false);
  #rate = $state(1);
  #marks = $state.raw<readonly Readonly<Record<string, unknown>>[]>([]);
  #ready = $state(false);
  #error = $state('');
  #pieces = $state.raw<readonly Piece[]>([]);
  #problems = $state.raw<readonly SegmentProblem[]>([]);
  #loading = $state(false);

  readonly #ports: PlayerPorts;
  #element: PlayerElement | null = null;
  #detach: (() => void) | null = null;
  #loads = 0;
  #index = 0;
  /** Where to start a piece whose source is still loading, in ms within the piece. */
  #wanted: number | null = null;
  #scanning = false;
  /** Play once the loading piece has reached its wanted position. */
  #playAfterLoad = false;
  #urls: string[] = [];

  constructor(ports: PlayerPorts) {
    this.#ports = ports;
  }

  get id(): string | null {
    return this.#id;
  }
  get pos(): number {
    return this.#pos;
  }
  get total(): number {
    return this.#total;
  }
  get playing(): boolean {
    return this.#playing;
  }
  get rate(): number {
    return this.#rate;
  }
  get marks(): readonly Readonly<Record<string, unknown>>[] {
    return this.#marks;
  }
  get ready(): boolean {
    return this.#ready;
  }
  get error(): string {
    return this.#error;
  }
  get pieces(): readonly Piece[] {
    return this.#pieces;
  }
  /** Segments that could not be read, with the reason. */
  get problems(): readonly SegmentProblem[] {
    return this.#problems;
  }
  get loading(): boolean {
    return this.#loading;
  }

  /** Plays through the element and takes over its events. The function returned lets it go again, unless another
   * element has taken over since: a page that mounts its player before the last page's is gone keeps its own. */
  attach(element: PlayerElement): () => void {
    this.#release();
    this.#element = element;
    const handler = (event: Event): void =>
      this.#handle(event.type as (typeof ELEMENT_EVENTS)[number]);
    for (const type of ELEMENT_EVENTS) element.addEventListener(type, handler);
    this.#detach = () => {
      for (const type of ELEMENT_EVENTS) element.removeEventListener(type, handler);
    };
    element.playbackRate = this.#rate;
    const piece = this.#pieces[this.#index];
    if (piece && element.src !== piece.url) {
      const at = locate(this.#pieces, this.#total, this.#pos).offset;
      this.#setSource(piece, this.#wanted ?? at);
    }
    return () => {
      if (this.#element === element) this.#release();
    };
  }

  /** Lets the current element go. Left alone it would keep playing and reading, even out of the page, from a URL
   * about to be revoked: it is stopped and taken off the recording first. */
  #release(): void {
    const element = this.#element;
    this.#detach?.();
    this.#detach = null;
    this.#element = null;
    if (!element) return;
    element.pause();
    this.#playing = false;
    this.#playAfterLoad = false;
    if (this.#urls.includes(element.src)) this.#dropSource(element);
  }

  /** Loads the recording's stored audio; a later load wins over an earlier one still reading. */
  async load(id: string, audio: PlayerFacet): Promise<void> {
    const load = ++this.#loads;
    this.#pause();
    this.#revokeAll();
    this.#id = id;
    this.#error = '';
    this.#ready = false;
    this.#loading = true;
    const segments = entriesOf(audio);
    let read: RecordingAudio;
    try {
      read = await this.#ports.read(id, segments);
    } catch (error) {
      read = unreadable(error);
    }
    const playable = withUrls(read.blobs, this.#ports.objectUrl);
    const urls = [...playable.values()].map((segment) => segment.url);
    if (load !== this.#loads) {
      for (const url of urls) this.#ports.revoke(url);
      return;
    }
    this.#urls = urls;
    const { pieces, total } = buildPieces(
      segments,
      playable,
      typeof audio.ms === 'number' ? audio.ms : 0,
    );
    this.#pieces = pieces;
    this.#total = total;
    this.#problems = read.problems;
    this.#marks = audio.marks ?? [];
    this.#ready = pieces.length > 0;
    this.#pos = 0;
    this.#index = 0;
    this.#wanted = null;
    this.#loading = false;
    const first = pieces[0];
    if (first) this.#setSource(first, 0);
  }

  /** Switches to a piece at a position inside it, and plays when asked. */
  open(index: number, offset: number, play: boolean): void {
    const piece = this.#pieces[index];
    const element = this.#element;
    if (!piece) return;
    this.#index = index;
    if (element) {
      element.playbackRate = this.#rate;
      if (element.src !== piece.url || this.#wanted !== null) {
        if (element.src !== piece.url) this.#setSource(piece, offset);
        else this.#wanted = offset;
        // Playing starts once the piece stands at the wanted position, not from its start.
        if (play) this.#playAfterLoad = true;
        return;
      }
      element.currentTime = offset / 1000;
      if (play) this.#play();
    } else {
      this.#wanted = offset;
    }
  }

  toggle(): void {
    if (!this.#ready) return;
    if (this.#playing) this.#pause();
    else this.seek(this.#pos, true);
  }

  /** Moves to a moment of the whole recording; keeps playing when it was. */
  seek(ms: number, play = false): void {
    if (!this.#ready) return;
    const { index, offset, pos } = locate(this.#pieces, this.#total, ms);
    this.#pos = pos;
    this.open(index, offset, play || this.#playing);
  }

  skip(ms: number): void {
    this.seek(this.#pos + ms);
  }

  back(): void {
    this.skip(-SKIP_MS);
  }

  forward(): void {
    this.skip(SKIP_MS);
  }

  cycle(step: 1 | -1): void {
    this.#rate = cycleSpeed(this.#rate, step);
    if (this.#element) this.#element.playbackRate = this.#rate;
  }

  /** Lets the recording go: nothing plays and every object URL is revoked. */
  release(): void {
    this.#loads += 1;
    this.#pause();
    this.#revokeAll();
    if (this.#element) this.#dropSource(this.#element);
    this.#id = null;
    this.#pos = 0;
    this.#total = 0;
    this.#playing = false;
    this.#marks = [];
    this.#ready = false;
    this.#error = '';
    this.#pieces = [];
    this.#problems = [];
    this.#loading = false;
    this.#index = 0;
    this.#wanted = null;
    this.#scanning = false;
    this.#playAfterLoad = false;
  }

  #setSource(piece: Piece, offset: number): void {
    const element = this.#element;
    this.#wanted = offset;
    this.#scanning = false;
    this.#playAfterLoad = false;
    if (!element) return;
    element.preload = 'metadata';
    element.src = piece.url;
    element.load();
  }

  #dropSource(element: PlayerElement): void {
    element.removeAttribute('src');
    element.load();
  }

  #play(): void {
    const element = this.#element;
    if (!element) return;
    element.play().catch(() => {
      this.#playing = false;
    });
  }

  #pause(): void {
    this.#playAfterLoad = false;
    this.#element?.pause();
    this.#playing = false;
  }

  /** Revokes the object URLs, after taking the element off the one it plays: a revoked URL the element still reads
   * from fails its next read ("file not found") and drops what it had buffered. */
  #revokeAll(): void {
    const element = this.#element;
    if (element && this.#urls.includes(element.src)) this.#dropSource(element);
    for (const url of this.#urls) this.#ports.revoke(url);
    this.#urls = [];
  }

  #seekWanted(element: PlayerElement): void {
    const wanted = this.#wanted ?? 0;
    this.#wanted = null;
    this.#scanning = false;
    element.currentTime = wanted / 1000;
    if (this.#playAfterLoad) {
      this.#playAfterLoad = false;
      this.#play();
    }
  }

  #handle(type: (typeof ELEMENT_EVENTS)[number]): void {
    const element = this.#element;
    if (!element) return;
    switch (type) {
      case 'playing':
        this.#playing = true;
        break;
      case 'pause':
        this.#playing = false;
        break;
      case 'timeupdate':
        if (this.#scanning || this.#wanted !== null) break;
        this.#pos = positionIn(this.#pieces[this.#index], element.currentTime, this.#total);
        break;
      case 'ended':
        if (this.#scanning) break;
        if (this.#index + 1 < this.#pieces.length) this.open(this.#index + 1, 0, true);
        else this.#playing = false;
        break;
      case 'loadedmetadata':
        if (element.duration === Number.POSITIVE_INFINITY) {
          this.#scanning = true;
          element.currentTime = SCAN_SECONDS;
        } else {
          this.#seekWanted(element);
        }
        break;
      case 'durationchange':
        if (this.#scanning && Number.isFinite(element.duration)) this.#seekWanted(element);
        break;
      case 'error':
        this.#error = CANNOT_PLAY;
        this.#playing = false;
        break;
    }
  }
}
