import type { PlayerElement } from '../shared-player.svelte';

// An audio element that does what the tests tell it: it records what the player asks, and fires the events a
// browser would when the test says the browser got that far.

export class FakeAudioElement extends EventTarget implements PlayerElement {
  src = '';
  currentTime = 0;
  duration = Number.NaN;
  playbackRate = 1;
  preload = '';
  paused = true;
  loads = 0;
  refusePlay = false;

  load(): void {
    this.loads += 1;
    this.currentTime = 0;
    this.duration = Number.NaN;
  }

  play(): Promise<void> {
    if (this.refusePlay) return Promise.reject(new DOMException('', 'NotAllowedError'));
    this.paused = false;
    this.fire('playing');
    return Promise.resolve();
  }

  pause(): void {
    if (this.paused) return;
    this.paused = true;
    this.fire('pause');
  }

  removeAttribute(name: string): void {
    if (name === 'src') this.src = '';
  }

  fire(type: string): void {
    this.dispatchEvent(new Event(type));
  }

  /** The browser read the source's metadata: its duration in seconds, Infinity for a recorded blob. */
  metadata(seconds: number): void {
    this.duration = seconds;
    this.fire('loadedmetadata');
  }

  /** Playback reached `seconds` into the source. */
  reach(seconds: number): void {
    this.currentTime = seconds;
    this.fire('timeupdate');
  }
}
