// The workspace's line icons: each drawn on a 24 × 24 grid as one SVG path, stroked with the current colour.

const short = (value: number): number => Number(value.toFixed(2));

const circle = (cx: number, cy: number, r: number): string =>
  `M${short(cx - r)} ${cy}a${r} ${r} 0 1 0 ${short(2 * r)} 0a${r} ${r} 0 1 0 ${short(-2 * r)} 0`;

/** A dot: a tiny circle that the stroke fills. */
const dot = (x: number, y: number): string => circle(x, y, 0.6);

/** A circle drawn as `parts` dashes with gaps of the same length. */
function dashedCircle(cx: number, cy: number, r: number, parts: number): string {
  const point = (angle: number): string =>
    `${(cx + r * Math.cos(angle)).toFixed(2)} ${(cy + r * Math.sin(angle)).toFixed(2)}`;
  const step = (2 * Math.PI) / (parts * 2);
  let path = '';
  for (let at = 0; at < parts; at += 1) {
    const from = 2 * at * step - Math.PI / 2;
    path += `M${point(from)}A${r} ${r} 0 0 1 ${point(from + step)}`;
  }
  return path;
}

const FOLDER =
  'M3 6.5A1.5 1.5 0 0 1 4.5 5H9l2 2h8.5A1.5 1.5 0 0 1 21 8.5v9a1.5 1.5 0 0 1-1.5 1.5h-15A1.5 1.5 0 0 1 3 17.5z';
const FILE = 'M6 3h8l4 4v14H6zM14 3v4h4';
const SHEET_RING = circle(12, 12, 9);

