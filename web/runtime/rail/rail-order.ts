// The order of the rail's tools: two lists of tool ids, the top area and the bottom area, stored as the preference
// `vandu.rail`. Pure: reading repairs what it can and falls back to the defaults for anything it cannot trust.

export type RailArea = 'top' | 'bottom';

export interface RailOrder {
  readonly top: readonly string[];
  readonly bottom: readonly string[];
}

export const RAIL_AREAS: readonly RailArea[] = ['top', 'bottom'];

export const DEFAULT_RAIL_ORDER: RailOrder = Object.freeze({
  top: Object.freeze([
    'record',
    'search',
    'recent',
    'bookmarks',
    'recordings',
    'folders',
    'archive',
    'trash',
  ]),
  bottom: Object.freeze(['theme', 'settings', 'lock']),
});

/** Shown on its own below the bottom area and never arranged. */
export const FIXED_RAIL_TOOLS: ReadonlySet<string> = new Set(['lock']);

/** An id older orders carry and this build has no tool for. */
const RETIRED_IDS: ReadonlySet<string> = new Set(['new-tab']);
const FIRST_TOOL = 'record';

const defaultArea = (id: string): RailArea | undefined =>
  RAIL_AREAS.find((area) => DEFAULT_RAIL_ORDER[area].includes(id));

function copyOf(order: RailOrder): RailOrder {
  return { top: [...order.top], bottom: [...order.bottom] };
}

function isIdList(value: unknown): value is string[] {
  return Array.isArray(value) && value.every((id) => typeof id === 'string');
}

function listsOf(value: unknown): { top: string[]; bottom: string[] } | null {
  if (typeof value !== 'object' || value === null || Array.isArray(value)) return null;
  const top: unknown = Reflect.get(value, 'top');
  const bottom: unknown = Reflect.get(value, 'bottom');
  if (!isIdList(top) || !isIdList(bottom)) return null;
  const keep = (id: string): boolean => !RETIRED_IDS.has(id);
  return { top: top.filter(keep), bottom: bottom.filter(keep) };
}

/** The order a stored `vandu.rail` value stands for; anything untrustworthy gives the defaults. */
export function readRailOrder(value: unknown): RailOrder {
  const lists = listsOf(value);
  if (!lists) return copyOf(DEFAULT_RAIL_ORDER);
  const all = [...lists.top, ...lists.bottom];
  const valid =
    new Set(all).size === all.length && all.every((id) => defaultArea(id) !== undefined);
  if (!valid) return copyOf(DEFAULT_RAIL_ORDER);

  const present = new Set(all);
  for (const area of RAIL_AREAS) {
    const defaults = DEFAULT_RAIL_ORDER[area];
    const list = lists[area];
    defaults.forEach((id, at) => {
      if (present.has(id)) return;
      const next = defaults.slice(at + 1).find((later) => list.includes(later));
      list.splice(next === undefined ? list.length : list.indexOf(next), 0, id);
      present.add(id);
    });
  }
  // Recording is the rail's first tool wherever an older order put it.
  const top = [FIRST_TOOL, ...lists.top.filter((id) => id !== FIRST_TOOL)];
  const bottom = lists.bottom.filter((id) => id !== FIRST_TOOL);
  return { top, bottom };
}

export function areaOf(order: RailOrder, id: string): RailArea | undefined {
  return RAIL_AREAS.find((area) => order[area].includes(id));
}

/**
 * Moves a tool before another tool of an area, or to the area's end when `before` is null or not in that area.
 * Null (order unchanged) for an unknown or fixed tool, an unknown area, or a move before itself.
 */
export function moveRailTool(
  order: RailOrder,
  id: string,
  area: string,
  before: string | null,
): RailOrder | null {
  if (area !== 'top' && area !== 'bottom') return null;
  if (areaOf(order, id) === undefined || FIXED_RAIL_TOOLS.has(id) || before === id) return null;
  const next = {
    top: order.top.filter((entry) => entry !== id),
    bottom: order.bottom.filter((entry) => entry !== id),
  };
  const list = next[area];
  const at = before === null ? -1 : list.indexOf(before);
  list.splice(at < 0 ? list.length : at, 0, id);
  return next;
}

export type RailStep = 'up' | 'down' | 'other-area';

/** Where a step takes a tool among the tools on screen: the area and the tool it goes before (null: the end). */
export function railStepTarget(
  order: RailOrder,
  shown: ReadonlySet<string>,
  id: string,
  step: RailStep,
): { readonly area: RailArea; readonly before: string | null } | null {
  const area = areaOf(order, id);
  if (!area || FIXED_RAIL_TOOLS.has(id)) return null;
  const visible = (list: readonly string[]): string[] =>
    list.filter((entry) => shown.has(entry) && !FIXED_RAIL_TOOLS.has(entry));
  const own = visible(order[area]);
  const at = own.indexOf(id);
  if (step === 'up') {
    const previous = own[at - 1];
    return previous === undefined ? null : { area, before: previous };
  }
  if (step === 'down') {
    if (at < 0 || at === own.length - 1) return null;
    return { area, before: own[at + 2] ?? null };
  }
  // Into the other area at the edge nearest the tool's own area: the start of the bottom, the end of the top.
  if (area === 'top') return { area: 'bottom', before: visible(order.bottom)[0] ?? null };
  return { area: 'top', before: null };
}
