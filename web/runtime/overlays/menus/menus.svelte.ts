import { LAYER_RANKS, LayerHandle } from '../layers/layer-stack';
import { layers } from '../layers/layers.svelte';
import { refocus } from '../../../dom/index';
import type { MenuItem } from './menu-items';

// The one open menu. Opening another closes the first; closing gives the focus back to the anchor.

export interface MenuOptions {
  /** The accessible name; "Actions" by default. */
  readonly label?: string;
  /** The search field's placeholder; without it the menu has no search field. */
  readonly search?: string;
  /** Called when Backspace is pressed in an empty search field. */
  readonly back?: () => void;
  readonly minWidth?: number;
}

export interface MenuPoint {
  readonly x: number;
  readonly y: number;
}

export interface MenuRequest {
  readonly items: readonly MenuItem[];
  readonly x: number;
  readonly y: number;
  readonly anchor: HTMLElement | null;
  readonly options: MenuOptions;
  /** Rises with every opening, so the host starts afresh even for the same items. */
  readonly serial: number;
}

export const DEFAULT_MENU_LABEL = 'Actions';
export const MENU_GAP = 4;

export class MenuStore {
  current = $state.raw<MenuRequest | null>(null);
  #serial = 0;
  readonly #layer = new LayerHandle(layers.stack, LAYER_RANKS.menu);

  open(
    target: HTMLElement | MenuPoint,
    items: readonly MenuItem[],
    options: MenuOptions = {},
  ): void {
    if (this.current) this.close({ refocus: false });
    const anchor = isElement(target) ? target : null;
    let x: number;
    let y: number;
    if (anchor) {
      const rect = anchor.getBoundingClientRect();
      x = rect.left;
      y = rect.bottom + MENU_GAP;
    } else {
      ({ x, y } = target as MenuPoint);
    }
    this.#serial += 1;
    this.current = { items, x, y, anchor, options, serial: this.#serial };
    this.#layer.open(() => this.close());
  }

  close(options: { refocus?: boolean } = {}): void {
    const request = this.current;
    if (!request) return;
    this.current = null;
    this.#layer.release();
    if (options.refocus !== false) refocus(request.anchor);
  }
}

function isElement(target: unknown): target is HTMLElement {
  return typeof HTMLElement !== 'undefined' && target instanceof HTMLElement;
}

export const menus = new MenuStore();

export const openMenu = (
  target: HTMLElement | MenuPoint,
  items: readonly MenuItem[],
  options?: MenuOptions,
): void => menus.open(target, items, options);

export const closeMenu = (): void => menus.close();

/** Whether the element is, or lies in, a menu (outside presses there do not close it). */
export function isInMenu(element: Element | null): boolean {
  return element?.closest('[data-menu], [role="menu"]') != null;
}

/** The item with a `run` that first blurs a focused element inside a menu, so no menu keeps the focus. */
export function menuItem(item: MenuItem): MenuItem {
  const run = item.run;
  if (!run) return item;
  return {
    ...item,
    run: () => {
      const focused = typeof document === 'undefined' ? null : document.activeElement;
      if (focused instanceof HTMLElement && isInMenu(focused)) focused.blur();
      return run();
    },
  };
}

/**
 * Closes the open menu on a pointer press outside it, its anchor and any element marked as menu (wide layouts;
 * on phones the menu's own backdrop does it). Installed by the workspace in the capture phase.
 */
export function installMenuOutsideCloser(
  doc: Document,
  phone: () => boolean,
  store: MenuStore = menus,
): () => void {
  const onPress = (event: PointerEvent): void => {
    const request = store.current;
    if (!request || phone()) return;
    const target = event.target;
    if (!(target instanceof Element)) return;
    if (isInMenu(target) || request.anchor?.contains(target)) return;
    store.close();
  };
  doc.addEventListener('pointerdown', onPress, { capture: true });
  return () => doc.removeEventListener('pointerdown', onPress, { capture: true });
}
