import { focusedElement } from '../../dom/index';

// Whether the focus is in a place where keys are text. Plain DOM, no framework.

// The keys' own modules read the focused element from here too.
export { focusedElement };

const NOT_TEXT_INPUTS: ReadonlySet<string> = new Set([
  'checkbox',
  'radio',
  'button',
  'submit',
  'range',
  'color',
]);

function isEditable(element: Element): boolean {
  if (element instanceof HTMLElement && element.isContentEditable) return true;
  // Environments without layout may not compute `isContentEditable`; the attribute decides then.
  const host = element.closest('[contenteditable]');
  return host !== null && host.getAttribute('contenteditable') !== 'false';
}

/** True for editable content, text areas, selects and inputs that take text. */
export function isTyping(element: Element | null | undefined): boolean {
  let target = element ?? null;
  while (target?.shadowRoot?.activeElement) target = target.shadowRoot.activeElement;
  if (!target) return false;
  const tag = target.localName;
  if (tag === 'textarea' || tag === 'select') return true;
  if (tag === 'input') {
    const type = (target.getAttribute('type') ?? 'text').toLowerCase();
    return !NOT_TEXT_INPUTS.has(type);
  }
  return isEditable(target);
}
