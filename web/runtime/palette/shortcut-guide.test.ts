import { describe, expect, it } from 'vitest';
import { WORKSPACE_SHORTCUTS } from '../keys/shortcuts';
import type { SidebarEntry } from '../registry/types';
import { guideSections, searchGuide, sequenceText, shortcutKeys } from './shortcut-guide';

const PLACES: SidebarEntry[] = [
  { key: 'todos', label: 'Todos', href: '#/todos', order: 20, kbd: 'g t' },
  { key: 'calendar', label: 'Calendar', href: '#/calendar', order: 30, kbd: 'g c' },
  { key: 'quiet', label: 'Quiet', href: '#/quiet', order: 40 },
];

const sections = guideSections(WORKSPACE_SHORTCUTS, PLACES, false);

describe('the keyboard shortcuts guide', () => {
  it('keeps the table’s groups in order, then the places, then lists and menus', () => {
    expect(sections.map((section) => section.title)).toEqual([
      'Workspace',
      'Navigation',
      'Editing',
      'Go to',
      'Lists & menus',
    ]);
  });

  it('lists every row of the workspace table with its keys as text', () => {
    const listed = sections.flatMap((section) => section.entries.map((entry) => entry.label));
    for (const shortcut of WORKSPACE_SHORTCUTS) expect(listed).toContain(shortcut.label);
    const keysOf = (label: string): string | undefined =>
      sections.flatMap((section) => section.entries).find((entry) => entry.label === label)?.keys;
    expect(keysOf('Open Settings')).toBe('Ctrl + ,');
    expect(keysOf('Toggle focus mode')).toBe('Ctrl + Alt + Shift + F');
    expect(keysOf('Toggle navigation sidebar')).toBe('Ctrl + \\');
    expect(keysOf('Redo')).toBe('Ctrl + Shift + Z / Ctrl + Y');
    expect(keysOf('Go to Todos')).toBe('G then T');
    expect(keysOf('Go to Quiet')).toBeUndefined();
  });

  it('writes the platform’s modifier keys', () => {
    const redo = WORKSPACE_SHORTCUTS.find((shortcut) => shortcut.id === 'redo');
    if (!redo) throw new Error('no redo');
    expect(shortcutKeys(redo, true)).toBe('⌘ + Shift + Z / ⌘ + Y');
    const apple = guideSections(WORKSPACE_SHORTCUTS, [], true);
    const lists = apple.find((section) => section.title === 'Lists & menus');
    expect(lists?.entries.find((entry) => entry.label === 'Lock protected vault')?.keys).toBe(
      '⌘ + Shift + L',
    );
    expect(apple.map((section) => section.title)).not.toContain('Go to');
  });

  it.each([
    ['g t', 'G then T'],
    [' g  c ', 'G then C'],
  ])('writes the sequence %j as %j', (sequence, text) => {
    expect(sequenceText(sequence)).toBe(text);
  });

  it('finds by label, group and key text, ignoring case', () => {
    const titles = (search: string): string[][] =>
      searchGuide(sections, search).map((section) => [
        section.title,
        ...section.entries.map((entry) => entry.label),
      ]);
    expect(titles('UNDO')).toEqual([['Editing', 'Undo']]);
    expect(titles('shift + f6')).toEqual([['Navigation', 'Focus previous app region']]);
    expect(titles('editing')).toEqual([['Editing', 'Undo', 'Redo']]);
    expect(titles('nothing like this')).toEqual([]);
    expect(searchGuide(sections, '  ')).toEqual(sections);
  });
});
