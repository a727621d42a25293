import { otherTheme, themeFromPref, type Theme } from '../../records/index';
import { setPref } from './store.svelte';

/** The window event through which the host may set the theme for the moment, without storing it. */
export const THEME_EVENT = 'vandu-theme';

export function applyTheme(root: Element, theme: Theme): void {
  root.setAttribute('data-theme', theme);
}

/** The theme a "vandu-theme" event carries, or null when its detail is anything else. */
export function themeOfEvent(event: Event): Theme | null {
  const detail: unknown = 'detail' in event ? event.detail : undefined;
  return detail === 'light' || detail === 'dark' ? detail : null;
}

/** Stores the chosen theme; failures are already reported by the preference writer. */
export type ThemeStore = (theme: Theme) => Promise<void> | void;

const storeThemePref: ThemeStore = (theme) => setPref('theme', theme);

/** The theme held by the vault root: light until the vault says otherwise. */
export class ThemeState {
  #current = $state<Theme>('light');
  readonly #root: Element;
  readonly #store: ThemeStore;

  constructor(root: Element, store: ThemeStore = storeThemePref) {
    this.#root = root;
    this.#store = store;
  }

  get current(): Theme {
    return this.#current;
  }

  get dark(): boolean {
    return this.#current === 'dark';
  }

  /** Shows a theme without storing it: the vault's own when it opens, or one the host asks for. */
  show(theme: Theme): void {
    this.#current = theme;
    applyTheme(this.#root, theme);
  }

  /** Takes the theme of an opened vault from its `theme` preference. */
  adopt(pref: unknown): void {
    this.show(themeFromPref(pref));
  }

  /** Flips the theme; it is stored only while the vault is open. */
  toggle(vaultOpen: boolean): Theme {
    const next = otherTheme(this.#current);
    this.show(next);
    if (vaultOpen) {
      try {
        void Promise.resolve(this.#store(next)).catch(() => {});
      } catch {
        // The look has changed either way; the writer reports storage failures itself.
      }
    }
    return next;
  }

  /** Chooses a theme, as the settings screen does: a switch when it differs from the current one. */
  choose(theme: Theme, vaultOpen: boolean): void {
    if (theme !== this.#current) this.toggle(vaultOpen);
  }

  /** Applies "vandu-theme" events of the window without storing them; returns the unsubscribe function. */
  listen(target: EventTarget): () => void {
    const onTheme = (event: Event): void => {
      const theme = themeOfEvent(event);
      if (theme) this.show(theme);
    };
    target.addEventListener(THEME_EVENT, onTheme);
    return () => target.removeEventListener(THEME_EVENT, onTheme);
  }
}
