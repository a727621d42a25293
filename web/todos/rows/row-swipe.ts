// The gestures of a todo row on a phone, as a machine fed with the finger's positions and times: a sideways swipe
// (done to the right, snooze to the left), a long press (the row's menu), or a scroll that leaves the row alone.
// After a gesture the click that the browser sends with the lifted finger is not a tap on the row.

export const SWIPE_START = 10;
export const SWIPE_SLOPE = 1.5;
export const SWIPE_WINDOW_MS = 400;
export const SWIPE_CLAMP = 160;
export const SWIPE_ARM = 72;
export const LONG_PRESS_MS = 400;
export const CLICK_SWALLOW_MS = 450;

export type SwipeOutcome = 'done' | 'snooze' | 'menu' | null;

type Phase = 'pressed' | 'swiping' | 'scrolling' | 'held';

export class RowSwipe {
  #phase: Phase | null = null;
  #x = 0;
  #y = 0;
  #at = 0;
  #offset = 0;
  #gestureEnded = -Infinity;

  /** How far the row follows the finger, clamped. */
  get offset(): number {
    return this.#phase === 'swiping' ? this.#offset : 0;
  }

  /** Whether releasing now would act. */
  get armed(): boolean {
    return this.#phase === 'swiping' && Math.abs(this.#offset) > SWIPE_ARM;
  }

  get swiping(): boolean {
    return this.#phase === 'swiping';
  }

  press(x: number, y: number, at: number): void {
    this.#phase = 'pressed';
    this.#x = x;
    this.#y = y;
    this.#at = at;
    this.#offset = 0;
  }

  /** The finger moved; true while the row follows it (the page should not scroll). */
  move(x: number, y: number, at: number): boolean {
    const dx = x - this.#x;
    const dy = y - this.#y;
    if (this.#phase === 'pressed') {
      const sideways =
        Math.abs(dx) > SWIPE_START &&
        Math.abs(dx) > SWIPE_SLOPE * Math.abs(dy) &&
        at - this.#at <= SWIPE_WINDOW_MS;
      if (sideways) this.#phase = 'swiping';
      else if (Math.hypot(dx, dy) > SWIPE_START) this.#phase = 'scrolling';
    }
    if (this.#phase !== 'swiping') return false;
    this.#offset = Math.max(-SWIPE_CLAMP, Math.min(SWIPE_CLAMP, dx));
    return true;
  }

  /** The press has been held this long without moving: a long press opens the menu once. */
  hold(at: number): SwipeOutcome {
    if (this.#phase !== 'pressed' || at - this.#at < LONG_PRESS_MS) return null;
    this.#phase = 'held';
    return 'menu';
  }

  /** The finger lifted (or the press was cancelled, `cancelled`): what the gesture does. */
  release(at: number, cancelled = false): SwipeOutcome {
    const phase = this.#phase;
    const offset = this.#offset;
    this.#phase = null;
    this.#offset = 0;
    if (phase === null || phase === 'pressed') return null;
    this.#gestureEnded = at;
    if (phase !== 'swiping' || cancelled) return null;
    if (offset > SWIPE_ARM) return 'done';
    if (offset < -SWIPE_ARM) return 'snooze';
    return null;
  }

  /** A new press anywhere: the click that comes after it is its own, whatever gesture came before. */
  pressedElsewhere(): void {
    this.#gestureEnded = -Infinity;
  }

  /** Whether a click at this moment is the tail of a gesture rather than a tap. */
  swallowsClick(at: number): boolean {
    return at - this.#gestureEnded < CLICK_SWALLOW_MS;
  }
}
