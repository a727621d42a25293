// @vitest-environment jsdom
import { render } from '@testing-library/svelte';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { menuItem } from '../menus/menus.svelte';
import LayerOwner from '../testing/LayerOwner.svelte';
import { closeTopLayer, layers } from './layers.svelte';

afterEach(() => {
  while (closeTopLayer());
});

describe('layer handles in components', () => {
  it.each([
    ['an open handle is released and says so', true, 1],
    ['a closed handle has nothing to say', false, 0],
  ])('%s when its component unmounts', (_, open, calls) => {
    const onUnmount = vi.fn();
    const { unmount } = render(LayerOwner, { props: { onUnmount, open } });
    expect(layers.stack.size).toBe(open ? 1 : 0);
    expect(layers.any).toBe(open);
    unmount();
    expect(layers.stack.size).toBe(0);
    expect(onUnmount).toHaveBeenCalledTimes(calls);
  });
});

describe('menu items', () => {
  it('blur a focused element inside a menu before they run', () => {
    const menu = document.createElement('div');
    menu.setAttribute('role', 'menu');
    const field = document.createElement('input');
    menu.append(field);
    document.body.append(menu);
    field.focus();
    let focusedWhileRunning: Element | null = field;
    menuItem({
      id: 'a',
      label: 'A',
      run: () => (focusedWhileRunning = document.activeElement),
    }).run?.();
    expect(focusedWhileRunning).toBe(document.body);
    menu.remove();
  });
});
