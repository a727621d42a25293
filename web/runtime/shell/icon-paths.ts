// Line drawings on a 24 × 24 grid for the shell's own buttons, until the shared icon set arrives.

export const ICON_PATHS: Readonly<Record<string, string>> = {
  sidebar: 'M4 5h16v14H4zM9 5v14',
  history: 'M4 12a8 8 0 1 0 2.3-5.6M4 4v4h4M12 8v4l3 2',
  bookmark: 'M7 4h10v16l-5-4-5 4z',
  mic: 'M12 4a3 3 0 0 1 3 3v5a3 3 0 0 1-6 0V7a3 3 0 0 1 3-3zM6 11a6 6 0 0 0 12 0M12 17v3',
  folder: 'M4 6h6l2 2h8v10H4z',
  archive: 'M4 5h16v4H4zM5 9v10h14V9M10 13h4',
  trash: 'M5 7h14M10 7V4h4v3M7 7l1 13h8l1-13',
  sun: 'M12 8a4 4 0 1 1 0 8 4 4 0 0 1 0-8zM12 2v2M12 20v2M4.9 4.9l1.4 1.4M17.7 17.7l1.4 1.4M2 12h2M20 12h2M4.9 19.1l1.4-1.4M17.7 6.3l1.4-1.4',
  moon: 'M20 14.5A8 8 0 0 1 9.5 4 8 8 0 1 0 20 14.5z',
  cog: 'M12 9a3 3 0 1 1 0 6 3 3 0 0 1 0-6zM12 3v3M12 18v3M3 12h3M18 12h3M5.6 5.6l2.1 2.1M16.3 16.3l2.1 2.1M5.6 18.4l2.1-2.1M16.3 7.7l2.1-2.1',
  lock: 'M6 11h12v9H6zM8 11V8a4 4 0 0 1 8 0v3',
  cl: 'M14 6l-6 6 6 6',
  cr: 'M10 6l6 6-6 6',
  more: 'M6 12h.01M12 12h.01M18 12h.01',
  search: 'M11 5a6 6 0 1 1 0 12 6 6 0 0 1 0-12zM20 20l-4.5-4.5',
  panel: 'M4 5h16v14H4zM4 10h16',
  keyboard: 'M3 7h18v10H3zM7 11h.01M11 11h.01M15 11h.01M8 14h8',
  circle: 'M12 4a8 8 0 1 1 0 16 8 8 0 0 1 0-16z',
};

/** The path of a named icon; a plain circle for names without a drawing. */
export function iconPath(name: string): string {
  return ICON_PATHS[name] ?? ICON_PATHS.circle ?? '';
}
