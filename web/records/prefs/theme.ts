// The colour theme: light or dark, shown through the root element's `data-theme`.

export type Theme = 'light' | 'dark';

/** The window event through which the host may set the theme for the moment, without storing it. */
export const THEME_EVENT = 'vandu-theme';

/** The theme a stored preference asks for: dark only when it says so. */
export function themeFromPref(value: unknown): Theme {
  return value === 'dark' ? 'dark' : 'light';
}

export function otherTheme(theme: Theme): Theme {
  return theme === 'dark' ? 'light' : 'dark';
}

export function applyTheme(root: Element, theme: Theme): void {
  root.setAttribute('data-theme', theme);
}

/** The theme a "vandu-theme" event carries, or null when its detail is anything else. */
export function themeOfEvent(event: Event): Theme | null {
  const detail: unknown = 'detail' in event ? event.detail : undefined;
  return detail === 'light' || detail === 'dark' ? detail : null;
}
