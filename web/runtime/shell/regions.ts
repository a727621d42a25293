// Moving the focus between the workspace's regions (F6 and Shift+F6). Plain DOM: the regions are found by their
// classes, in this order.

export const REGION_SELECTORS: readonly string[] = [
  '.orbo-rail',
  '.orbo-sidebar',
  '.orbo-heading',
  '.orbo-surface',
  '.orbo-sheet-column',
  '.orbo-settings',
];

const FIELD_OR_CONTROL = [
  'input:not([type="hidden"]):not([disabled])',
  'select:not([disabled])',
  'textarea:not([disabled])',
  'button:not([disabled])',
  'a[href]',
  '[contenteditable]:not([contenteditable="false"])',
  '[tabindex]:not([tabindex^="-"])',
].join(', ');

function hiddenByStyle(element: Element): boolean {
  const view = element.ownerDocument.defaultView;
  if (!view) return false;
  for (let at: Element | null = element; at; at = at.parentElement) {
    const style = view.getComputedStyle(at);
    if (style.display === 'none') return true;
  }
  const visibility = view.getComputedStyle(element).visibility;
  return visibility === 'hidden' || visibility === 'collapse';
}

/** In the document, not inert, not hidden and shown. */
export function isShown(element: Element): boolean {
  if (!element.isConnected) return false;
  if (element.closest('[inert], [hidden]')) return false;
  const check = (element as Element & { checkVisibility?: (options?: object) => boolean })
    .checkVisibility;
  // Engines with layout answer directly; without one (tests) the computed styles decide.
  if (typeof check === 'function') return check.call(element, { visibilityProperty: true });
  return !hiddenByStyle(element);
}

function tryFocus(element: Element | null | undefined): boolean {
  if (!(element instanceof HTMLElement) && !(element instanceof SVGElement)) return false;
  if (!isShown(element)) return false;
  element.focus({ preventScroll: true });
  return element.ownerDocument.activeElement === element;
}

function firstShown(region: Element, selector: string): Element | undefined {
  return [...region.querySelectorAll(selector)].find(isShown);
}

/** Focuses the region's best entry point; false when it has none that takes the focus. */
export function focusRegion(region: Element): boolean {
  const candidates: (Element | undefined)[] = [
    firstShown(region, '[role="tab"][aria-selected="true"], [aria-current="page"]'),
    firstShown(region, 'input[type="search"]:not([disabled]), [role="searchbox"]'),
    firstShown(region, FIELD_OR_CONTROL),
  ];
  for (const candidate of candidates) if (tryFocus(candidate)) return true;
  const negative = (element: Element): boolean =>
    element.hasAttribute('tabindex') && Number(element.getAttribute('tabindex')) < 0;
  if ((region.localName === 'main' || negative(region)) && tryFocus(region)) return true;
  const main = [...region.querySelectorAll('main')].find(negative);
  return tryFocus(main);
}

/** The regions that count now, in order. */
export function regionsIn(root: ParentNode): Element[] {
  return REGION_SELECTORS.flatMap((selector) => [...root.querySelectorAll(selector)]).filter(
    isShown,
  );
}

/**
 * Moves the focus to the next region (direction 1) or the previous one (-1), wrapping, skipping regions that do
 * not take the focus. True when the focus moved.
 */
export function moveRegion(root: ParentNode, doc: Document, direction: 1 | -1): boolean {
  const regions = regionsIn(root);
  if (regions.length === 0) return false;
  const active = doc.activeElement;
  const current = active ? regions.findIndex((region) => region.contains(active)) : -1;
  const start = current >= 0 ? current : direction === 1 ? -1 : regions.length;
  for (let step = 1; step <= regions.length; step++) {
    const at = (((start + direction * step) % regions.length) + regions.length) % regions.length;
    const region = regions[at];
    if (region && focusRegion(region)) return true;
  }
  return false;
}
