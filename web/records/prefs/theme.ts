// The colour theme: light or dark, shown through the root element's `data-theme`.

export type Theme = 'light' | 'dark';

/** The theme a stored preference asks for: dark only when it says so. */
export function themeFromPref(value: unknown): Theme {
  return value === 'dark' ? 'dark' : 'light';
}

export function otherTheme(theme: Theme): Theme {
  return theme === 'dark' ? 'light' : 'dark';
}
