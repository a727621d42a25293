import { comboOf } from '../../keys/index';
import { firstField } from '../../../dom/index';

// Focus on opening a sheet. Sheet modules load asynchronously, so the host watches for the frame on every
// animation frame: when it appears (or after 30 frames at the latest) the first field gets the focus (on phones
// the sheet itself, so no keyboard pops up). A Ctrl/⌘+Enter pressed before the frame existed is kept and replayed
// once it does.

export const FOCUS_BY_FRAME = 30;
export const WATCH_FRAMES = 600;
export const FRAME_SELECTOR = '[data-sheet-frame]';

export interface FrameScheduler {
  readonly request: (run: () => void) => number;
  readonly cancel: (handle: number) => void;
}

export function windowFrames(view: Window): FrameScheduler {
  if (typeof view.requestAnimationFrame === 'function')
    return {
      request: (run) => view.requestAnimationFrame(run),
      cancel: (handle) => view.cancelAnimationFrame(handle),
    };
  return {
    request: (run) => view.setTimeout(run, 16),
    cancel: (handle) => view.clearTimeout(handle),
  };
}

/** Starts watching the sheet element; returns the function that stops. */
export function watchSheetFocus(
  sheet: HTMLElement,
  phone: boolean,
  frames: FrameScheduler,
): () => void {
  let count = 0;
  let focused = false;
  let handle: number | null = null;
  let replay: KeyboardEventInit | null = null;

  const onKey = (event: KeyboardEvent): void => {
    if (sheet.querySelector(FRAME_SELECTOR) || event.key !== 'Enter') return;
    if (comboOf(event) !== 'mod+enter') return;
    event.preventDefault();
    event.stopPropagation();
    replay = {
      key: 'Enter',
      code: 'Enter',
      ctrlKey: event.ctrlKey,
      metaKey: event.metaKey,
      shiftKey: event.shiftKey,
      altKey: event.altKey,
      bubbles: true,
      cancelable: true,
    };
  };
  sheet.addEventListener('keydown', onKey, { capture: true });

  const stop = (): void => {
    sheet.removeEventListener('keydown', onKey, { capture: true });
    if (handle !== null) frames.cancel(handle);
    handle = null;
  };

  const focusInitial = (): void => {
    focused = true;
    const field = phone ? null : firstField(sheet);
    (field ?? sheet).focus({ preventScroll: true });
  };

  const tick = (): void => {
    handle = null;
    count += 1;
    const frame = sheet.querySelector<HTMLElement>(FRAME_SELECTOR);
    if (!focused && (frame || count >= FOCUS_BY_FRAME)) focusInitial();
    if (frame) {
      stop();
      if (replay) {
        const target = frame.contains(sheet.ownerDocument.activeElement)
          ? (sheet.ownerDocument.activeElement as HTMLElement)
          : frame;
        target.dispatchEvent(new KeyboardEvent('keydown', replay));
      }
      return;
    }
    if (count >= WATCH_FRAMES) {
      stop();
      return;
    }
    handle = frames.request(tick);
  };
  handle = frames.request(tick);
  return stop;
}
