// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from '@testing-library/svelte';
import { flushSync } from 'svelte';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { closeTopLayer } from '../layers/layers.svelte';
import type { MenuItem } from './menu-items';
import MenuHost from './MenuHost.svelte';
import { installMenuOutsideCloser, MenuStore } from './menus.svelte';

let store: MenuStore;
let anchor: HTMLButtonElement;
const stops: (() => void)[] = [];

beforeEach(() => {
  store = new MenuStore();
  anchor = document.createElement('button');
  anchor.textContent = 'More';
  document.body.append(anchor);
  render(MenuHost, { props: { store } });
  stops.push(installMenuOutsideCloser(document, () => false, store));
});

afterEach(() => {
  store.close({ refocus: false });
  cleanup();
  anchor.remove();
  while (stops.length) stops.pop()?.();
});

function open(items: MenuItem[], options = {}): HTMLElement {
  anchor.focus();
  store.open(anchor, items, options);
  flushSync();
  return screen.getByRole('menu');
}

const labels = (): string[] =>
  [...document.querySelectorAll('[role^="menuitem"], .heading')].map(
    (entry) => entry.textContent?.trim() ?? '',
  );

describe('menus', () => {
  it('searches folded labels; one character leaves out search-only entries, two bring them in', async () => {
    const run = vi.fn();
    open(
      [
        { id: 'h', label: 'Move to', group: true },
        { id: 'a', label: 'Čebelnjak', run },
        { id: 'b', label: 'Cesta', run, searchOnly: true },
        { id: 'c', label: 'Archive', run },
      ],
      { search: 'Move to…' },
    );
    expect(labels()).toEqual(['Move to', 'Čebelnjak', 'Archive']);
    const field = screen.getByRole('textbox', { name: 'Move to…' });
    expect(document.activeElement).toBe(field);
    await fireEvent.input(field, { target: { value: 'c' } });
    expect(labels()).toEqual(['Move to', 'Čebelnjak', 'Archive']);
    await fireEvent.input(field, { target: { value: 'ce' } });
    expect(labels()).toEqual(['Move to', 'Čebelnjak', 'Cesta']);
    await fireEvent.input(field, { target: { value: 'zz' } });
    expect(screen.getByText('No match.')).toBeTruthy();
  });

  it('moves the active entry with the arrows over entries that can run, and names it as active descendant', async () => {
    const ran: string[] = [];
    const menu = open([
      { id: 'a', label: 'Rename', run: () => ran.push('a') },
      { id: 's', label: '', separator: true },
      { id: 'b', label: 'Copy link', disabled: 'No link yet', run: () => ran.push('b') },
      { id: 'c', label: 'Delete', danger: true, run: () => ran.push('c') },
    ]);
    expect(document.activeElement).toBe(menu);
    expect(menu.getAttribute('aria-activedescendant')).toBe('orbo-menu-item-0');
    await fireEvent.keyDown(menu, { key: 'ArrowDown' });
    expect(menu.getAttribute('aria-activedescendant')).toBe('orbo-menu-item-3');
    await fireEvent.keyDown(menu, { key: 'ArrowDown' });
    expect(menu.getAttribute('aria-activedescendant')).toBe('orbo-menu-item-0');
    await fireEvent.keyDown(menu, { key: 'End' });
    expect(menu.getAttribute('aria-activedescendant')).toBe('orbo-menu-item-3');
    expect(document.getElementById('orbo-menu-item-2')?.getAttribute('aria-disabled')).toBe('true');
    await fireEvent.keyDown(menu, { key: 'Enter' });
    expect(ran).toEqual(['c']);
    expect(store.current).toBeNull();
    expect(document.activeElement).toBe(anchor);
  });

  it('a keep entry toggles its check mark and stays open on click; Enter runs it and closes', async () => {
    const run = vi.fn();
    open([{ id: 'k', label: 'Show done', keep: true, checked: false, run }]);
    const entry = screen.getByRole('menuitemcheckbox', { name: /Show done/ });
    await fireEvent.click(entry);
    expect(run).toHaveBeenCalledTimes(1);
    expect(entry.getAttribute('aria-checked')).toBe('true');
    expect(store.current).not.toBeNull();
    await fireEvent.keyDown(screen.getByRole('menu'), { key: 'Enter' });
    expect(run).toHaveBeenCalledTimes(2);
    expect(store.current).toBeNull();
  });

  it('Backspace in an empty search closes the menu and goes back', async () => {
    const back = vi.fn();
    open([{ id: 'a', label: 'One', run: () => {} }], { search: 'Find', back });
    const field = screen.getByRole('textbox', { name: 'Find' });
    await fireEvent.keyDown(field, { key: 'Backspace' });
    expect(back).toHaveBeenCalledOnce();
    expect(store.current).toBeNull();
  });

  it('closes on a press outside, but not on its anchor or inside', async () => {
    const menu = open([{ id: 'a', label: 'One', run: () => {} }]);
    await fireEvent.pointerDown(menu);
    await fireEvent.pointerDown(anchor);
    expect(store.current).not.toBeNull();
    await fireEvent.pointerDown(document.body);
    expect(store.current).toBeNull();
  });

  it('Escape and Tab close it; the layer stack closes it too', async () => {
    let menu = open([{ id: 'a', label: 'One', run: () => {} }]);
    await fireEvent.keyDown(menu, { key: 'Escape' });
    expect(store.current).toBeNull();
    menu = open([{ id: 'a', label: 'One', run: () => {} }]);
    await fireEvent.keyDown(menu, { key: 'Tab' });
    expect(store.current).toBeNull();
    open([{ id: 'a', label: 'One', run: () => {} }]);
    expect(closeTopLayer()).toBe(true);
    expect(store.current).toBeNull();
    expect(document.activeElement).toBe(anchor);
  });

  it('shows key caps for a combination and a hint otherwise', () => {
    open([
      { id: 'a', label: 'Undo', kbd: 'mod+z', run: () => {} },
      { id: 'b', label: 'Size', hint: '12 MB', run: () => {} },
    ]);
    expect(document.querySelector('#orbo-menu-item-0 kbd')).not.toBeNull();
    expect(document.querySelector('#orbo-menu-item-1 .hint')?.textContent).toBe('12 MB');
  });
});
