import { focusedElement } from '../keys/index';

// Focus moves of the overlays: where the focus was before one opened, and giving it back afterwards.

/** The focused element of the document, or null when the focus is on the body or nowhere. */
export function focusedIn(doc: Document | null | undefined): HTMLElement | null {
  if (!doc) return null;
  const element = focusedElement(doc);
  return element instanceof HTMLElement ? element : null;
}

/** Whether the focus has fallen to the body (or left the document). */
export function focusLost(doc: Document): boolean {
  const element = focusedElement(doc);
  return element === null || !element.isConnected;
}

/** Focuses the element when it is still in the document; true when it did. */
export function refocus(element: HTMLElement | null | undefined): boolean {
  if (!element?.isConnected) return false;
  element.focus({ preventScroll: true });
  return true;
}

const FIELDS =
  'input:not([disabled]):not([type="hidden"]), textarea:not([disabled]), select:not([disabled]), [contenteditable]:not([contenteditable="false"])';

/** The first enabled input, text area, select or editable element inside. */
export function firstField(root: ParentNode): HTMLElement | null {
  return root.querySelector<HTMLElement>(FIELDS);
}

const TABBABLE =
  'a[href], button:not([disabled]), input:not([disabled]):not([type="hidden"]), select:not([disabled]), textarea:not([disabled]), [tabindex]:not([tabindex="-1"]), [contenteditable]:not([contenteditable="false"])';

/** The elements Tab reaches inside, in document order. */
export function tabbables(root: ParentNode): HTMLElement[] {
  return [...root.querySelectorAll<HTMLElement>(TABBABLE)].filter(
    (element) => !element.hasAttribute('inert') && !element.closest('[inert],[hidden]'),
  );
}
