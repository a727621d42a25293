// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from '@testing-library/svelte';
import { flushSync } from 'svelte';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { closeMenu, menus } from '../overlays/index';
import type { PageAction } from './page-actions.svelte';
import PageBar from './PageBar.svelte';

afterEach(() => {
  closeMenu();
  cleanup();
});

function renderBar(menu: readonly PageAction[]): void {
  render(PageBar, {
    props: {
      label: 'Recording',
      crumbs: [],
      canBack: false,
      canForward: false,
      back: () => {},
      forward: () => {},
      buttons: [],
      menu,
      rename: null,
    },
  });
}

describe('the page bar’s more menu', () => {
  it('opens the page’s menu entries through the shared menus and closes again on a second press', () => {
    const archive = vi.fn();
    renderBar([
      { id: 'archive', label: 'Archive', kind: 'menu', run: archive },
      { id: 'gap', label: '', kind: 'menu', separator: true },
      { id: 'trash', label: 'Move to trash', kind: 'menu', danger: true, disabled: 'In use.' },
    ]);
    const more = screen.getByRole('button', { name: 'Recording actions' });
    expect(more.getAttribute('aria-expanded')).toBe('false');

    fireEvent.click(more);
    flushSync();
    const open = menus.current;
    expect(open?.anchor).toBe(more);
    expect(open?.options.label).toBe('Recording actions');
    expect(
      open?.items.map((item) => [item.label, item.disabled ?? false, !!item.separator]),
    ).toEqual([
      ['Archive', false, false],
      ['', false, true],
      ['Move to trash', 'In use.', false],
    ]);
    expect(more.getAttribute('aria-expanded')).toBe('true');
    void open?.items[0]?.run?.();
    expect(archive).toHaveBeenCalledOnce();

    fireEvent.click(more);
    flushSync();
    expect(menus.current).toBeNull();
    expect(more.getAttribute('aria-expanded')).toBe('false');
  });

  it('has no more button when the page offers no menu entries', () => {
    renderBar([]);
    expect(screen.queryByRole('button', { name: 'Recording actions' })).toBeNull();
  });
});
