import type { DropPlan } from './drop-areas';

// One drag of todos on the page, from the press to the release. It follows one pointer and ignores others; the
// page says what the area under the pointer would do with the dragged todos.

/** How far a mouse or pen moves before a press becomes a drag. */
export const DRAG_START_PX = 4;

export interface Hover {
  readonly area: HTMLElement;
  readonly plan: DropPlan;
}

export type FindHover = (x: number, y: number, ids: readonly string[]) => Hover | null;

interface Press {
  readonly pointerId: number;
  readonly x: number;
  readonly y: number;
  readonly ids: readonly string[];
}

export class TodoDrag {
  #press: Press | null = null;
  #active = $state(false);
  #hover = $state.raw<Hover | null>(null);
  #point = $state.raw<{ x: number; y: number }>({ x: 0, y: 0 });
  /** The click that follows a drag is not a click on the row. */
  #swallowClick = false;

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

  press(ids: readonly string[], pointerId: number, x: number, y: number): void {
    // A drag dropped away from the rows leaves no click to swallow; the next press must not lose its own.
    this.#swallowClick = false;
    if (this.#press || ids.length === 0) return;
    this.#press = { pointerId, x, y, ids };
  }

  /** True when the move belongs to this drag. */
  move(pointerId: number, x: number, y: number, find: FindHover): boolean {
    const press = this.#press;
    if (!press || press.pointerId !== pointerId) return false;
    if (!this.#active && Math.hypot(x - press.x, y - press.y) < DRAG_START_PX) return true;
    this.#active = true;
    this.#point = { x, y };
    this.#hover = find(x, y, press.ids);
    return true;
  }

  /** Ends the drag: the plan of an accepted drop, or null (nothing dragged, no target, or refused). */
  release(pointerId: number, x: number, y: number, find: FindHover): Hover | null {
    const press = this.#press;
    if (!press || press.pointerId !== pointerId) return null;
    const wasActive = this.#active;
    this.cancel();
    if (!wasActive) return null;
    this.#swallowClick = true;
    return find(x, y, press.ids);
  }

  cancel(): void {
    this.#press = null;
    this.#active = false;
    this.#hover = null;
  }

  /** Whether a click should be ignored because a drag just ended; asks only once. */
  takeClick(): boolean {
    const swallow = this.#swallowClick;
    this.#swallowClick = false;
    return swallow;
  }
}
