import type { Component } from 'svelte';
import type { ShortcutActions } from '../keys/index';
import type { ToastOptions } from './toasts/toasts.svelte';

// Where the shell meets the overlay services (toasts, sheets, menus, pickers, the palette and the shortcuts
// guide). The port is the overlays' own, so the shell imports it from them and they never import the shell.
// Until they are connected the shell works without them: nothing counts as open, Escape finds no layer,
// and a toast shows as the workspace's error line (errors) or is dropped (information).

export interface OverlayServices {
  /** Any overlay that keeps workspace keys away: palette, guide, menu, picker, confirm dialog, date entry. */
  readonly overlayOpen: () => boolean;
  readonly sheetOpen: () => boolean;
  readonly paletteOpen: () => boolean;
  readonly closePalette: () => void;
  readonly guideOpen: () => boolean;
  readonly closeGuide: () => void;
  /** Closes the top overlay layer; false when there was none. */
  readonly closeTopLayer: () => boolean;
  readonly toast: (text: string, options?: ToastOptions) => void;
  /** The component of the sheet column, shown while a sheet is open. */
  readonly sheetHost: Component | null;
  /** Components mounted once at the end of the workspace (toast stack, banners, menu and picker hosts). */
  readonly hosts: readonly Component[];
  /** Actions of workspace shortcuts the overlays bring (the palette's search, the guide's help). */
  readonly shortcuts: ShortcutActions;
}

const nothingOpen = (): boolean => false;
const nothing = (): void => {};

export class OverlayPort {
  #services = $state.raw<OverlayServices>(this.#defaults());
  /** Error text shown by the fallback toast, for the workspace's error line. */
  fallbackError = $state<string | null>(null);

  #defaults(): OverlayServices {
    return {
      overlayOpen: nothingOpen,
      sheetOpen: nothingOpen,
      paletteOpen: nothingOpen,
      closePalette: nothing,
      guideOpen: nothingOpen,
      closeGuide: nothing,
      closeTopLayer: nothingOpen,
      toast: (text, options) => {
        if (options?.tone === 'error') this.fallbackError = text;
      },
      sheetHost: null,
      hosts: [],
      shortcuts: {},
    };
  }

  get services(): OverlayServices {
    return this.#services;
  }

  /** Connects overlay services; parts not given keep what they were. Returns the disconnector. */
  connect(services: Partial<OverlayServices>): () => void {
    const before = this.#services;
    this.#services = { ...before, ...services };
    return () => {
      this.#services = before;
    };
  }

  toast(text: string, options?: ToastOptions): void {
    this.#services.toast(text, options);
  }
}

/** The document's overlay port; it works unconnected, and the workspace session connects the overlays to it. */
export const overlays = new OverlayPort();

/** Connects overlay services to the shell; returns the disconnector. */
export const connectOverlays = (services: Partial<OverlayServices>): (() => void) =>
  overlays.connect(services);
