// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { WorkspaceKeys, type DispatcherPorts, type ShortcutActions } from './dispatcher';
import { WORKSPACE_SHORTCUTS } from './shortcuts';

interface World {
  inert: boolean;
  overlay: boolean;
  sheet: boolean;
  palette: boolean;
}

let world: World;
let stop: () => void = () => {};

function install(actions: ShortcutActions): { closePalette: ReturnType<typeof vi.fn> } {
  const closePalette = vi.fn(() => {
    world.palette = false;
  });
  const ports: DispatcherPorts = {
    inert: () => world.inert,
    overlayOpen: () => world.overlay || world.palette,
    sheetOpen: () => world.sheet,
    paletteOpen: () => world.palette,
    closePalette,
    apple: () => false,
    document: () => document,
  };
  stop = new WorkspaceKeys(WORKSPACE_SHORTCUTS, actions, ports).start(window);
  return { closePalette };
}

function press(key: string, init: KeyboardEventInit = {}): KeyboardEvent {
  const event = new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true, ...init });
  (document.activeElement ?? document.body).dispatchEvent(event);
  return event;
}

beforeEach(() => {
  world = { inert: false, overlay: false, sheet: false, palette: false };
  document.body.innerHTML = '<textarea id="note"></textarea><button id="plain">b</button>';
});
afterEach(() => {
  stop();
  document.body.innerHTML = '';
});

describe('the workspace key dispatcher', () => {
  it('maps keys and aliases to their entries and stops handled presses', () => {
    const redo = vi.fn();
    const navigation = vi.fn();
    install({ redo, navigation });
    const shifted = press('Z', { ctrlKey: true, shiftKey: true });
    press('y', { ctrlKey: true });
    press('\\', { ctrlKey: true, code: 'Backslash' });
    expect(redo).toHaveBeenCalledTimes(2);
    expect(navigation).toHaveBeenCalledOnce();
    expect(shifted.defaultPrevented).toBe(true);
  });

  it('leaves Ctrl+Z in a text field to the field, and undoes outside one', () => {
    const undo = vi.fn();
    install({ undo });
    document.getElementById('note')?.focus();
    const inField = press('z', { ctrlKey: true });
    document.getElementById('plain')?.focus();
    const outside = press('z', { ctrlKey: true });
    expect(inField.defaultPrevented).toBe(false);
    expect(outside.defaultPrevented).toBe(true);
    expect(undo).toHaveBeenCalledOnce();
  });

  it('opens the guide with F1 only when no overlay and no sheet is open', () => {
    const help = vi.fn();
    install({ help });
    world.overlay = true;
    press('F1');
    world.overlay = false;
    world.sheet = true;
    press('F1');
    world.sheet = false;
    press('F1');
    expect(help).toHaveBeenCalledOnce();
  });

  it('closes the open palette with the search key', () => {
    const search = vi.fn();
    const { closePalette } = install({ search });
    world.palette = true;
    press('k', { ctrlKey: true });
    expect(closePalette).toHaveBeenCalledOnce();
    expect(search).not.toHaveBeenCalled();
    press('k', { ctrlKey: true });
    expect(search).toHaveBeenCalledOnce();
  });

  it('keeps other entries away from open overlays but not from sheets', () => {
    const next = vi.fn();
    install({ 'region-next': next });
    world.overlay = true;
    press('F6');
    world.overlay = false;
    world.sheet = true;
    press('F6');
    expect(next).toHaveBeenCalledOnce();
  });

  it('does nothing while the workspace is inert, for AltGraph, or without an action', () => {
    const settings = vi.fn();
    install({ settings });
    world.inert = true;
    press(',', { ctrlKey: true, code: 'Comma' });
    world.inert = false;
    const altGraph = new KeyboardEvent('keydown', {
      key: ',',
      code: 'Comma',
      ctrlKey: true,
      modifierAltGraph: true,
      bubbles: true,
      cancelable: true,
    });
    document.body.dispatchEvent(altGraph);
    const unbound = press('n', { ctrlKey: true });
    expect(settings).not.toHaveBeenCalled();
    expect(unbound.defaultPrevented).toBe(false);
  });

  it('lets a declining action keep the default', () => {
    install({ settings: () => false });
    expect(press(',', { ctrlKey: true, code: 'Comma' }).defaultPrevented).toBe(false);
  });
});
