import { describe, expect, it, vi } from 'vitest';
import { LayoutState } from './layout-state.svelte';

function layout(stored: Record<string, unknown> = {}, phone = false) {
  const prefs = { ...stored };
  const world = { phone };
  const closeSettings = vi.fn(() => {
    state.settingsOpen = false;
  });
  const state = new LayoutState({
    getPref: (key) => prefs[key],
    setPref: (key, value) => {
      prefs[key] = value;
    },
    phone: () => world.phone,
    closeSettings,
  });
  return { state, prefs, world, closeSettings };
}

describe('the layout state', () => {
  it.each<[string, Record<string, unknown>, boolean, boolean]>([
    ['nothing stored', {}, false, true],
    ['focus stored', { 'vandu.focus': true }, true, true],
    ['focus stored as text', { 'vandu.focus': 'true' }, false, true],
    ['sidebar closed', { 'vandu.sidebar': false }, false, false],
    ['sidebar stored as something else', { 'vandu.sidebar': 0 }, false, true],
  ])('starts from the preferences: %s', (_name, stored, focus, sidebar) => {
    const { state } = layout(stored);
    expect([state.focus, state.sidebar]).toEqual([focus, sidebar]);
  });

  it('keeps the phone sidebar apart from the stored flag', () => {
    const { state, prefs, world } = layout({}, true);
    expect(state.sidebarVisible).toBe(false);
    state.setSidebar(true);
    expect(state.sidebarVisible).toBe(true);
    expect(prefs['vandu.sidebar']).toBeUndefined();
    state.picked();
    expect(state.sidebarVisible).toBe(false);
    world.phone = false;
    expect(state.sidebarVisible).toBe(true);
  });

  it('hides the sidebar in focus mode and while settings are open', () => {
    const { state } = layout();
    state.setFocus(true);
    expect(state.sidebarVisible).toBe(false);
    state.setFocus(false);
    state.settingsOpen = true;
    expect(state.sidebarVisible).toBe(false);
  });

  it('opens the sidebar by closing settings and leaving focus mode', () => {
    const { state, prefs, closeSettings } = layout({ 'vandu.focus': true, 'vandu.sidebar': false });
    state.settingsOpen = true;
    state.toggleSidebar();
    expect(closeSettings).toHaveBeenCalledOnce();
    expect([state.focus, state.sidebar, state.sidebarVisible]).toEqual([false, true, true]);
    expect(prefs).toEqual({ 'vandu.focus': false, 'vandu.sidebar': true });
    state.toggleSidebar();
    expect(state.sidebarVisible).toBe(false);
    expect(prefs['vandu.sidebar']).toBe(false);
  });

  it('closes the phone sidebar when leaving focus mode on a phone', () => {
    const { state } = layout({ 'vandu.focus': true }, true);
    state.phoneSidebar = true;
    state.toggleFocus();
    expect([state.focus, state.phoneSidebar]).toEqual([false, false]);
  });

  it('keeps working when storing fails', () => {
    const state = new LayoutState({
      getPref: () => undefined,
      setPref: () => Promise.reject(new Error('locked')),
      phone: () => false,
      closeSettings: () => {},
    });
    state.setFocus(true);
    expect(state.focus).toBe(true);
  });
});
