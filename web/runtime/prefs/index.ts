// The document's preferences and colour theme.
//
// Preferences are read with `getPref` (reactive inside components) and written with `setPref`/`updatePref`,
// which hand the whole map to the connected writer; a failed write rejects but keeps the new value in memory.

export {
  connectVanduPrefs,
  deviceNamePref,
  getPref,
  setPref,
  updatePref,
  privatePrefs,
  sealPrefs,
  dropPrivatePrefs,
  forgetPrivatePrefs,
  recentIds,
  rememberOpened,
} from './store.svelte';
export type { PrefWriter } from './store.svelte';
export { connectWorkspacePrefs } from './workspace-prefs';
export type { PrefsBackend, WorkspacePrefs, WorkspacePrefsHooks } from './workspace-prefs';
export { applyTheme, THEME_EVENT, ThemeState, themeOfEvent } from './theme-state.svelte';
export type { ThemeStore } from './theme-state.svelte';
