import { DRAG_START_PX, dayRangeGhost, type Ghost } from './create-rules';

// A range of days chosen by dragging across the all-day row or the month grid, from the press to the release. It
// follows one pointer; a press that never moves 4 pixels selects nothing, so clicks and double clicks keep their
// own meaning.

/** The day under a point, as the grid finds it. */
export type DayAt = (x: number, y: number) => string | null;

interface Press {
  readonly pointerId: number;
  readonly x: number;
  readonly y: number;
  readonly first: string;
}

export class DayRangeSelection {
  #press: Press | null = null;
  #range = $state.raw<Ghost | null>(null);
  #point = $state.raw<{ x: number; y: number }>({ x: 0, y: 0 });

  /** The days selected so far; null until the pointer has moved far enough. */
  get range(): Ghost | null {
    return this.#range;
  }
  get point(): { x: number; y: number } {
    return this.#point;
  }

  press(pointerId: number, x: number, y: number, day: string): void {
    if (this.#press) return;
    this.#press = { pointerId, x, y, first: day };
  }

  /** True when the move belongs to a selection under way. */
  move(pointerId: number, x: number, y: number, dayAt: DayAt): boolean {
    const press = this.#press;
    if (!press || press.pointerId !== pointerId) return false;
    if (!this.#range && Math.hypot(x - press.x, y - press.y) < DRAG_START_PX) return false;
    const day = dayAt(x, y);
    // Away from every cell the range stays as it was.
    if (day !== null || !this.#range) {
      this.#range = dayRangeGhost(press.first, day ?? press.first);
    }
    this.#point = { x, y };
    return true;
  }

  /** The range to create an all-day item over, or null when the press selected none. */
  release(pointerId: number, x: number, y: number, dayAt: DayAt): Ghost | null {
    if (this.#press?.pointerId !== pointerId) return null;
    this.move(pointerId, x, y, dayAt);
    const range = this.#range;
    this.cancel();
    return range;
  }

  cancel(): void {
    this.#press = null;
    this.#range = null;
  }

  includes(day: string): boolean {
    const range = this.#range;
    return range !== null && day >= range.day && day <= range.lastDay;
  }
}

/** The boxes of the cells in `container` that carry a day, for `dayAtPoint`. */
export function cellBoxes(container: Element, selector: string) {
  return Array.from(container.querySelectorAll<HTMLElement>(selector)).map((cell) => {
    const rect = cell.getBoundingClientRect();
    return {
      day: cell.dataset['day'] ?? '',
      left: rect.left,
      right: rect.right,
      top: rect.top,
      bottom: rect.bottom,
    };
  });
}
