// Key combinations as text: lower case, modifiers first in the order `mod`, `alt`, `shift`, then the key, joined
// by "+"; a sequence is several combinations separated by a space ("g t"). `mod` is Command on Apple platforms
// and Ctrl elsewhere. Pure: the platform is passed in.

/** What a key event tells about a combination; a real `KeyboardEvent` serves. */
export interface KeyPress {
  readonly key: string;
  readonly code?: string;
  readonly ctrlKey: boolean;
  readonly metaKey: boolean;
  readonly altKey: boolean;
  readonly shiftKey: boolean;
}

export interface PlatformHints {
  readonly platform?: string;
  readonly userAgent?: string;
}

/** Apple platforms use Command as `mod`. */
export function isApplePlatform(hints: PlatformHints): boolean {
  return /Mac|iPhone|iPad/.test(`${hints.platform ?? ''} ${hints.userAgent ?? ''}`);
}

/** The platform of this document, or not Apple where there is none (tests in Node). */
export function documentIsApple(): boolean {
  return typeof navigator !== 'undefined' && isApplePlatform(navigator);
}

const MODIFIERS = ['mod', 'alt', 'shift'] as const;
type Modifier = (typeof MODIFIERS)[number];

// With `mod` or `alt` held the character a punctuation key produces depends on the keyboard layout (and Shift),
// so those keys are named after the physical key instead.
const PHYSICAL_NAMES: Readonly<Record<string, string>> = {
  BracketLeft: 'bracketleft',
  BracketRight: 'bracketright',
  Backslash: 'backslash',
  Slash: 'slash',
  Comma: 'comma',
  Period: 'period',
  Backquote: 'backquote',
  Semicolon: 'semicolon',
  Quote: 'quote',
  Minus: 'minus',
  Equal: 'equal',
};

// The same names for combinations written by hand ("Mod-\\", "Mod-,").
const WRITTEN_NAMES: Readonly<Record<string, string>> = {
  '[': 'bracketleft',
  ']': 'bracketright',
  '\\': 'backslash',
  '/': 'slash',
  ',': 'comma',
  '.': 'period',
  '`': 'backquote',
  ';': 'semicolon',
  "'": 'quote',
  '-': 'minus',
  '=': 'equal',
};

/** Whether Shift is part of the combination: not for "?" nor for single characters other than letters and digits. */
function keepsShift(key: string): boolean {
  if (key === '?') return false;
  if ([...key].length !== 1) return true;
  return /[\p{L}\p{N}]/u.test(key);
}

function join(modifiers: ReadonlySet<Modifier>, key: string): string {
  const parts: string[] = MODIFIERS.filter((modifier) => modifiers.has(modifier));
  if (modifiers.has('shift') && !keepsShift(key)) parts.pop();
  return [...parts, key].join('+');
}

/** The combination text of a key press. */
export function comboOfPress(press: KeyPress, apple: boolean): string {
  const modifiers = new Set<Modifier>();
  if (apple ? press.metaKey : press.ctrlKey) modifiers.add('mod');
  if (press.altKey) modifiers.add('alt');
  if (press.shiftKey) modifiers.add('shift');
  let key = press.key === ' ' ? 'space' : press.key.toLowerCase();
  if (modifiers.has('mod') || modifiers.has('alt')) {
    const physical = press.code ? PHYSICAL_NAMES[press.code] : undefined;
    if (physical) key = physical;
  }
  return join(modifiers, key);
}

function normaliseSingle(written: string): string {
  const text = written.trim();
  // "Mod-Shift-z" (the workspace table) or "mod+shift+z"; a lone separator is itself the key.
  const separator = text.length > 1 && text.includes('+') ? '+' : '-';
  const parts = text.length > 1 ? text.split(separator) : [text];
  // A trailing separator means the separator is the key ("mod++", "Mod--").
  if (parts.length > 1 && parts[parts.length - 1] === '') {
    parts.splice(parts.length - 2, 2, separator);
  }
  const modifiers = new Set<Modifier>();
  let key = '';
  parts.forEach((part, at) => {
    const lower = part.toLowerCase();
    const last = at === parts.length - 1;
    if (!last && (MODIFIERS as readonly string[]).includes(lower)) modifiers.add(lower as Modifier);
    else key = lower;
  });
  if (modifiers.has('mod') || modifiers.has('alt')) key = WRITTEN_NAMES[key] ?? key;
  return join(modifiers, key);
}

/**
 * A written combination in the normal form: lower case, modifiers reordered, punctuation held with `mod` or `alt`
 * named after its key. Sequences ("g t") are normalised part by part.
 */
export function normaliseCombo(written: string): string {
  return written
    .trim()
    .split(/\s+/)
    .filter((part) => part !== '')
    .map(normaliseSingle)
    .join(' ');
}

/** The parts of a combination or sequence, in order ("mod+shift+z" → mod, shift, z). */
export function comboParts(combo: string): string[] {
  return combo
    .split(' ')
    .filter((part) => part !== '')
    .flatMap((single) => {
      const pieces = single.split('+');
      // "mod++": the last, empty piece stands for the "+" key.
      if (pieces.length > 1 && pieces[pieces.length - 1] === '') {
        pieces.splice(pieces.length - 2, 2, '+');
      }
      return pieces;
    });
}

/** Whether the combination holds `mod` or `alt` (such presses reach bindings even while typing). */
export function hasCommandModifier(combo: string): boolean {
  const parts = comboParts(combo);
  return parts.slice(0, -1).some((part) => part === 'mod' || part === 'alt');
}

/** `escape` and F1 to F24 also reach bindings while typing. */
export function isEscapeOrFunctionKey(combo: string): boolean {
  const key = comboParts(combo).at(-1) ?? '';
  return key === 'escape' || /^f([1-9]|1\d|2[0-4])$/.test(key);
}

const CAPS: Readonly<Record<string, string>> = {
  shift: '⇧',
  enter: '↵',
  escape: 'esc',
  backspace: '⌫',
  arrowleft: '←',
  arrowright: '→',
  arrowup: '↑',
  arrowdown: '↓',
  bracketleft: '[',
  bracketright: ']',
  backslash: '\\',
  space: 'Space',
  tab: '⇥',
  home: 'Home',
  end: 'End',
};

/** How a combination is shown: one cap per part. */
export function keyCapsFor(combo: string, apple: boolean): string[] {
  return comboParts(normaliseCombo(combo)).map((part) => {
    if (part === 'mod') return apple ? '⌘' : 'Ctrl';
    if (part === 'alt') return apple ? '⌥' : 'Alt';
    return CAPS[part] ?? part.toUpperCase();
  });
}

const KEPT_AS_WRITTEN: ReadonlySet<string> = new Set(['Shift', 'Backspace', 'Tab', '\\']);

/**
 * A key of the workspace table ("Mod-Shift-z") written out as the shortcuts guide shows it: "Ctrl + Shift + Z".
 * An empty key shows "—".
 */
export function keyText(tableKey: string, apple: boolean): string {
  if (tableKey.trim() === '') return '—';
  const parts = tableKey.length > 1 ? tableKey.split('-') : [tableKey];
  if (parts.length > 1 && parts[parts.length - 1] === '') parts.splice(parts.length - 2, 2, '-');
  return parts
    .map((part) => {
      if (part === 'Mod') return apple ? '⌘' : 'Ctrl';
      if (part === 'Alt') return apple ? '⌥' : 'Alt';
      return KEPT_AS_WRITTEN.has(part) ? part : part.toUpperCase();
    })
    .join(' + ');
}