export const ICONS = {
  search: `${circle(11, 11, 6.5)}M16 16l4.5 4.5`,
  plus: 'M12 5v14M5 12h14',
  x: 'M6 6l12 12M18 6L6 18',
  check: 'M5 12.5l4.5 4.5L19 7',
  cr: 'M10 6l6 6-6 6',
  cl: 'M14 6l-6 6 6 6',
  cd: 'M6 10l6 6 6-6',
  cu: 'M6 14l6-6 6 6',
  more: `${dot(6, 12)}${dot(12, 12)}${dot(18, 12)}`,
  inbox: 'M4 13l2.5-7h11L20 13v6H4zM4 13h4.5l1 2h5l1-2H20',
  calendar: 'M4 6h16v14H4zM4 10h16M8 3v4M16 3v4',
  note: `${FILE}M9 12h6M9 16h6`,
  book: 'M5 5.5A2.5 2.5 0 0 1 7.5 3H19v14H7.5A2.5 2.5 0 0 0 5 19.5zM5 19.5A1.5 1.5 0 0 0 6.5 21H19v-4',
  receipt: 'M6 3h12v18l-3-2-3 2-3-2-3 2zM9 8h6M9 12h6M9 16h3',
  coins:
    'M3 8c0-1.7 2.2-3 5-3s5 1.3 5 3-2.2 3-5 3-5-1.3-5-3zM3 8v4c0 1.7 2.2 3 5 3M3 12v4c0 1.7 2.2 3 5 3M11 14c0-1.7 2.2-3 5-3s5 1.3 5 3-2.2 3-5 3-5-1.3-5-3zM11 14v4c0 1.7 2.2 3 5 3s5-1.3 5-3v-4',
  banknote: `M3 7h18v10H3z${circle(12, 12, 2)}M6.5 10v4M17.5 10v4`,
  house: 'M4 11l8-7 8 7M6 9.5V20h12V9.5M10 20v-5h4v5',
  user: `${circle(12, 8, 4)}M4 21c0-4 3.6-7 8-7s8 3 8 7`,
  users: `${circle(9, 8, 3.5)}M2.5 20c0-3.6 2.9-6 6.5-6s6.5 2.4 6.5 6M15.5 4.7a3.5 3.5 0 0 1 0 6.6M18 14.4c2.2.7 3.5 2.8 3.5 5.6`,
  building: 'M5 21V4h10v17M15 9h4v12M3 21h18M8 8h4M8 12h4M8 16h4',
  box: 'M4 7.5L12 3l8 4.5v9L12 21l-8-4.5zM4 7.5l8 4.5 8-4.5M12 12v9',
  bell: 'M6 16v-5a6 6 0 0 1 12 0v5l2 2H4zM10 20.5a2 2 0 0 0 4 0',
  flag: 'M5 21V4M5 4h12l-2.5 4L17 12H5',
  term: 'M3 5h18v14H3zM7 9.5l3 2.5-3 2.5M12.5 15H17',
  cog: `${circle(12, 12, 3)}M12 2.5v3M12 18.5v3M2.5 12h3M18.5 12h3M5.3 5.3l2.1 2.1M16.6 16.6l2.1 2.1M5.3 18.7l2.1-2.1M16.6 7.4l2.1-2.1`,
  settings: 'M4 6h9M17 6h3M13 4v4M4 12h3M11 12h9M7 10v4M4 18h11M19 18h1M15 16v4',
  gauge: `M3.5 17a8.5 8.5 0 1 1 17 0M12 17l4-5.5${dot(12, 17)}`,
  bed: `M3 19V6M3 15h18v4M21 15v-3a3 3 0 0 0-3-3h-7v6${circle(7, 11.5, 1.8)}`,
  file: FILE,
  pin: `M12 21s-6.5-5.5-6.5-10.5a6.5 6.5 0 0 1 13 0C18.5 15.5 12 21 12 21z${circle(12, 10.5, 2.3)}`,
  expand: 'M14 4h6v6M20 4l-6 6M10 20H4v-6M4 20l6-6',
  trash: 'M4 7h16M9 7V4h6v3M6 7l1 14h10l1-14M10 11v6M14 11v6',
  archive: 'M3 4h18v4H3zM5 8v12h14V8M10 12h4',
  link: 'M10 14a4 4 0 0 0 5.7 0l3-3a4 4 0 0 0-5.7-5.7l-1 1M14 10a4 4 0 0 0-5.7 0l-3 3a4 4 0 0 0 5.7 5.7l1-1',
  clock: `${SHEET_RING}M12 7v5l3.5 2`,
  git: `M6 3v12${circle(6, 18, 3)}${circle(18, 6, 3)}M18 9a9 9 0 0 1-9 9`,
  msg: 'M4 5h16v11H9.5L4 20.5z',
  timer: `${circle(12, 13.5, 7.5)}M12 13.5V9.5M9.5 2.5h5M12 2.5V6M18.5 6.5l1.5-1.5`,
  filter: 'M3 5h18l-7 8.5V19l-4 2v-7.5z',
  panel: 'M3 4h18v16H3zM15 4v16',
  arrow: 'M4 12h16M14 6l6 6-6 6',
  cloud: 'M7 19a4.5 4.5 0 0 1-.6-9 6 6 0 0 1 11.6 1.5A3.75 3.75 0 0 1 17.5 19z',
  upload: 'M12 15V4M7 9l5-5 5 5M4 15v5h16v-5',
  undo: 'M9 14L4 9l5-5M4 9h10.5a5.5 5.5 0 0 1 0 11H11',
  pencil: 'M15.5 4.5l4 4L8 20H4v-4zM13 7l4 4',
  lock: 'M5 11h14v10H5zM8 11V7a4 4 0 0 1 8 0v4M12 15v2',
  bookmark: 'M6 3h12v18l-6-4.5L6 21z',
  grip: `${dot(9, 6)}${dot(15, 6)}${dot(9, 12)}${dot(15, 12)}${dot(9, 18)}${dot(15, 18)}`,
  droplet: 'M12 3s-6.5 7-6.5 11.5a6.5 6.5 0 0 0 13 0C18.5 10 12 3 12 3z',
  repeat: 'M17 2l4 4-4 4M3 11V9a3 3 0 0 1 3-3h15M7 22l-4-4 4-4M21 13v2a3 3 0 0 1-3 3H3',
  alert: `M12 3.5L2.5 20h19zM12 10v4.5${dot(12, 17.5)}`,
  folder: FOLDER,
  'folder-plus': `${FOLDER}M12 10v6M9 13h6`,
  'folder-move': `${FOLDER}M8 13h7.5M12.5 10l3 3-3 3`,
  briefcase: 'M3 7h18v13H3zM8.5 7V4h7v3M3 12.5h18',
  history: 'M3.5 12a8.5 8.5 0 1 0 2.5-6M3.5 4v4.5H8M12 7.5V12l3 2',
  copy: 'M9 9h11v11H9zM5 15H4V4h11v1',
  ext: 'M14 4h6v6M20 4L10 14M18 14v6H4V6h6',
  download: 'M12 4v11M7 10l5 5 5-5M4 15v5h16v-5',
  hash: 'M5 9h15M4 15h15M10.5 3.5l-2 17M15.5 3.5l-2 17',
  at: `${circle(12, 12, 4)}M16 8v5.5a2.5 2.5 0 0 0 5 0V12a9 9 0 1 0-3.5 7.1`,
  mail: 'M3 5h18v14H3zM3 6.5l9 7 9-7',
  phone:
    'M5 3h3.5l2 5-2.5 1.7a11 11 0 0 0 6.3 6.3L16 13.5l5 2V19a2 2 0 0 1-2 2A16 16 0 0 1 3 5a2 2 0 0 1 2-2z',
  sun: `${circle(12, 12, 4)}M12 2.5v2M12 19.5v2M2.5 12h2M19.5 12h2M5.3 5.3l1.4 1.4M17.3 17.3l1.4 1.4M5.3 18.7l1.4-1.4M17.3 6.7l1.4-1.4`,
  moon: 'M20 14.5A8 8 0 1 1 9.5 4a6.5 6.5 0 0 0 10.5 10.5z',
  send: 'M21 3L10 14M21 3l-6.5 18-4.5-7-7-4.5z',
  eye: `M2 12s3.5-7 10-7 10 7 10 7-3.5 7-10 7S2 12 2 12z${circle(12, 12, 3)}`,
  'eye-off':
    'M3 3l18 18M10.6 5.1A10 10 0 0 1 12 5c6.5 0 10 7 10 7a17 17 0 0 1-3 3.9M6.6 6.6C3.8 8.4 2 12 2 12s3.5 7 10 7a9.7 9.7 0 0 0 5.4-1.6M9.9 9.9a3 3 0 0 0 4.2 4.2',
  menu: 'M4 6h16M4 12h16M4 18h16',
  sidebar: 'M3 4h18v16H3zM9 4v16',
  circle: circle(12, 12, 8),
  refresh: 'M20 11a8 8 0 0 0-14.7-4.3M4 3.5V8h4.5M4 13a8 8 0 0 0 14.7 4.3M20 20.5V16h-4.5',
  monitor: 'M3 4h18v12H3zM8 20h8M12 16v4',
  keyboard: 'M2 6h20v12H2zM6 10h1M10 10h1M14 10h1M17.5 10h.5M7 14h10',
  database:
    'M4 6c0-1.7 3.6-3 8-3s8 1.3 8 3-3.6 3-8 3-8-1.3-8-3zM4 6v12c0 1.7 3.6 3 8 3s8-1.3 8-3V6M4 12c0 1.7 3.6 3 8 3s8-1.3 8-3',
  info: `${SHEET_RING}M12 11v5.5${dot(12, 7.8)}`,
  'list-todo': 'M3 4.5h5v5H3zM3 16l2 2 3.5-3.5M11.5 7h9.5M11.5 16.5h9.5',
  list: `M8.5 6H21M8.5 12H21M8.5 18H21${dot(4, 6)}${dot(4, 12)}${dot(4, 18)}`,
  board: 'M3 4h18v16H3zM9 4v16M15 4v16M5 7.5h2M11 7.5h2M11 11h2M17 7.5h2',
  doing: `${circle(12, 12, 8)}M12 8a4 4 0 0 1 0 8z`,
  waiting: `${circle(12, 12, 8)}${dot(8.5, 12)}${dot(12, 12)}${dot(15.5, 12)}`,
  'circle-dashed': dashedCircle(12, 12, 8, 8),
  chart: 'M4 3.5V20h16.5M8.5 16v-4M12.5 16V8M16.5 16v-6',
  paperclip:
    'M20 11.5l-8.2 8.2a5 5 0 0 1-7.1-7.1l8.5-8.5a3.5 3.5 0 0 1 5 5l-8.5 8.5a2 2 0 0 1-2.8-2.8L14.5 7',
  'hard-drive': `M3 13h18v6H3zM3 13l3-8h12l3 8${dot(7, 16)}${dot(10.5, 16)}`,
  'key-round': `${circle(15.5, 8.5, 4.5)}M12.3 11.7L3 21M6 18l2.5 2.5M8.5 15.5l2 2${dot(16.5, 7.5)}`,
  image: `M3 4h18v16H3zM3 16l5-5 4.5 4.5 3-3L21 18${circle(8.5, 8.5, 1.5)}`,
  'file-code': `${FILE}M10 12l-2 2.5 2 2.5M14 12l2 2.5-2 2.5`,
  square: 'M6 4h12a2 2 0 0 1 2 2v12a2 2 0 0 1-2 2H6a2 2 0 0 1-2-2V6a2 2 0 0 1 2-2z',
  mic: 'M9 5.5a3 3 0 0 1 6 0v5.5a3 3 0 0 1-6 0zM5 11a7 7 0 0 0 14 0M12 18v3M9 21h6',
  play: 'M7 4.5l12.5 7.5L7 19.5z',
  pause: 'M7 4.5h3.5v15H7zM13.5 4.5H17v15h-3.5z',
  'user-plus': `${circle(9.5, 8, 4)}M2.5 21c0-4 3.1-7 7-7s7 3 7 7M19 8v6M16 11h6`,
} as const satisfies Readonly<Record<string, string>>;

export type IconName = keyof typeof ICONS;

export const ICON_NAMES = Object.keys(ICONS) as IconName[];

export function isIconName(name: string): name is IconName {
  return Object.hasOwn(ICONS, name);
}

/** The drawing of a named icon; the plain circle for a name the set does not have. */
export function iconPath(name: string): string {
  return isIconName(name) ? ICONS[name] : ICONS.circle;
}

const masks = new Map<string, string>();

/**
 * A named icon as a CSS image (`url(…)`) of its line drawing, for a mask over the text colour. Lists show an icon
 * on every row, and a plain box painted through a shared image costs far less to lay out than an SVG element
 * tree each.
 */
export function iconMask(name: string): string {
  let mask = masks.get(name);
  if (mask === undefined) {
    const drawing =
      '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24" fill="none" stroke="#000" ' +
      `stroke-width="1.7" stroke-linecap="round" stroke-linejoin="round"><path d="${iconPath(name)}"/></svg>`;
    mask = `url("data:image/svg+xml,${encodeURIComponent(drawing)}")`;
    masks.set(name, mask);
  }
  return mask;
}
