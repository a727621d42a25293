// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { KeyBindings, SEQUENCE_MS } from './bindings';

let clock = 0;
let service: KeyBindings;
let stop: () => void;

beforeEach(() => {
  clock = 10_000;
  service = new KeyBindings({ document: () => document, now: () => clock, apple: () => false });
  stop = service.start();
  document.body.innerHTML = `
    <div id="panel"><button id="inside">in</button><input id="field" /></div>
    <button id="outside">out</button>
    <input id="check" type="checkbox" />
    <textarea id="notes"></textarea>
    <div id="editor" contenteditable="true" tabindex="0">w</div>`;
});

afterEach(() => {
  stop();
  document.body.innerHTML = '';
});

const el = (id: string): HTMLElement => document.getElementById(id) as HTMLElement;

function press(
  key: string,
  init: KeyboardEventInit = {},
  on: Element = document.activeElement ?? document.body,
): KeyboardEvent {
  const event = new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true, ...init });
  on.dispatchEvent(event);
  return event;
}

describe('global bindings', () => {
  it('runs the newest matching binding and stops the press', () => {
    const older = vi.fn();
    const newer = vi.fn();
    service.bindKey('Mod-k', older);
    service.bindKey('mod+k', newer);
    const event = press('k', { ctrlKey: true });
    expect(newer).toHaveBeenCalledOnce();
    expect(older).not.toHaveBeenCalled();
    expect(event.defaultPrevented).toBe(true);
  });

  it('lets a declining binding keep the default and still ends the search', () => {
    const older = vi.fn();
    service.bindKey('mod+k', older);
    service.bindKey('mod+k', () => false);
    const event = press('k', { ctrlKey: true });
    expect(event.defaultPrevented).toBe(false);
    expect(older).not.toHaveBeenCalled();
  });

  it('stops acting once removed', () => {
    const fn = vi.fn();
    const remove = service.bindKey('x', fn);
    remove();
    press('x');
    expect(fn).not.toHaveBeenCalled();
  });

  it('ignores presses already handled, composing presses and dead keys', () => {
    const fn = vi.fn();
    service.bindKey('a', fn);
    service.bindKey('dead', fn);
    const handled = new KeyboardEvent('keydown', { key: 'a', bubbles: true, cancelable: true });
    handled.preventDefault();
    document.body.dispatchEvent(handled);
    press('a', { isComposing: true });
    press('Dead');
    expect(fn).not.toHaveBeenCalled();
  });
});

describe('typing in a field', () => {
  it.each([
    ['a text input', 'field', true],
    ['a text area', 'notes', true],
    ['editable content', 'editor', true],
    ['a checkbox', 'check', false],
    ['a button', 'outside', false],
  ])('plain keys in %s reach only bindings allowed in input', (_name, id, typing) => {
    const plain = vi.fn();
    service.bindKey('x', plain);
    el(id).focus();
    press('x', {}, el(id));
    expect(plain).toHaveBeenCalledTimes(typing ? 0 : 1);
  });

  it('lets bindings with mod or alt, escape and function keys through', () => {
    const seen: string[] = [];
    for (const combo of ['mod+b', 'alt+b', 'escape', 'f2', 'x'])
      service.bindKey(combo, () => void seen.push(combo));
    el('field').focus();
    press('b', { ctrlKey: true });
    press('b', { altKey: true });
    press('Escape');
    press('F2');
    press('x');
    expect(seen).toEqual(['mod+b', 'alt+b', 'escape', 'f2']);
  });

  it('reaches a binding allowed in input', () => {
    const fn = vi.fn();
    service.bindKey('enter', fn, { allowInInput: true });
    el('field').focus();
    press('Enter');
    expect(fn).toHaveBeenCalledOnce();
  });
});

