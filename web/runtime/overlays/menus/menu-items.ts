import { normalise } from '../../../records/index';

// Which menu entries show for a search text, and how the active entry moves among those that can run.

export interface MenuItem {
  readonly id: string;
  readonly label: string;
  readonly icon?: string;
  /** A colour swatch instead of an icon. */
  readonly color?: string;
  /** A key combination shown as key caps. */
  readonly kbd?: string;
  /** Text at the right when there is no `kbd`. */
  readonly hint?: string;
  /** True, or the reason (shown as tooltip). */
  readonly disabled?: boolean | string;
  readonly danger?: boolean;
  readonly checked?: boolean;
  /** A toggle that leaves the menu open. */
  readonly keep?: boolean;
  readonly separator?: boolean;
  /** With no `run`: a heading over the entries after it. */
  readonly group?: boolean;
  /** Shown only for searches of two or more characters. */
  readonly searchOnly?: boolean;
  readonly run?: () => unknown;
}

/** An entry as shown, with its place in the request's list (its id is built from that). */
export interface ShownItem {
  readonly item: MenuItem;
  readonly index: number;
}

export const SEARCH_ONLY_MIN = 2;

export const canRun = (item: MenuItem): boolean =>
  !item.separator && !item.disabled && typeof item.run === 'function';

export const isHeading = (item: MenuItem): boolean =>
  item.group === true && typeof item.run !== 'function' && !item.separator;

/** The folded search text: comparisons ignore case, diacritics and extra spaces. */
export const foldText = (text: string): string => normalise(text);

export function visibleItems(items: readonly MenuItem[], search: string): ShownItem[] {
  const text = foldText(search);
  if (text === '') {
    return items.flatMap((item, index) => (item.searchOnly ? [] : [{ item, index }]));
  }
  const longEnough = [...text].length >= SEARCH_ONLY_MIN;
  const shown: ShownItem[] = [];
  let heading: ShownItem | null = null;
  let headingShown = false;
  items.forEach((item, index) => {
    if (isHeading(item)) {
      heading = { item, index };
      headingShown = false;
      return;
    }
    if (!canRun(item) || (item.searchOnly && !longEnough)) return;
    if (!foldText(item.label).includes(text)) return;
    if (heading && !headingShown) {
      shown.push(heading);
      headingShown = true;
    }
    shown.push({ item, index });
  });
  return shown;
}

/** The first entry that can run, as its index in the request's list; -1 for none. */
export function firstActive(shown: readonly ShownItem[]): number {
  return shown.find((entry) => canRun(entry.item))?.index ?? -1;
}

/** The active entry after a move: by a step (cyclic), or to the first or last entry that can run. */
export function moveActive(
  shown: readonly ShownItem[],
  active: number,
  move: 1 | -1 | 'first' | 'last',
): number {
  const runnable = shown.filter((entry) => canRun(entry.item)).map((entry) => entry.index);
  if (runnable.length === 0) return -1;
  if (move === 'first') return runnable[0] ?? -1;
  if (move === 'last') return runnable.at(-1) ?? -1;
  const at = runnable.indexOf(active);
  if (at < 0) return (move === 1 ? runnable[0] : runnable.at(-1)) ?? -1;
  return runnable[(at + move + runnable.length) % runnable.length] ?? -1;
}

export const menuItemId = (index: number): string => `orbo-menu-item-${index}`;
