import type { ActionReturn } from 'svelte/action';

// Focus handling of the root's modal dialogs: the focus moves to the first enabled control when the dialog
// opens, Tab and Shift+Tab cycle inside it, Escape cancels it, and the focus returns to where it was when
// the dialog closes.

export interface ModalFocusOptions {
  readonly cancel: () => void;
}

const FOCUSABLE = [
  'button:not([disabled])',
  'input:not([disabled]):not([type="hidden"])',
  'select:not([disabled])',
  'textarea:not([disabled])',
  'a[href]',
  '[tabindex]:not([tabindex="-1"])',
].join(', ');

/** The dialog's focusable controls in document order. */
export function focusableIn(container: Element): HTMLElement[] {
  return [...container.querySelectorAll<HTMLElement>(FOCUSABLE)].filter(
    (element) => !element.closest('[hidden], [inert]'),
  );
}

export function modalFocus(
  node: HTMLElement,
  options: ModalFocusOptions,
): ActionReturn<ModalFocusOptions> {
  let current = options;
  const doc = node.ownerDocument;
  const before = doc.activeElement;
  focusableIn(node)[0]?.focus();

  const onKey = (event: KeyboardEvent): void => {
    if (event.key === 'Escape') {
      event.preventDefault();
      event.stopPropagation();
      current.cancel();
      return;
    }
    if (event.key !== 'Tab') return;
    const controls = focusableIn(node);
    const first = controls[0];
    const last = controls[controls.length - 1];
    if (!first || !last) {
      event.preventDefault();
      return;
    }
    const active = doc.activeElement;
    if (event.shiftKey && (active === first || !node.contains(active))) {
      event.preventDefault();
      last.focus();
    } else if (!event.shiftKey && (active === last || !node.contains(active))) {
      event.preventDefault();
      first.focus();
    }
  };
  node.addEventListener('keydown', onKey);

  return {
    update(next) {
      current = next;
    },
    destroy() {
      node.removeEventListener('keydown', onKey);
      if (before instanceof HTMLElement && before.isConnected) before.focus();
    },
  };
}
