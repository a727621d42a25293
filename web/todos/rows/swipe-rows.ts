import type { ActionReturn } from 'svelte/action';
import { LONG_PRESS_MS, RowSwipe } from './row-swipe';

// The swipes of a list's rows on a phone, listened for on the list: the row under the finger follows a sideways
// swipe (marked `armed` once letting go would act), and what the gesture does goes to the list by the row's todo.
// Presses by mouse or pen, and presses on fields and editable text, are left to the rest of the page.

export interface SwipeRowsOptions {
  /** Whether a touch may start a gesture now (a phone, and no row open for editing). */
  readonly enabled: boolean;
  /** Whether a press held still opens the menu (by default it does); off where holding lifts the row to drag. */
  readonly longPress?: boolean;
  readonly done: (id: string, row: HTMLElement) => void;
  readonly snooze: (id: string, row: HTMLElement) => void;
  readonly menu: (id: string, row: HTMLElement) => void;
}

export function swipeRows(
  list: HTMLElement,
  initial: SwipeRowsOptions,
): ActionReturn<SwipeRowsOptions> {
  let options = initial;
  const swipe = new RowSwipe();
  let pressed: { id: string; row: HTMLElement; pointer: number } | null = null;
  let holdTimer: ReturnType<typeof setTimeout> | undefined;

  function settle(row: HTMLElement): void {
    row.style.transform = '';
    row.classList.remove('armed', 'swiping');
  }

  function onpointerdown(event: PointerEvent): void {
    if (!options.enabled || event.pointerType !== 'touch') return;
    const target = event.target;
    if (!(target instanceof Element) || target.closest('input, textarea, [contenteditable]'))
      return;
    const row = target.closest<HTMLElement>('[data-todo]');
    const id = row?.dataset.todo;
    if (!row || !id || !list.contains(row)) return;
    if (pressed) settle(pressed.row);
    pressed = { id, row, pointer: event.pointerId };
    swipe.press(event.clientX, event.clientY, event.timeStamp);
    clearTimeout(holdTimer);
    if (options.longPress === false) return;
    const at = event.timeStamp;
    holdTimer = setTimeout(() => {
      if (pressed && swipe.hold(at + LONG_PRESS_MS) === 'menu')
        options.menu(pressed.id, pressed.row);
    }, LONG_PRESS_MS);
  }

  function onpointermove(event: PointerEvent): void {
    if (!pressed || event.pointerId !== pressed.pointer) return;
    // A finger that strays (a scroll) is no long press any more; the machine knows, so the timer may run out.
    if (!swipe.move(event.clientX, event.clientY, event.timeStamp)) return;
    clearTimeout(holdTimer);
    event.preventDefault();
    pressed.row.style.transform = `translateX(${swipe.offset}px)`;
    pressed.row.classList.add('swiping');
    pressed.row.classList.toggle('armed', swipe.armed);
  }

  function lift(event: PointerEvent, cancelled: boolean): void {
    if (!pressed || event.pointerId !== pressed.pointer) return;
    clearTimeout(holdTimer);
    const { id, row } = pressed;
    pressed = null;
    settle(row);
    const outcome = swipe.release(event.timeStamp, cancelled);
    if (outcome === 'done') options.done(id, row);
    else if (outcome === 'snooze') options.snooze(id, row);
  }

  const onpointerup = (event: PointerEvent): void => lift(event, false);
  const onpointercancel = (event: PointerEvent): void => lift(event, true);

  /**
   * The click the lifted finger sends after a swipe, a long press or a scroll is not a tap on the row, nor on the
   * menu's backdrop that a long press put under the finger; so it is caught before anything on the page sees it.
   */
  const onanypress = (): void => swipe.pressedElsewhere();

  function onclick(event: MouseEvent): void {
    if (!swipe.swallowsClick(event.timeStamp)) return;
    event.stopPropagation();
    event.preventDefault();
  }

  list.addEventListener('pointerdown', onpointerdown);
  list.addEventListener('pointermove', onpointermove);
  list.addEventListener('pointerup', onpointerup);
  list.addEventListener('pointercancel', onpointercancel);
  const doc = list.ownerDocument;
  doc.addEventListener('click', onclick, true);
  doc.addEventListener('pointerdown', onanypress, true);
  return {
    update(next) {
      options = next;
      if (!next.enabled && pressed) {
        clearTimeout(holdTimer);
        settle(pressed.row);
        swipe.release(performance.now(), true);
        pressed = null;
      }
    },
    destroy() {
      clearTimeout(holdTimer);
      list.removeEventListener('pointerdown', onpointerdown);
      list.removeEventListener('pointermove', onpointermove);
      list.removeEventListener('pointerup', onpointerup);
      list.removeEventListener('pointercancel', onpointercancel);
      doc.removeEventListener('click', onclick, true);
      doc.removeEventListener('pointerdown', onanypress, true);
    },
  };
}
