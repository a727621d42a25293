// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { buildState } from '../../records/index';
import { note } from '../../records/testing/fixtures';
import { KeyBindings } from '../keys/bindings';
import type { OverlayServices } from '../overlays/overlay-port.svelte';
import type { CommandRecord, SidebarEntry } from '../registry/types';
import { WorkspacePalette } from './workspace-palette.svelte';

const PLACES: SidebarEntry[] = [
  { key: 'todos', label: 'Todos', href: '#/todos', order: 20, kbd: 'g t' },
];
const COMMANDS = new Map<string, CommandRecord>([
  [
    'go.calendar.week',
    { id: 'go.calendar.week', label: 'Calendar › Week', group: 'Go to', run: vi.fn() },
  ],
]);

let covered = false;
let keys: KeyBindings;
let stopKeys: () => void = () => {};

function workspacePalette(open = vi.fn(() => Promise.resolve())) {
  const palette = new WorkspacePalette({
    workspace: {
      sidebarVisible: () => true,
      focus: () => false,
      hasSettings: () => false,
      chooseMode: vi.fn(),
      toggleSidebar: vi.fn(),
      toggleFocus: vi.fn(),
      openSettings: vi.fn(),
    },
    wiring: {
      rootCommands: () => [{ id: 'lock', label: 'Lock', icon: 'lock', run: vi.fn() }],
    },
    state: () => buildState([note('plan', 'Garden plan')]),
    context: () => ({ today: '2026-10-20' }),
    registry: { commands: COMMANDS, nav: PLACES },
    open,
    failed: vi.fn(),
    apple: () => false,
  });
  return { palette, open };
}

const press = (key: string, on: Element = document.activeElement ?? document.body): void => {
  on.dispatchEvent(new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true }));
};

beforeEach(() => {
  covered = false;
  keys = new KeyBindings({ document: () => document, now: () => 0, apple: () => false });
  keys.setCover(() => covered);
  stopKeys = keys.start();
  document.body.innerHTML = '<input id="field" /><button id="plain">b</button>';
});
afterEach(() => {
  stopKeys();
  document.body.innerHTML = '';
});

describe('the workspace palette', () => {
  it('lists the workspace’s, the root’s, the places’ and the registered commands, and the records', () => {
    const { palette } = workspacePalette();
    expect(palette.commands().map((command) => command.key)).toEqual([
      'bookmarks',
      'recent',
      'archive',
      'trash',
      'folders',
      'sidebar',
      'focus',
      'help',
      'app:lock',
      'go:todos',
      'go.calendar.week',
    ]);
    palette.palette.show();
    palette.palette.setInput('garden');
    expect(palette.palette.rows.map((row) => row.href)).toEqual(['#/notes/plan']);
  });

  it('counts the palette and the guide as open overlays and opens them by the search and help keys', () => {
    const { palette } = workspacePalette();
    const before = { overlayOpen: () => false, shortcuts: {} } as unknown as OverlayServices;
    const services = palette.services(before);
    services.shortcuts?.search?.();
    expect([services.overlayOpen?.(), services.paletteOpen?.()]).toEqual([true, true]);
    services.shortcuts?.help?.();
    expect([services.paletteOpen?.(), services.guideOpen?.()]).toEqual([false, true]);
    services.closeGuide?.();
    expect(services.overlayOpen?.()).toBe(false);
  });

  it('goes to a place by its key sequence outside fields, and not while the lock covers the screen', () => {
    const { palette, open } = workspacePalette();
    const unbind = palette.bindPlaces((combo, fn, options) => keys.bindKey(combo, fn, options));
    const field = document.getElementById('field') as HTMLInputElement;
    field.focus();
    press('g');
    press('t');
    expect(open).not.toHaveBeenCalled();

    (document.getElementById('plain') as HTMLButtonElement).focus();
    covered = true;
    press('g');
    press('t');
    expect(open).not.toHaveBeenCalled();

    covered = false;
    press('g');
    press('t');
    expect(open).toHaveBeenCalledWith('#/todos');
    unbind();
    press('g');
    press('t');
    expect(open).toHaveBeenCalledOnce();
  });
});
