// @vitest-environment jsdom
import { beforeEach, describe, expect, it, vi } from 'vitest';
import type { PrefMap } from '../../records/index';
import { getPref } from './store.svelte';
import { THEME_EVENT, ThemeState } from './theme-state.svelte';
import { connectWorkspacePrefs } from './workspace-prefs';

const root = (): HTMLElement => document.documentElement;

beforeEach(() => root().setAttribute('data-theme', 'light'));

describe('ThemeState', () => {
  it.each([
    ['dark', 'dark'],
    ['light', 'light'],
    [undefined, 'light'],
    ['Dark', 'light'],
  ])('a vault preference %j shows %s', (pref, theme) => {
    const state = new ThemeState(root(), vi.fn());
    state.adopt(pref);
    expect(state.current).toBe(theme);
    expect(root().getAttribute('data-theme')).toBe(theme);
  });

  it('stores a switch only while the vault is open', () => {
    const store = vi.fn();
    const state = new ThemeState(root(), store);

    expect(state.toggle(false)).toBe('dark');
    expect(root().getAttribute('data-theme')).toBe('dark');
    expect(store).not.toHaveBeenCalled();

    expect(state.toggle(true)).toBe('light');
    expect(root().getAttribute('data-theme')).toBe('light');
    expect(store).toHaveBeenCalledWith('light');
  });

  it('switches when the settings choose the other theme only', () => {
    const store = vi.fn();
    const state = new ThemeState(root(), store);
    state.choose('light', true);
    expect(store).not.toHaveBeenCalled();
    state.choose('dark', true);
    expect(state.dark).toBe(true);
    expect(store).toHaveBeenCalledWith('dark');
  });

  it('keeps the new look when storing fails', async () => {
    const state = new ThemeState(root(), () => Promise.reject(new Error('Disk full')));
    state.toggle(true);
    await Promise.resolve();
    expect(root().getAttribute('data-theme')).toBe('dark');
  });

  it('applies "vandu-theme" events without storing them, until unsubscribed', () => {
    const store = vi.fn();
    const state = new ThemeState(root(), store);
    const stop = state.listen(window);

    window.dispatchEvent(new CustomEvent(THEME_EVENT, { detail: 'dark' }));
    expect(root().getAttribute('data-theme')).toBe('dark');
    window.dispatchEvent(new CustomEvent(THEME_EVENT, { detail: 'sepia' }));
    window.dispatchEvent(new Event(THEME_EVENT));
    expect(state.current).toBe('dark');

    stop();
    window.dispatchEvent(new CustomEvent(THEME_EVENT, { detail: 'light' }));
    expect(state.current).toBe('dark');
    expect(store).not.toHaveBeenCalled();
  });

  it('keeps dark across a lock when a new vault was switched to dark', async () => {
    let vault: PrefMap = {};
    const backend = {
      savePrefs: async (prefs: PrefMap) => {
        vault = structuredClone(prefs);
      },
    };

    // First opening: a new vault has no theme and opens light.
    let prefs = connectWorkspacePrefs(vault, backend);
    let state = new ThemeState(root());
    state.adopt(getPref('theme'));
    expect(state.current).toBe('light');
    state.toggle(true);
    await vi.waitFor(() => expect(vault.theme).toBe('dark'));

    // Locking reloads the page: the entry page is light until the vault opens again.
    prefs.disconnect();
    root().setAttribute('data-theme', 'light');
    state = new ThemeState(root());
    expect(state.current).toBe('light');

    prefs = connectWorkspacePrefs(vault, backend);
    state.adopt(getPref('theme'));
    expect(root().getAttribute('data-theme')).toBe('dark');
    prefs.disconnect();
  });
});
