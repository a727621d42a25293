// Focus moves of dialogs and overlays: where the focus was before one opened, keeping it inside a modal one, and
// giving it back afterwards.

/** The focused element, looking through open shadow roots; null when nothing (or the body) has the focus. */
export function focusedElement(root: Document | ShadowRoot): Element | null {
  let active = root.activeElement;
  while (active?.shadowRoot?.activeElement) active = active.shadowRoot.activeElement;
  if (!active) return null;
  const body = active.ownerDocument.body;
  return active === body ? null : active;
}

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

/**
 * Tab and Shift+Tab go round inside `root`: past the last stop to the first, before the first (or from the root
 * itself) to the last. With nothing to stop at the focus stays where it is. True when it took the press.
 */
export function wrapTab(event: KeyboardEvent, root: HTMLElement): boolean {
  if (event.key !== 'Tab' || event.defaultPrevented) return false;
  if (event.ctrlKey || event.metaKey || event.altKey) return false;
  const stops = tabbables(root);
  const first = stops[0];
  const last = stops.at(-1);
  if (!first || !last) {
    event.preventDefault();
    return true;
  }
  const focused = root.ownerDocument.activeElement;
  const outside = !focused || !root.contains(focused);
  let next: HTMLElement | null = null;
  if (event.shiftKey && (focused === first || focused === root || outside)) next = last;
  else if (!event.shiftKey && (focused === last || outside)) next = first;
  if (!next) return false;
  event.preventDefault();
  next.focus();
  return true;
}

export interface FocusTrapOptions {
  /** Where focus that wandered off goes back to; by default the last element focused inside, else the root. */
  readonly back?: () => HTMLElement | null | undefined;
  /** Whether the trap holds now; a dialog that has been answered lets the focus go. Always by default. */
  readonly holds?: () => boolean;
  /** Places outside the root that may take the focus, such as overlays opened above it. */
  readonly allows?: (target: Element) => boolean;
}

/**
 * Keeps the focus inside a modal `root`: Tab wraps (see `wrapTab`) and focus that moves outside, by a click
 * behind the backdrop or a script, is brought back. Returns the function that lets go.
 */
export function trapFocus(root: HTMLElement, options: FocusTrapOptions = {}): () => void {
  const doc = root.ownerDocument;
  const holds = options.holds ?? (() => true);
  let lastInside: HTMLElement | null = null;

  const onKey = (event: KeyboardEvent): void => {
    if (holds()) wrapTab(event, root);
  };
  const onFocusIn = (event: FocusEvent): void => {
    const target = event.target;
    if (target instanceof Node && root.contains(target)) {
      if (target instanceof HTMLElement) lastInside = target;
      return;
    }
    if (!holds()) return;
    if (target instanceof Element && options.allows?.(target)) return;
    const remembered = lastInside && root.contains(lastInside) ? lastInside : null;
    (options.back?.() ?? remembered ?? root).focus({ preventScroll: true });
  };
  root.addEventListener('keydown', onKey);
  doc.addEventListener('focusin', onFocusIn);
  return () => {
    root.removeEventListener('keydown', onKey);
    doc.removeEventListener('focusin', onFocusIn);
  };
}
