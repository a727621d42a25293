import { tick } from 'svelte';
import { messageOf } from '../../records/index';
import { focusedElement } from '../keys/index';
import { LayoutState, type SidebarMode } from './layout-state.svelte';
import type { ToastOptions } from '../overlays/toasts/toasts.svelte';
import { PaneStore, type Timers } from './pane-store.svelte';
import type { SavedPanes } from './panes';

// One workspace app's layout with the actions that need more than the layout: opening and closing the settings
// screen (saving pending edits first and looking after the focus) and switching the sidebar's mode.

export const PANES_PREF = 'panes';

export interface ShellOptions {
  readonly document: Document;
  readonly phone: () => boolean;
  readonly width: () => number;
  readonly getPref: (key: string) => unknown;
  readonly setPref: (key: string, value: unknown) => Promise<void> | void;
  /** The workspace flush. */
  readonly flush: () => Promise<void>;
  readonly toast: (text: string, options?: ToastOptions) => void;
  readonly timers?: Timers;
}

const FIELD_OR_BUTTON =
  'button:not([disabled]), input:not([disabled]):not([type="hidden"]), select:not([disabled]), textarea:not([disabled])';

export class Shell {
  readonly layout: LayoutState;
  readonly panes: PaneStore;
  readonly #options: ShellOptions;
  #opening = false;
  #returnTo: Element | null = null;

  constructor(options: ShellOptions) {
    this.#options = options;
    this.layout = new LayoutState({
      getPref: options.getPref,
      setPref: options.setPref,
      phone: options.phone,
      closeSettings: () => this.closeSettings(),
    });
    this.panes = new PaneStore({
      width: options.width,
      read: () => options.getPref(PANES_PREF),
      write: (value: SavedPanes) => options.setPref(PANES_PREF, value),
      ...(options.timers ? { timers: options.timers } : {}),
    });
    // Shrinking the recordings sidebar below its snap closes the sidebar; its width stays as it was.
    this.panes.interceptCollapse('tree', () => this.layout.setSidebar(false));
  }

  /** Saves pending edits, then shows the settings screen with the focus in it. False when refused or failed. */
  async openSettings(): Promise<boolean> {
    if (this.layout.settingsOpen || this.#opening) return false;
    this.#opening = true;
    const doc = this.#options.document;
    const returnTo = focusedElement(doc);
    try {
      await this.#options.flush();
    } catch (error) {
      this.#options.toast(messageOf(error), { tone: 'error' });
      return false;
    } finally {
      this.#opening = false;
    }
    this.#returnTo = returnTo;
    this.layout.settingsOpen = true;
    await tick();
    const screen = doc.querySelector('.orbo-settings[aria-label="Settings"]');
    const first = screen?.querySelector<HTMLElement>(FIELD_OR_BUTTON);
    first?.focus({ preventScroll: true });
    return true;
  }

  closeSettings(): void {
    if (!this.layout.settingsOpen) return;
    this.layout.settingsOpen = false;
    const returnTo = this.#returnTo;
    this.#returnTo = null;
    const doc = this.#options.document;
    void tick().then(() => {
      const target =
        returnTo instanceof HTMLElement && returnTo.isConnected
          ? returnTo
          : doc.getElementById('main');
      target?.focus({ preventScroll: true });
    });
  }

  /** Shows the sidebar in a mode; asking for the recordings while they are the mode toggles the sidebar. */
  async chooseSidebarMode(mode: SidebarMode): Promise<void> {
    try {
      await this.#options.flush();
    } catch (error) {
      this.#options.toast(messageOf(error), { tone: 'error' });
      return;
    }
    if (mode === 'recordings' && this.layout.mode === 'recordings') {
      this.layout.toggleSidebar();
      return;
    }
    this.layout.mode = mode;
    this.layout.showSidebar();
  }

  dispose(): void {
    this.panes.dispose();
  }
}
