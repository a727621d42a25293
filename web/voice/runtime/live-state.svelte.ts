import { SvelteMap } from 'svelte/reactivity';

// The one live recording of the document, as every control reads it. Only the runtime changes it.

export type RecordingPhase = 'idle' | 'recording' | 'paused';
export type RecordingKind = 'memo' | 'meeting';

/** An element that can take the focus (the recording bar). */
export interface Focusable {
  focus(): void;
}

export class LiveRecording {
  #phase = $state<RecordingPhase>('idle');
  #id = $state<string | null>(null);
  #kind = $state<RecordingKind>('memo');
  #ms = $state(0);
  #level = $state(0);
  #marks = $state(0);
  #notes = $state(0);
  #gap = $state(0);
  #barEl = $state.raw<Focusable | null>(null);
  // The page that shows the bar loads after the move to it: a focus asked for before then is given on arrival.
  #focusWanted = false;
  /** Recording key → share uploaded; this build never fills it. */
  readonly progress = new SvelteMap<string, number>();

  get phase(): RecordingPhase {
    return this.#phase;
  }
  get id(): string | null {
    return this.#id;
  }
  get kind(): RecordingKind {
    return this.#kind;
  }
  /** Recorded time in ms, pauses excluded. */
  get ms(): number {
    return this.#ms;
  }
  /** Input level 0..1; 0 while paused. */
  get level(): number {
    return this.#level;
  }
  get marks(): number {
    return this.#marks;
  }
  get notes(): number {
    return this.#notes;
  }
  /** 0, the length of the last microphone interruption, or 1 while its length is not yet known. */
  get gap(): number {
    return this.#gap;
  }
  get barEl(): Focusable | null {
    return this.#barEl;
  }

  /** A new recording is live (not yet recording). */
  begin(id: string, kind: RecordingKind): void {
    this.#id = id;
    this.#kind = kind;
    this.#ms = 0;
    this.#level = 0;
    this.#marks = 0;
    this.#notes = 0;
    this.#gap = 0;
  }

  setPhase(phase: RecordingPhase): void {
    this.#phase = phase;
    if (phase !== 'recording') this.#level = 0;
  }

  /** Back to idle: no live recording. */
  end(): void {
    this.#phase = 'idle';
    this.#id = null;
    this.#level = 0;
    this.#gap = 0;
    this.#focusWanted = false;
  }

  setMs(ms: number): void {
    this.#ms = ms;
  }

  setLevel(level: number): void {
    this.#level = this.#phase === 'recording' ? Math.min(1, Math.max(0, level)) : 0;
  }

  setGap(ms: number): void {
    this.#gap = ms;
  }

  countMark(): void {
    this.#marks += 1;
  }

  countNote(): void {
    this.#notes += 1;
  }

  /** The recording bar registers itself while shown; it passes null when it goes. */
  registerBar(element: Focusable | null): void {
    this.#barEl = element;
    if (element && this.#focusWanted) {
      this.#focusWanted = false;
      element.focus();
    }
  }

  /** Focuses the bar, or while a recording is live and its bar not shown yet, lets the bar take the focus when it
   *  shows. Returns whether the bar took the focus now. */
  focusWhenShown(): boolean {
    const bar = this.#barEl;
    if (bar) {
      this.#focusWanted = false;
      bar.focus();
      return true;
    }
    this.#focusWanted = this.#id !== null;
    return false;
  }
}
