// Interface preferences as plain data: their defaults, the public and private parts of the map, the recent and
// usage lists, and the colour theme a preference asks for. The reactive store that holds them is the runtime's.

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
export { themeFromPref, otherTheme } from './theme';
export type { Theme } from './theme';
