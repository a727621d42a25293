import { CLICK_SWALLOW_MS } from '../rows/row-swipe';
import type { DropPlan } from './drop-areas';

// One drag of todos on the page, from the press to the release. It follows one pointer and ignores others; the
// page says what the area under the pointer would do with the dragged todos.
//
// A finger first has to lift the row: held still for a moment it picks the row up, and only then does moving it
// drag. A finger that moves before that was scrolling the page (or swiping the row) and lets the row be.

/** How far a mouse or pen moves before a press becomes a drag. */
export const DRAG_START_PX = 4;
/** How long a finger stays still on a row before the row lifts. */
export const TOUCH_LIFT_MS = 400;
/** How far a finger may stray and still count as still; a lifted row moved further begins its drag. */
export const TOUCH_SLOP_PX = 8;

export interface Hover {
  readonly area: HTMLElement;
  readonly plan: DropPlan;
}

export type FindHover = (x: number, y: number, ids: readonly string[]) => Hover | null;

/**
 * What a release meant: nothing of this drag (another pointer, or a plain click), a lifted row let go without
 * moving (`long`: the row's menu), or the end of a drag with what the area under the pointer would do.
 */
export type Release =
  | { readonly kind: 'none' }
  | { readonly kind: 'long'; readonly ids: readonly string[] }
  | { readonly kind: 'drop'; readonly hover: Hover | null };

interface Press {
  readonly pointerId: number;
  readonly x: number;
  readonly y: number;
  readonly ids: readonly string[];
  readonly touch: boolean;
}

export class TodoDrag {
  #press = $state.raw<Press | null>(null);
  #active = $state(false);
  #lifted = $state(false);
  #hover = $state.raw<Hover | null>(null);
  #point = $state.raw<{ x: number; y: number }>({ x: 0, y: 0 });
  #liftTimer: ReturnType<typeof setTimeout> | undefined;
  /** Until when the click that follows a drag is not a click on what lies under the pointer. */
  #swallowUntil = 0;

  get active(): boolean {
    return this.#active;
  }
  get hover(): Hover | null {
    return this.#hover;
  }
  get point(): { x: number; y: number } {
    return this.#point;
  }
  get ids(): readonly string[] {
    return this.#press?.ids ?? [];
  }
  /** Whether the press is a finger's, from the press to the release (the context menu stays away meanwhile). */
  get touch(): boolean {
    return this.#press?.touch ?? false;
  }
  /** Whether a finger has lifted its row, dragging or not yet; the page must not scroll under it. */
  get lifted(): boolean {
    return this.#lifted;
  }

  /** A new press anywhere: the click that comes after it is its own, whatever drag came before. */
  pressedElsewhere(): void {
    this.#swallowUntil = 0;
  }

  press(ids: readonly string[], pointerId: number, x: number, y: number): void {
    this.#start(ids, pointerId, x, y, false);
  }

  /** A finger's press: held still for `TOUCH_LIFT_MS` it lifts the row and calls `onLift`. */
  pressTouch(
    ids: readonly string[],
    pointerId: number,
    x: number,
    y: number,
    onLift: () => void,
  ): void {
    if (!this.#start(ids, pointerId, x, y, true)) return;
    const press = this.#press;
    this.#liftTimer = setTimeout(() => {
      if (this.#press !== press) return;
      this.#lifted = true;
      onLift();
    }, TOUCH_LIFT_MS);
  }

  #start(ids: readonly string[], pointerId: number, x: number, y: number, touch: boolean): boolean {
    // A drag dropped away from the rows leaves no click to swallow; the next press must not lose its own.
    this.#swallowUntil = 0;
    if (this.#press || ids.length === 0) return false;
    this.#press = { pointerId, x, y, ids, touch };
    return true;
  }

  /** True when the move belongs to this drag. */
  move(pointerId: number, x: number, y: number, find: FindHover): boolean {
    const press = this.#press;
    if (!press || press.pointerId !== pointerId) return false;
    if (!this.#active) {
      const distance = Math.hypot(x - press.x, y - press.y);
      if (!press.touch && distance < DRAG_START_PX) return true;
      if (press.touch && distance <= TOUCH_SLOP_PX) return true;
      // A finger that moves before its row lifted is scrolling: the press is no drag any more.
      if (press.touch && !this.#lifted) {
        this.cancel();
        return false;
      }
    }
    this.#active = true;
    this.#point = { x, y };
    this.#hover = find(x, y, press.ids);
    return true;
  }

  /** Ends the press: see `Release`. */
  release(pointerId: number, x: number, y: number, find: FindHover): Release {
    const press = this.#press;
    if (!press || press.pointerId !== pointerId) return { kind: 'none' };
    const wasActive = this.#active;
    const wasLifted = this.#lifted;
    this.cancel();
    if (!wasActive && !wasLifted) return { kind: 'none' };
    this.#swallowUntil = Date.now() + CLICK_SWALLOW_MS;
    if (!wasActive) return { kind: 'long', ids: press.ids };
    return { kind: 'drop', hover: find(x, y, press.ids) };
  }

  cancel(): void {
    clearTimeout(this.#liftTimer);
    this.#liftTimer = undefined;
    this.#press = null;
    this.#active = false;
    this.#lifted = false;
    this.#hover = null;
  }

  /**
   * Whether a click should be ignored because a drag or a lift just ended; asks only once. A finger's long press
   * may send no click at all, so the claim runs out instead of eating a later tap on the menu it opened.
   */
  takeClick(): boolean {
    const swallow = Date.now() < this.#swallowUntil;
    this.#swallowUntil = 0;
    return swallow;
  }
}
