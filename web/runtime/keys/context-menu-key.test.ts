// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { contextMenuPoint, isContextMenuKey, startContextMenuKey } from './context-menu-key';

const press = (key: string, modifiers: Partial<Record<string, boolean>> = {}) => ({
  key,
  ctrlKey: false,
  metaKey: false,
  altKey: false,
  shiftKey: false,
  ...modifiers,
});

describe('the context-menu keys', () => {
  it.each<[string, ReturnType<typeof press>, boolean]>([
    ['Menu', press('ContextMenu'), true],
    ['Shift+Menu', press('ContextMenu', { shiftKey: true }), true],
    ['Shift+F10', press('F10', { shiftKey: true }), true],
    ['Alt+Shift+F10', press('F10', { shiftKey: true, altKey: true }), true],
    ['F10 alone', press('F10'), false],
    ['Ctrl+Shift+F10', press('F10', { shiftKey: true, ctrlKey: true }), false],
    ['Meta+Menu', press('ContextMenu', { metaKey: true }), false],
    ['Ctrl+Menu', press('ContextMenu', { ctrlKey: true }), false],
    ['Shift+F1', press('F1', { shiftKey: true }), false],
  ])('%s → %s', (_, key, expected) => {
    expect(isContextMenuKey(key)).toBe(expected);
  });

  it('places the menu at the left edge, below the element', () => {
    expect(contextMenuPoint({ left: 12.4, bottom: 80.6 })).toEqual({ x: 12, y: 81 });
  });
});

describe('the document listener', () => {
  let stop: () => void;
  let seen: MouseEvent[];
  let offering: HTMLElement;
  let plain: HTMLElement;

  beforeEach(() => {
    document.body.innerHTML = `
      <div id="offers"><button id="tool">Tool</button></div>
      <button id="plain">Plain</button>
      <input id="field" />`;
    offering = document.getElementById('offers') as HTMLElement;
    plain = document.getElementById('plain') as HTMLElement;
    seen = [];
    // Like a component that offers a menu on right click.
    offering.addEventListener('contextmenu', (event) => {
      seen.push(event);
      event.preventDefault();
    });
    stop = startContextMenuKey(document);
  });

  afterEach(() => {
    stop();
    document.body.innerHTML = '';
  });

  function key(type: 'keydown' | 'keyup', name: string, init: KeyboardEventInit = {}) {
    const event = new KeyboardEvent(type, { key: name, bubbles: true, cancelable: true, ...init });
    (document.activeElement ?? document.body).dispatchEvent(event);
    return event;
  }

  it.each<[string, KeyboardEventInit]>([
    ['ContextMenu', {}],
    ['F10', { shiftKey: true }],
  ])('%s on an element that offers a menu raises it there and takes the key', (name, init) => {
    const tool = document.getElementById('tool') as HTMLElement;
    tool.getBoundingClientRect = () => DOMRect.fromRect({ x: 8, y: 100, width: 36, height: 36 });
    tool.focus();
    const down = key('keydown', name, init);
    expect(seen).toHaveLength(1);
    const event = seen[0] as MouseEvent;
    expect(event.target).toBe(tool);
    expect([event.clientX, event.clientY, event.button]).toEqual([8, 136, 2]);
    expect(event.bubbles && event.cancelable).toBe(true);
    expect(down.defaultPrevented).toBe(true);
    // The repeats and the release belong to the same press.
    expect(key('keydown', name, { ...init, repeat: true }).defaultPrevented).toBe(true);
    expect(seen).toHaveLength(1);
    expect(key('keyup', name, init).defaultPrevented).toBe(true);
  });

  it('leaves the key to the browser where nothing offers a menu, in a text field too', () => {
    const raised: EventTarget[] = [];
    document.addEventListener('contextmenu', (event) => raised.push(event.target as EventTarget));
    for (const element of [plain, document.getElementById('field') as HTMLElement]) {
      element.focus();
      expect(key('keydown', 'F10', { shiftKey: true }).defaultPrevented).toBe(false);
      expect(key('keyup', 'F10', { shiftKey: true }).defaultPrevented).toBe(false);
    }
    expect(raised).toEqual([plain, document.getElementById('field')]);
    expect(seen).toEqual([]);
  });

  it.each<[string, KeyboardEventInit]>([
    ['with Ctrl', { ctrlKey: true }],
    ['with Meta', { metaKey: true }],
    ['while composing text', { isComposing: true }],
  ])('does nothing %s', (_, init) => {
    (document.getElementById('tool') as HTMLElement).focus();
    expect(key('keydown', 'ContextMenu', init).defaultPrevented).toBe(false);
    expect(seen).toEqual([]);
  });

  it('leaves a press an element already handled, and does nothing without a focused element', () => {
    const tool = document.getElementById('tool') as HTMLElement;
    tool.addEventListener('keydown', (event) => event.preventDefault(), { once: true });
    tool.focus();
    key('keydown', 'ContextMenu');
    tool.blur();
    key('keydown', 'ContextMenu');
    expect(seen).toEqual([]);
  });

  it('stops listening once removed', () => {
    stop();
    (document.getElementById('tool') as HTMLElement).focus();
    expect(key('keydown', 'ContextMenu').defaultPrevented).toBe(false);
    expect(seen).toEqual([]);
  });
});
