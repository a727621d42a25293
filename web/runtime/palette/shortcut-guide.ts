import { keyText } from '../keys/combo';
import type { Shortcut } from '../keys/shortcuts';
import type { SidebarEntry } from '../registry/types';

// The keyboard shortcuts guide: the workspace's table by its groups, the places the features reach with "g"
// sequences, then the keys of lists and menus. Keys are written out as text, not as caps.

export interface GuideEntry {
  readonly label: string;
  readonly keys: string;
}

export interface GuideSection {
  readonly title: string;
  readonly entries: readonly GuideEntry[];
}

export const GUIDE_TITLE = 'Keyboard shortcuts';
export const GUIDE_INTRO = 'Record, listen and navigate without leaving the keyboard.';
export const GUIDE_SEARCH = 'Find a shortcut…';
export const GUIDE_EMPTY = 'No shortcuts match.';
export const GUIDE_FOOTER = 'F6 moves between app regions · Escape closes this guide';

const TABLE_GROUPS = ['Workspace', 'Navigation', 'Editing'] as const;

/** A table key and its aliases as the guide writes them: "Ctrl + Shift + Z / Ctrl + Y". */
export function shortcutKeys(shortcut: Shortcut, apple: boolean): string {
  return [shortcut.key, ...(shortcut.aliases ?? [])].map((key) => keyText(key, apple)).join(' / ');
}

/** A "g" sequence written out: "G then T". */
export function sequenceText(sequence: string): string {
  return sequence
    .trim()
    .split(/\s+/)
    .map((part) => part.toUpperCase())
    .join(' then ');
}

function listEntries(apple: boolean): GuideEntry[] {
  const mod = apple ? '⌘' : 'Ctrl';
  return [
    { label: 'Select recording / extend selection', keys: 'Space / Shift + Space' },
    { label: 'Toggle recording / select range', keys: `${mod} + click / Shift + click` },
    { label: 'Select visible recordings / clear', keys: `${mod} + A / Escape` },
    { label: 'Focus selection actions', keys: 'Alt + Enter' },
    { label: 'Lock protected vault', keys: `${mod} + Shift + L` },
    { label: 'Move focus / move back', keys: 'Tab / Shift + Tab' },
    { label: 'Move through a list or menu', keys: '↑ ↓ · Home / End' },
    { label: 'Open focused item / activate button', keys: 'Enter / Space' },
    { label: 'Actions for focused entry', keys: 'Shift + F10 / Menu key' },
    { label: 'Reorder rail tool / switch rail area', keys: 'Alt + Shift + ↑ ↓ / ← →' },
    { label: 'Close top menu or cancel edit', keys: 'Escape' },
  ];
}

/** Every section of the guide, in order; empty sections are left out. */
export function guideSections(
  table: readonly Shortcut[],
  places: readonly SidebarEntry[],
  apple: boolean,
): GuideSection[] {
  const sections: GuideSection[] = TABLE_GROUPS.map((group) => ({
    title: group,
    entries: table
      .filter((shortcut) => shortcut.group === group)
      .map((shortcut) => ({ label: shortcut.label, keys: shortcutKeys(shortcut, apple) })),
  }));
  const goTo = places
    .filter((place) => place.kbd)
    .map((place) => ({ label: `Go to ${place.label}`, keys: sequenceText(place.kbd ?? '') }));
  sections.push({ title: 'Go to', entries: goTo });
  sections.push({ title: 'Lists & menus', entries: listEntries(apple) });
  return sections.filter((section) => section.entries.length > 0);
}

/** The sections with only the entries whose label, group or keys hold the search (case ignored). */
export function searchGuide(sections: readonly GuideSection[], search: string): GuideSection[] {
  const text = search.trim().toLowerCase();
  if (text === '') return [...sections];
  return sections
    .map((section) => ({
      title: section.title,
      entries: section.entries.filter((entry) =>
        [entry.label, section.title, entry.keys].some((part) => part.toLowerCase().includes(text)),
      ),
    }))
    .filter((section) => section.entries.length > 0);
}
