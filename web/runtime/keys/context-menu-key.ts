import type { KeyPress } from './combo';
import { focusedElement } from './typing';

// The keyboard's way to a context menu: the Menu key or Shift+F10 on the focused element raises the same
// `contextmenu` event a right click would, so every element that offers a menu on right click offers it on these
// keys too, with no key handling of its own.

/** The Menu key, or Shift+F10, without Ctrl or Meta. */
export function isContextMenuKey(press: KeyPress): boolean {
  if (press.ctrlKey || press.metaKey) return false;
  return press.key === 'ContextMenu' || (press.key === 'F10' && press.shiftKey);
}

export interface Box {
  readonly left: number;
  readonly bottom: number;
}

/** Where a menu raised from the keyboard appears: at the element's left edge, below it. */
export function contextMenuPoint(box: Box): { x: number; y: number } {
  return { x: Math.round(box.left), y: Math.round(box.bottom) };
}

/**
 * Listens for the context-menu keys on the document; returns the remover.
 *
 * The listener sits in the bubble phase, so an element that handles these keys itself (and prevents their
 * default) keeps them. The key's default is prevented only when a listener cancelled the `contextmenu` event,
 * that is when the application offered a menu; otherwise the browser goes on with its own menu, which in a text
 * field is the field's cut, copy and paste. A menu taken here also takes the key's repeats and its release, as
 * some platforms raise their own context menu on the release of the Menu key.
 */
export function startContextMenuKey(doc: Document): () => void {
  let taken = false;

  const onKeyDown = (event: KeyboardEvent): void => {
    if (!isContextMenuKey(event)) return;
    if (event.repeat) {
      if (taken) event.preventDefault();
      return;
    }
    taken = false;
    if (event.defaultPrevented || event.isComposing) return;
    const target = focusedElement(doc);
    if (!target) return;
    const { x, y } = contextMenuPoint(target.getBoundingClientRect());
    const menuEvent = new MouseEvent('contextmenu', {
      bubbles: true,
      cancelable: true,
      composed: true,
      button: 2,
      clientX: x,
      clientY: y,
      shiftKey: event.shiftKey,
      altKey: event.altKey,
    });
    taken = !target.dispatchEvent(menuEvent);
    if (taken) event.preventDefault();
  };

  const onKeyUp = (event: KeyboardEvent): void => {
    if (!taken || (event.key !== 'ContextMenu' && event.key !== 'F10')) return;
    taken = false;
    event.preventDefault();
  };

  doc.addEventListener('keydown', onKeyDown);
  doc.addEventListener('keyup', onKeyUp);
  return () => {
    doc.removeEventListener('keydown', onKeyDown);
    doc.removeEventListener('keyup', onKeyUp);
  };
}
