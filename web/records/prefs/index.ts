// Interface preferences and the colour theme.
//
// Preferences are read with `getPref` (reactive inside components) and written with `setPref`/`updatePref`,
// which hand the whole map to the connected writer; a failed write rejects but keeps the new value in memory.

export {
  prefDefaults,
  PUBLIC_PREF_KEYS,
  SEPARATE_PREFS_KEY,
  isPublicPref,
  publicPart,
  privatePart,
  mergePrefs,
} from './defaults';
export type { PrefMap } from './defaults';
export { RECENT_LIMIT, USAGE_CAP, readRecent, withRecent, readUsage, withUsage } from './recent';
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
export { THEME_EVENT, themeFromPref, otherTheme, applyTheme, themeOfEvent } from './theme';
export type { Theme } from './theme';
export { ThemeState } from './theme.svelte';
export type { ThemeStore } from './theme.svelte';
