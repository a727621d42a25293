// The library's selection: the selected ids among the visible rows, and the anchor that ranges start from. Every
// change gives a new value; ids that are no longer visible fall out (and the anchor with them).

export interface Selection {
  readonly ids: ReadonlySet<string>;
  readonly anchor: string | null;
}

export const EMPTY_SELECTION: Selection = { ids: new Set(), anchor: null };

/** Keeps only the visible ids; the anchor goes when its row is gone. */
export function pruneSelection(selection: Selection, visible: readonly string[]): Selection {
  const shown = new Set(visible);
  const ids = [...selection.ids].filter((id) => shown.has(id));
  const anchor = selection.anchor !== null && shown.has(selection.anchor) ? selection.anchor : null;
  if (ids.length === selection.ids.size && anchor === selection.anchor) return selection;
  return { ids: new Set(ids), anchor };
}

/** The row in or out of the selection; it becomes the anchor. */
export function toggleRow(selection: Selection, id: string): Selection {
  const ids = new Set(selection.ids);
  if (ids.has(id)) ids.delete(id);
  else ids.add(id);
  return { ids, anchor: id };
}

/** Only this row, as the anchor. */
export const selectOnly = (id: string): Selection => ({ ids: new Set([id]), anchor: id });

/**
 * The rows from the anchor to this one, in visible order (just this one without an anchor), replacing the
 * selection or added to it. The anchor stays where it was, so further ranges pivot on it.
 */
export function selectRange(
  selection: Selection,
  visible: readonly string[],
  id: string,
  add: boolean,
): Selection {
  const to = visible.indexOf(id);
  if (to < 0) return selection;
  const anchor =
    selection.anchor !== null && visible.includes(selection.anchor) ? selection.anchor : id;
  const from = visible.indexOf(anchor);
  const [low, high] = from <= to ? [from, to] : [to, from];
  const ids = new Set(add ? selection.ids : []);
  for (const row of visible.slice(low, high + 1)) ids.add(row);
  return { ids, anchor };
}

export const selectAll = (visible: readonly string[]): Selection => ({
  ids: new Set(visible),
  anchor: visible[0] ?? null,
});

/** The selected ids in visible order. */
export const selectedInOrder = (selection: Selection, visible: readonly string[]): string[] =>
  visible.filter((id) => selection.ids.has(id));
