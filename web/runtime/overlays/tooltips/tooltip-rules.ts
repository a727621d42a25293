// When and where a tooltip shows: after 500 ms of hover or focus, at once while another one has just closed
// (the pointer is moving along a toolbar), centred below its element or above it near the window's bottom.

export const TOOLTIP_DELAY = 500;
export const TOOLTIP_WARM = 300;
export const TOOLTIP_GAP = 6;
export const TOOLTIP_ROOM_BELOW = 32;
const EDGE = 8;

export type TooltipValue = string | { readonly text: string; readonly kbd?: string } | null;

export interface TooltipContent {
  readonly text: string;
  readonly kbd?: string;
}

export function tooltipContent(value: TooltipValue | undefined): TooltipContent | null {
  if (value === null || value === undefined) return null;
  if (typeof value === 'string') return value === '' ? null : { text: value };
  if (value.text === '') return null;
  return value.kbd ? { text: value.text, kbd: value.kbd } : { text: value.text };
}

/** How long to wait before showing, given when the last tooltip closed. */
export function tooltipDelay(now: number, lastClosed: number | null): number {
  return lastClosed !== null && now - lastClosed < TOOLTIP_WARM ? 0 : TOOLTIP_DELAY;
}

export interface TooltipPlacement {
  readonly x: number;
  readonly y: number;
  readonly side: 'below' | 'above';
}

export function tooltipPlacement(
  element: {
    readonly left: number;
    readonly width: number;
    readonly top: number;
    readonly bottom: number;
  },
  tip: { readonly width: number; readonly height: number },
  viewport: { readonly width: number; readonly height: number },
): TooltipPlacement {
  const centred = element.left + element.width / 2 - tip.width / 2;
  const x = Math.max(EDGE, Math.min(centred, viewport.width - tip.width - EDGE));
  if (viewport.height - element.bottom >= TOOLTIP_ROOM_BELOW)
    return { x, y: element.bottom + TOOLTIP_GAP, side: 'below' };
  return { x, y: element.top - TOOLTIP_GAP - tip.height, side: 'above' };
}
