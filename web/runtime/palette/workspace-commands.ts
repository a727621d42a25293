import type { CommandRecord, ObjectContext, SidebarEntry } from '../registry/types';
import { keyCapsFor } from '../keys/combo';
import type { MenuItem } from '../overlays/menus/menu-items';
import { foldPaletteText, GO_TO_GROUP, type PaletteEntry } from './palette-rows';

// The commands the workspace itself offers in the palette and its actions menu (sidebar views, focus mode, the
// guide, settings), the vault root's commands, and what the features registered: their commands and the "Go to"
// entries of their sidebar places.

const COMMANDS = 'Commands';

/** What the workspace's own commands read and do. */
export interface WorkspaceCommandPorts {
  readonly sidebarVisible: () => boolean;
  readonly focus: () => boolean;
  readonly hasSettings: () => boolean;
  /** Shows the sidebar in a view of the recordings library. */
  readonly chooseMode: (mode: string) => unknown;
  readonly toggleSidebar: () => unknown;
  readonly toggleFocus: () => unknown;
  readonly openGuide: () => unknown;
  readonly openSettings: () => unknown;
}

/** A command of the vault root: back up, restore, lock, switch the theme. */
export interface AppCommand {
  readonly id: string;
  readonly label: string;
  readonly icon: string;
  readonly hint?: string;
  readonly run: () => unknown;
}

const VIEWS: readonly (readonly [mode: string, label: string, icon: string])[] = [
  ['bookmarks', 'Show bookmarks', 'bookmark'],
  ['recent', 'Show recent recordings', 'history'],
  ['archive', 'Show archive', 'archive'],
  ['trash', 'Show Trash', 'trash'],
  ['folders', 'Show folders', 'folder'],
];

/** The workspace's palette commands, after the recording commands and before the root's. */
export function workspaceCommands(ports: WorkspaceCommandPorts): PaletteEntry[] {
  const commands: PaletteEntry[] = VIEWS.map(([mode, label, icon]) => ({
    key: mode,
    label,
    icon,
    group: COMMANDS,
    run: () => ports.chooseMode(mode),
  }));
  commands.push(
    {
      key: 'sidebar',
      label: ports.sidebarVisible() ? 'Hide recordings' : 'Show recordings',
      icon: 'sidebar',
      group: COMMANDS,
      hint: 'Ctrl/⌘ Shift E',
      keywords: 'sidebar library navigation',
      run: ports.toggleSidebar,
    },
    {
      key: 'focus',
      label: ports.focus() ? 'Exit focus mode' : 'Enter focus mode',
      icon: 'expand',
      group: COMMANDS,
      keywords: 'focus rail',
      run: ports.toggleFocus,
    },
    {
      key: 'help',
      label: 'Keyboard shortcuts',
      icon: 'keyboard',
      group: COMMANDS,
      hint: 'F1',
      run: ports.openGuide,
    },
  );
  if (ports.hasSettings()) {
    commands.push({
      key: 'settings',
      label: 'Settings',
      icon: 'settings',
      group: COMMANDS,
      hint: 'Ctrl/⌘ ,',
      keywords: 'preferences',
      run: ports.openSettings,
    });
  }
  return commands;
}

/** The root's commands as palette rows, keyed "app:" and their id. */
export function appEntries(commands: readonly AppCommand[]): PaletteEntry[] {
  return commands.map((command) => ({
    key: `app:${command.id}`,
    label: command.label,
    icon: command.icon,
    group: COMMANDS,
    ...(command.hint ? { hint: command.hint } : {}),
    run: command.run,
  }));
}

/** A key combination written as the palette's hint: its caps joined by spaces. */
export function hintOf(combo: string, apple: boolean): string {
  return keyCapsFor(combo, apple).join(' ');
}

/**
 * The features' registered commands that apply now, leaving out those whose label a listed command already
 * has (the recording commands register the same actions the palette lists itself).
 */
export function registryEntries(
  commands: Iterable<CommandRecord>,
  context: ObjectContext,
  listed: readonly PaletteEntry[],
  apple: boolean,
): PaletteEntry[] {
  const taken = new Set(listed.map((entry) => foldPaletteText(entry.label)));
  const entries: PaletteEntry[] = [];
  for (const command of commands) {
    const label = foldPaletteText(command.label);
    if (taken.has(label)) continue;
    let applies: boolean;
    try {
      applies = command.when ? command.when(context) : true;
    } catch {
      applies = false;
    }
    if (!applies) continue;
    taken.add(label);
    entries.push({
      key: command.id,
      label: command.label,
      icon: command.icon ?? 'arrow',
      group: command.group ?? COMMANDS,
      ...(command.kbd ? { hint: hintOf(command.kbd, apple) } : {}),
      ...(command.keywords ? { keywords: command.keywords } : {}),
      run: () => command.run(context),
    });
  }
  return entries;
}

/** The features' sidebar places as "Go to" commands, with their key sequences as hints. */
export function placeEntries(places: readonly SidebarEntry[], apple: boolean): PaletteEntry[] {
  return places.map((place) => ({
    key: `go:${place.key}`,
    label: `Go to ${place.label}`,
    icon: place.icon ?? 'arrow',
    group: GO_TO_GROUP,
    href: place.href,
    ...(place.kbd ? { hint: hintOf(place.kbd, apple) } : {}),
  }));
}

/** What the workspace actions menu lists after the recording entries. */
export interface ActionsMenuPorts extends WorkspaceCommandPorts {
  /** The root's "Back up" and "Lock" when it has them. */
  readonly rootCommands: () => readonly AppCommand[];
}

const ROOT_MENU_COMMANDS: ReadonlySet<string> = new Set(['backup', 'lock']);

/** The workspace actions menu: the recording entries, a separator, then the workspace's and the root's. */
export function actionsMenuItems(
  recording: readonly MenuItem[],
  ports: ActionsMenuPorts,
): MenuItem[] {
  const items: MenuItem[] = [...recording];
  if (items.length > 0) items.push({ id: 'separator', label: '', separator: true });
  items.push(
    {
      id: 'sidebar',
      label: ports.sidebarVisible() ? 'Hide recordings' : 'Show recordings',
      icon: 'sidebar',
      run: ports.toggleSidebar,
    },
    {
      id: 'focus',
      label: ports.focus() ? 'Exit focus mode' : 'Enter focus mode',
      icon: 'expand',
      run: ports.toggleFocus,
    },
    { id: 'help', label: 'Keyboard shortcuts', icon: 'keyboard', kbd: 'f1', run: ports.openGuide },
  );
  if (ports.hasSettings())
    items.push({
      id: 'settings',
      label: 'Settings',
      icon: 'settings',
      kbd: 'mod+,',
      run: ports.openSettings,
    });
  for (const command of ports.rootCommands()) {
    if (!ROOT_MENU_COMMANDS.has(command.id)) continue;
    items.push({
      id: `app:${command.id}`,
      label: command.label,
      icon: command.icon,
      ...(command.id === 'lock' ? { kbd: 'mod+shift+l' } : {}),
      run: command.run,
    });
  }
  return items;
}
