// Whether the todo lane sits beside the calendar or is folded away, and how wide it is. The calendar keeps its
// narrowest width for the view; the lane gets the rest up to the size the user chose and at most half the window.

export interface LaneLimits {
  /** The lane's narrowest width. */
  readonly min: number;
  /** The widest the lane may be, as a fraction of the window width. */
  readonly maxFraction: number;
}

export interface LaneFoldInput {
  /** The page's own width: the window less the rail, the sidebar and the sheet column. */
  readonly pageWidth: number;
  readonly windowWidth: number;
  /** The calendar's narrowest width in the current view. */
  readonly calendarMin: number;
  /** The pane size the layout wants, or null when the user collapsed the pane. */
  readonly size: number | null;
  readonly limits: LaneLimits;
}

export type LaneFold =
  | {
      readonly folded: false;
      readonly width: number;
      /** The sizes the splitter may set while the page is this wide. */
      readonly range: readonly [min: number, max: number];
    }
  | {
      readonly folded: true;
      /** There is no room beside the calendar (as opposed to only the user's collapse). */
      readonly cramped: boolean;
    };

export function laneFold({
  pageWidth,
  windowWidth,
  calendarMin,
  size,
  limits,
}: LaneFoldInput): LaneFold {
  const cramped = pageWidth - limits.min < calendarMin;
  if (cramped || size === null) return { folded: true, cramped };
  const max = Math.max(
    limits.min,
    Math.floor(Math.min(windowWidth * limits.maxFraction, pageWidth - calendarMin)),
  );
  return {
    folded: false,
    width: Math.min(max, Math.max(limits.min, size)),
    range: [limits.min, max],
  };
}

/** The width of the lane lifted over the calendar: the chosen size, kept within half the window and the page. */
export function liftedLaneWidth(
  chosen: number,
  pageWidth: number,
  windowWidth: number,
  limits: LaneLimits,
): number {
  const max = Math.max(limits.min, Math.floor(windowWidth * limits.maxFraction));
  return Math.min(pageWidth, max, Math.max(limits.min, chosen));
}
