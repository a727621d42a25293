import { keyCaps } from '../keys/index';

// A tooltip for an element: a text, optionally with a key combination. Until the overlay tooltips exist the
// browser's own title tooltip carries it.

export type TooltipValue = string | { readonly text: string; readonly kbd?: string } | null;

export function tooltipText(value: TooltipValue): string | null {
  if (value === null) return null;
  if (typeof value === 'string') return value;
  return value.kbd ? `${value.text} (${keyCaps(value.kbd).join(' ')})` : value.text;
}

export function tooltip(
  element: HTMLElement,
  value: TooltipValue,
): { update(next: TooltipValue): void; destroy(): void } {
  const apply = (next: TooltipValue): void => {
    const text = tooltipText(next);
    if (text === null) element.removeAttribute('title');
    else element.setAttribute('title', text);
  };
  apply(value);
  return {
    update: apply,
    destroy: () => element.removeAttribute('title'),
  };
}
