// The selection of a list: a set of ids and an anchor (the last id toggled), which a Shift-click extends from.
// Every change returns a new selection; the page keeps one per address path.

export interface Selection {
  readonly ids: ReadonlySet<string>;
  readonly anchor: string | null;
}

export const NO_SELECTION: Selection = { ids: new Set(), anchor: null };

export function toggle(selection: Selection, id: string): Selection {
  const ids = new Set(selection.ids);
  if (ids.has(id)) ids.delete(id);
  else ids.add(id);
  return { ids, anchor: id };
}

/** Adds the rows from the anchor to the id; without an anchor, adds the row and makes it the anchor. */
export function range(selection: Selection, id: string, order: readonly string[]): Selection {
  const from = selection.anchor === null ? -1 : order.indexOf(selection.anchor);
  const to = order.indexOf(id);
  if (from < 0 || to < 0) return { ids: new Set([...selection.ids, id]), anchor: id };
  const [low, high] = from < to ? [from, to] : [to, from];
  return {
    ids: new Set([...selection.ids, ...order.slice(low, high + 1)]),
    anchor: selection.anchor,
  };
}

export function all(order: readonly string[]): Selection {
  return { ids: new Set(order), anchor: null };
}

/** A click with Shift selects a range, with the platform's modifier toggles; null when the click is not for it. */
export function click(
  selection: Selection,
  event: { shiftKey: boolean; mod: boolean },
  id: string,
  order: readonly string[],
): Selection | null {
  if (event.shiftKey) return range(selection, id, order);
  if (event.mod) return toggle(selection, id);
  return null;
}

/**
 * Extends by one row in the direction of the step (adding the focused and the next row), or to the end of the
 * given order. Returns the new selection and the row that takes the focus.
 */
export function extend(
  selection: Selection,
  id: string,
  step: 1 | -1,
  order: readonly string[],
  toEnd = false,
): { selection: Selection; focus: string } {
  const at = order.indexOf(id);
  if (at < 0) return { selection, focus: id };
  const last = toEnd
    ? step > 0
      ? order.length - 1
      : 0
    : Math.min(order.length - 1, Math.max(0, at + step));
  const [low, high] = at < last ? [at, last] : [last, at];
  const ids = new Set([...selection.ids, ...order.slice(low, high + 1)]);
  return { selection: { ids, anchor: selection.anchor ?? id }, focus: order[last] ?? id };
}

/** The selected ids in display order, then any others. */
export function ordered(selection: Selection, order: readonly string[]): string[] {
  const shown = order.filter((id) => selection.ids.has(id));
  const rest = [...selection.ids].filter((id) => !shown.includes(id));
  return [...shown, ...rest];
}

/** How many selected ids are not among the visible ones. */
export function hidden(selection: Selection, visible: readonly string[]): number {
  const seen = new Set(visible);
  let count = 0;
  for (const id of selection.ids) if (!seen.has(id)) count += 1;
  return count;
}

/** Keeps only the ids that still exist. */
export function prune(selection: Selection, exists: (id: string) => boolean): Selection {
  const ids = [...selection.ids].filter(exists);
  if (ids.length === selection.ids.size) return selection;
  return {
    ids: new Set(ids),
    anchor: selection.anchor !== null && exists(selection.anchor) ? selection.anchor : null,
  };
}

/** A number with a dot between thousands, as the interface writes counts. */
export function countText(n: number): string {
  return String(n).replace(/\B(?=(\d{3})+(?!\d))/g, '.');
}

/** What assistive technology hears after the selection changed. */
export function selectionAnnouncement(count: number, hiddenCount: number): string {
  if (count === 0) return 'Selection cleared';
  const tail = hiddenCount > 0 ? `, ${countText(hiddenCount)} hidden` : '';
  return `${countText(count)} selected${tail}`;
}