describe('scoped sets', () => {
  it('win over global bindings while the focus is inside their element', () => {
    const global = vi.fn();
    const scoped = vi.fn();
    service.bindKey('j', global);
    service.bindKeysIn(el('panel'), { j: scoped });
    el('inside').focus();
    press('j');
    el('outside').focus();
    press('j');
    expect(scoped).toHaveBeenCalledOnce();
    expect(global).toHaveBeenCalledOnce();
  });

  it('prefer the newest set and take their allowed-while-typing list', () => {
    const outer = vi.fn();
    const inner = vi.fn();
    service.bindKeysIn(document.body, { enter: outer }, ['enter']);
    service.bindKeysIn(el('panel'), { Enter: inner }, ['Enter']);
    el('field').focus();
    press('Enter');
    expect(inner).toHaveBeenCalledOnce();
    expect(outer).not.toHaveBeenCalled();
  });

  it('are skipped when their element left the document', () => {
    const global = vi.fn();
    const scoped = vi.fn();
    service.bindKey('j', global);
    const panel = el('panel');
    service.bindKeysIn(panel, { j: scoped });
    panel.remove();
    press('j');
    expect(scoped).not.toHaveBeenCalled();
    expect(global).toHaveBeenCalledOnce();
  });
});

describe('"g" sequences', () => {
  it('run "g t" when t follows g within 1.2 s outside a field', () => {
    const sequence = vi.fn();
    const plainT = vi.fn();
    service.bindKey('g t', sequence);
    service.bindKey('t', plainT);
    const g = press('g');
    expect(g.defaultPrevented).toBe(true);
    clock += SEQUENCE_MS - 1;
    press('t');
    expect(sequence).toHaveBeenCalledOnce();
    expect(plainT).not.toHaveBeenCalled();
  });

  it('expire after 1.2 s and at the next press', () => {
    const sequence = vi.fn();
    service.bindKey('g t', sequence);
    press('g');
    clock += SEQUENCE_MS;
    press('t');
    press('g');
    press('x');
    clock += 1;
    press('t');
    expect(sequence).not.toHaveBeenCalled();
  });

  it('fall back to the single key when no sequence matches', () => {
    const plainT = vi.fn();
    service.bindKey('t', plainT);
    press('g');
    press('t');
    expect(plainT).toHaveBeenCalledOnce();
  });

  it('do not start in a text field', () => {
    const sequence = vi.fn();
    service.bindKey('g t', sequence, { allowInInput: true });
    el('field').focus();
    const g = press('g');
    press('t');
    expect(g.defaultPrevented).toBe(false);
    expect(sequence).not.toHaveBeenCalled();
  });

  it('prefer a scoped sequence that contains the focus', () => {
    const scoped = vi.fn();
    const global = vi.fn();
    service.bindKey('g n', global);
    service.bindKeysIn(el('panel'), { 'g n': scoped });
    el('inside').focus();
    press('g');
    press('n');
    expect(scoped).toHaveBeenCalledOnce();
    expect(global).not.toHaveBeenCalled();
  });
});

describe('under the lock', () => {
  it('considers only covered single combinations, and "only" bindings act only then', () => {
    let covered = true;
    service.setCover(() => covered);
    const plain = vi.fn();
    const also = vi.fn();
    const only = vi.fn();
    const sequence = vi.fn();
    service.bindKey('x', plain);
    service.bindKey('mod+shift+l', also, { covered: true });
    service.bindKey('mod+shift+t', only, { covered: 'only' });
    service.bindKey('g x', sequence, { covered: true });

    press('x');
    press('l', { ctrlKey: true, shiftKey: true });
    press('t', { ctrlKey: true, shiftKey: true });
    press('g');
    press('x');
    expect([plain, also, only, sequence].map((fn) => fn.mock.calls.length)).toEqual([0, 1, 1, 0]);

    covered = false;
    press('x');
    press('l', { ctrlKey: true, shiftKey: true });
    press('t', { ctrlKey: true, shiftKey: true });
    expect([plain, also, only].map((fn) => fn.mock.calls.length)).toEqual([1, 2, 1]);
  });
});
