import type { DraggedEntry, DropOutcome, DropPlace } from './drop-rules';
import { dropOutcome, hoverLabel, pickUpRefusal } from './drop-rules';
import { DRAG_START_PX } from './create-rules';
import type { ResizedBlock } from './resize-rules';
import { resizeLabel, resizeOutcome } from './resize-rules';

// One drag on the plan, from the press to the release: moving an entry to a slot, a day or the lane, or resizing a
// block at its bottom edge. It follows one pointer and ignores others; the outcome is the drop rules'.

export type DragSource =
  | { readonly mode: 'move'; readonly entry: DraggedEntry; readonly grabOffset?: number }
  | { readonly mode: 'resize'; readonly block: ResizedBlock };

/** Where a pointer is, as the page finds it: a drop place, and for slots the pointer's minute. */
export type Locate = (x: number, y: number) => DropPlace | null;

interface Press {
  readonly pointerId: number;
  readonly x: number;
  readonly y: number;
  readonly source: DragSource;
}

export class PlanDrag {
  #press: Press | null = null;
  #active = $state(false);
  #place = $state.raw<DropPlace | null>(null);
  #label = $state('');
  #point = $state.raw<{ x: number; y: number }>({ x: 0, y: 0 });
  readonly #today: () => string;

  constructor(today: () => string) {
    this.#today = today;
  }

  get active(): boolean {
    return this.#active;
  }
  get place(): DropPlace | null {
    return this.#place;
  }
  get label(): string {
    return this.#label;
  }
  get point(): { x: number; y: number } {
    return this.#point;
  }
  get source(): DragSource | null {
    return this.#press?.source ?? null;
  }

  press(source: DragSource, pointerId: number, x: number, y: number): void {
    if (this.#press) return;
    this.#press = { pointerId, x, y, source };
  }

  /** True when the move belongs to this drag (the caller then keeps it from other handlers). */
  move(pointerId: number, x: number, y: number, locate: Locate): boolean {
    const press = this.#press;
    if (!press || press.pointerId !== pointerId) return false;
    if (!this.#active && Math.hypot(x - press.x, y - press.y) < DRAG_START_PX) return true;
    this.#active = true;
    this.#point = { x, y };
    const place = locate(x, y);
    this.#place = place;
    this.#label = place ? this.#labelFor(press.source, place) : '';
    return true;
  }

  /** Ends the drag; the outcome of a drop, or null when nothing was dragged or it ended outside every target. */
  release(pointerId: number, x: number, y: number, locate: Locate): DropOutcome | null {
    const press = this.#press;
    if (!press || press.pointerId !== pointerId) return null;
    const wasActive = this.#active;
    this.cancel();
    if (!wasActive) return null;
    const place = locate(x, y);
    if (press.source.mode === 'move') {
      const refusal = pickUpRefusal(press.source.entry);
      if (refusal !== null) return { kind: 'refused', message: refusal };
      if (!place) return { kind: 'unchanged' };
      return dropOutcome(
        press.source.entry,
        withOffset(place, press.source.grabOffset),
        this.#today(),
      );
    }
    if (!place || place.target !== 'calendar.slot' || place.day !== press.source.block.day) {
      return { kind: 'unchanged' };
    }
    return resizeOutcome(press.source.block, place.pointer);
  }

  cancel(): void {
    this.#press = null;
    this.#active = false;
    this.#place = null;
    this.#label = '';
  }

  #labelFor(source: DragSource, place: DropPlace): string {
    if (source.mode === 'resize') {
      return place.target === 'calendar.slot' ? resizeLabel(source.block, place.pointer) : '';
    }
    return hoverLabel(source.entry, withOffset(place, source.grabOffset));
  }
}

function withOffset(place: DropPlace, grabOffset: number | undefined): DropPlace {
  if (place.target !== 'calendar.slot' || grabOffset === undefined) return place;
  return { ...place, grabOffset };
}
