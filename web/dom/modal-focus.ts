import type { ActionReturn } from 'svelte/action';
import { focusedIn, refocus, tabbables, trapFocus } from './focus';

// The focus of a modal dialog as an element action: it moves to the first control when the dialog opens, stays
// inside while it is open (Tab and Shift+Tab go round), Escape cancels, and it returns to where it was when the
// dialog closes.

export interface ModalFocusOptions {
  readonly cancel: () => void;
}

export function modalFocus(
  node: HTMLElement,
  options: ModalFocusOptions,
): ActionReturn<ModalFocusOptions> {
  let current = options;
  const before = focusedIn(node.ownerDocument);
  const release = trapFocus(node);
  tabbables(node)[0]?.focus();

  const onKey = (event: KeyboardEvent): void => {
    if (event.key !== 'Escape') return;
    event.preventDefault();
    event.stopPropagation();
    current.cancel();
  };
  node.addEventListener('keydown', onKey);

  return {
    update(next) {
      current = next;
    },
    destroy() {
      node.removeEventListener('keydown', onKey);
      release();
      refocus(before);
    },
  };
}
