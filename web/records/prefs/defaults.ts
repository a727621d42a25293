// Interface preferences: small JSON values kept inside the vault document beside the records.

import { DEFAULT_DEVICE } from '../ops/actor';

/** Preference key → JSON value, as stored in the vault. */
export type PrefMap = Record<string, unknown>;

/** Values used for any key the vault does not hold. A fresh copy each time, so no caller can alter them. */
export function prefDefaults(): PrefMap {
  return {
    theme: 'dark',
    'sidebar.business': 'expanded',
    trees: {},
    terminal: { open: false },
    recent: [],
    usage: {},
    deviceName: DEFAULT_DEVICE,
    collapsed: {},
    panes: {},
    'sidebar.realestate': 'expanded',
    'todos.layout': {},
    'todos.group': {},
  };
}

/** Keys that stay readable while the vault is locked, when preferences are kept apart from it. */
export const PUBLIC_PREF_KEYS: readonly string[] = [
  'theme',
  'panes',
  'deviceName',
  'dnd.touch',
  'amounts.hidden',
];
const PUBLIC_PREFIXES = ['sidebar.', 'lock.'];

/** Set in a preference source whose private part lives apart, sealed in the vault. */
export const SEPARATE_PREFS_KEY = 'lock.db';

export function isPublicPref(key: string): boolean {
  return PUBLIC_PREF_KEYS.includes(key) || PUBLIC_PREFIXES.some((prefix) => key.startsWith(prefix));
}

export function publicPart(prefs: Readonly<PrefMap>): PrefMap {
  return Object.fromEntries(Object.entries(prefs).filter(([key]) => isPublicPref(key)));
}

export function privatePart(prefs: Readonly<PrefMap>): PrefMap {
  return Object.fromEntries(Object.entries(prefs).filter(([key]) => !isPublicPref(key)));
}

/** Defaults, overlaid by the source (only its public part when it is kept apart), overlaid by the private overlay. */
export function mergePrefs(source: Readonly<PrefMap>, overlay: Readonly<PrefMap>): PrefMap {
  const fromSource = source[SEPARATE_PREFS_KEY] ? publicPart(source) : source;
  return { ...prefDefaults(), ...fromSource, ...overlay };
}
