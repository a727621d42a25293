// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor } from '@testing-library/svelte';
import { createRawSnippet, flushSync, type Component } from 'svelte';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { setOps } from '../../records/index';
import { getPref } from '../prefs/index';
import { note } from '../../records/testing/fixtures';
import { LocalVaultStore, type VaultDocument } from '../../vault/index';
import { freshVaultDocument } from '../../vault/testing/documents';
import { connectOverlayServices, menus } from '../overlays/index';
import { railUtilities } from '../rail/rail-tool';
import { Router } from '../router/router.svelte';
import { connectWorkspaceParts, type SidebarContentProps } from './workspace-parts.svelte';
import { FlushPorts } from './flush-ports';
import { WorkspaceLink } from './mounted-workspace';
import { WorkspaceModel } from '../workspace-model.svelte';
import WorkspaceApp from './WorkspaceApp.svelte';
import SearchSidebar from './testing/SearchSidebar.svelte';
import { registry } from '../registry/ui-registry';
import { FLOATING_QUICK_ADD } from '../registry/types';

const disconnects: (() => void)[] = [];

beforeEach(() => {
  setWidth(1280);
  disconnects.push(
    connectWorkspaceParts({ sidebar: SearchSidebar as Component<SidebarContentProps> }),
  );
});

afterEach(() => {
  cleanup();
  while (disconnects.length) disconnects.pop()?.();
  history.replaceState(null, '', '#');
});

function setWidth(width: number): void {
  Object.defineProperty(window, 'innerWidth', { configurable: true, value: width });
  window.dispatchEvent(new Event('resize'));
}

const settings = createRawSnippet(() => ({
  render: () => '<div><button type="button">Back to recordings</button><h2>Settings</h2></div>',
}));

interface Mounted {
  readonly router: Router;
  readonly model: WorkspaceModel;
  readonly saved: VaultDocument[];
}

async function mount(
  hash: string,
  options: {
    prefs?: Record<string, unknown>;
    withSettings?: boolean;
    records?: VaultDocument['recs'];
  } = {},
): Promise<Mounted> {
  history.replaceState(null, '', hash);
  const saved: VaultDocument[] = [];
  const fresh = freshVaultDocument();
  const document = {
    ...fresh,
    recs: [...fresh.recs, ...(options.records ?? [])],
    prefs: options.prefs ?? {},
  };
  const store = new LocalVaultStore({
    document,
    persist: async (next) => void saved.push(next),
    audio: null,
  });
  const router = new Router(window, () => undefined);
  const model = new WorkspaceModel();
  render(WorkspaceApp, {
    props: {
      store,
      prefs: document.prefs,
      wiring: {
        router,
        model,
        link: new WorkspaceLink(),
        flushPorts: new FlushPorts(),
        connectOverlays: connectOverlayServices,
      },
      utilities: railUtilities({
        dark: false,
        protected: false,
        busy: false,
        toggleTheme: () => {},
        openSettings: () => {},
        lock: () => {},
      }),
      ...(options.withSettings ? { settings } : {}),
    },
  });
  await waitFor(() => expect(model.ready).toBe(true));
  flushSync();
  return { router, model, saved };
}

function press(key: string, init: KeyboardEventInit = {}): void {
  const target = document.activeElement ?? document.body;
  target.dispatchEvent(
    new KeyboardEvent('keydown', { key, bubbles: true, cancelable: true, ...init }),
  );
  flushSync();
}

/** The region of the frame that holds the focus. */
function focusedRegion(): string | null {
  const active = document.activeElement;
  const region = active?.closest(
    '.orbo-rail, .orbo-sidebar, .orbo-heading, .orbo-surface, .orbo-sheet-column, .orbo-settings',
  );
  return region ? ([...region.classList].find((name) => name.startsWith('orbo-')) ?? null) : null;
}

describe('the workspace frame', () => {
  it('marks the document root while mounted and builds the regions', async () => {
    await mount('#/notes');
    expect(document.documentElement.hasAttribute('data-vandu-workspace')).toBe(true);
    expect(screen.getByRole('navigation', { name: 'Application tools' })).toBeTruthy();
    expect(screen.getByRole('complementary', { name: 'Voice recordings' })).toBeTruthy();
    expect(screen.getByRole('region', { name: 'Workspace' })).toBeTruthy();
    expect(screen.getByRole('navigation', { name: 'Recording navigation' })).toBeTruthy();
    expect(document.getElementById('main')?.getAttribute('data-page')).toBe('notes');
    cleanup();
    expect(document.documentElement.hasAttribute('data-vandu-workspace')).toBe(false);
  });

  it('shows the unavailable notice for a page this build does not have, with the way home', async () => {
    const { router } = await mount('#/money');
    expect(screen.getByText('This page is unavailable.')).toBeTruthy();
    expect(document.getElementById('main')?.getAttribute('data-page')).toBe('money');
    await fireEvent.click(screen.getByRole('button', { name: 'Go to Voice' }));
    await waitFor(() => expect(router.hash).toBe('#/notes'));
    expect(location.hash).toBe('#/notes');
  });

  it('replaces an empty hash by the home hash', async () => {
    const { router } = await mount('#');
    expect(router.hash).toBe('#/notes');
  });
});

describe('moving between regions', () => {
  it('cycles forward with F6 and back with Shift+F6, skipping regions that take no focus', async () => {
    await mount('#/money');
    const seen: (string | null)[] = [];
    for (let i = 0; i < 5; i++) {
      press('F6');
      seen.push(focusedRegion());
    }
    // The heading row holds the workspace actions button.
    expect(seen).toEqual([
      'orbo-rail',
      'orbo-sidebar',
      'orbo-heading',
      'orbo-surface',
      'orbo-rail',
    ]);
    press('F6', { shiftKey: true });
    expect(focusedRegion()).toBe('orbo-surface');
    // The page bar's menu (it offers the keyboard shortcuts guide) comes before the page.
    expect(document.activeElement?.getAttribute('aria-label')).toBe('Recording actions');
    press('F6', { shiftKey: true });
    expect(focusedRegion()).toBe('orbo-heading');
    press('F6', { shiftKey: true });
    expect(focusedRegion()).toBe('orbo-sidebar');
    expect(document.activeElement?.getAttribute('type')).toBe('search');
  });

  it('includes the settings screen while the work area is hidden', async () => {
    await mount('#/notes', { withSettings: true });
    press(',', { ctrlKey: true, code: 'Comma' });
    await waitFor(() => expect(focusedRegion()).toBe('orbo-settings'));
    press('F6');
    expect(focusedRegion()).toBe('orbo-rail');
    press('F6');
    expect(focusedRegion()).toBe('orbo-settings');
  });
});

describe('the phone layout', () => {
  it('switches at 761 px: the sidebar opens over the page and closes on a press outside', async () => {
    await mount('#/notes');
    const app = document.querySelector('.orbo-app');
    expect(app?.classList.contains('phone')).toBe(false);
    expect(document.getElementById('workspace-sidebar')).not.toBeNull();

    setWidth(760);
    flushSync();
    expect(app?.classList.contains('phone')).toBe(true);
    expect(document.getElementById('workspace-sidebar')).toBeNull();
    expect(document.querySelector('[data-splitter="tree"]')).toBeNull();

    await fireEvent.click(screen.getByRole('button', { name: 'Show sidebar' }));
    expect(document.getElementById('workspace-sidebar')).not.toBeNull();
    await fireEvent.pointerDown(document.getElementById('main') as HTMLElement);
    expect(document.getElementById('workspace-sidebar')).toBeNull();

    setWidth(761);
    flushSync();
    expect(app?.classList.contains('phone')).toBe(false);
    expect(document.getElementById('workspace-sidebar')).not.toBeNull();
  });

  it('offers the floating quick add on phones only, when a feature gave it a field', async () => {
    const floating = () => screen.queryByRole('button', { name: 'Add a todo' });
    await mount('#/notes');
    setWidth(760);
    flushSync();
    expect(floating()).toBeNull();
    cleanup();

    registry.sheet(FLOATING_QUICK_ADD, () => import('./testing/QuickAddProbe.svelte'));
    disconnects.push(() => registry.sheets.delete(FLOATING_QUICK_ADD));
    setWidth(1280);
    await mount('#/notes');
    expect(floating()).toBeNull();
    setWidth(760);
    flushSync();
    await fireEvent.click(floating() as HTMLElement);
    await screen.findByLabelText('Probe field');
    expect(screen.getByRole('dialog', { name: 'Add a todo' })).toBeTruthy();
  });

  it('keeps a stored closed sidebar closed on wide layouts only', async () => {
    await mount('#/notes', { prefs: { 'vandu.sidebar': false } });
    expect(document.getElementById('workspace-sidebar')).toBeNull();
    await fireEvent.click(screen.getByRole('button', { name: 'Show sidebar' }));
    expect(document.getElementById('workspace-sidebar')).not.toBeNull();
    expect(getPref('vandu.sidebar')).toBe(true);
  });
});

describe('focus mode', () => {
  it('hides the rail tools and the sidebar; the toggle leaves it', async () => {
    await mount('#/notes');
    press('f', { ctrlKey: true, altKey: true, shiftKey: true });
    const toggle = screen.getByRole('button', { name: 'Exit focus mode' });
    expect(document.querySelector('[data-rail-tool]')).toBeNull();
    expect(document.getElementById('workspace-sidebar')).toBeNull();
    expect(getPref('vandu.focus')).toBe(true);
    await fireEvent.click(toggle);
    expect(screen.getByRole('button', { name: 'Hide sidebar' })).toBeTruthy();
    expect(document.querySelector('[data-rail-tool="recent"]')).not.toBeNull();
  });
});

describe('settings', () => {
  it('opens for "#/settings" and keeps the previous page hash', async () => {
    const { router } = await mount('#/money', { withSettings: true });
    router.go('#/settings');
    await waitFor(() => expect(screen.getByRole('region', { name: 'Settings' })).toBeTruthy());
    expect(router.hash).toBe('#/money');
    expect(document.querySelector('.orbo-work')?.hasAttribute('hidden')).toBe(true);
    await waitFor(() => expect(document.activeElement?.textContent).toBe('Back to recordings'));
  });

  it('closes with Escape and gives the focus back', async () => {
    await mount('#/money', { withSettings: true });
    const home = screen.getByRole('button', { name: 'Go to Voice' });
    home.focus();
    press(',', { ctrlKey: true, code: 'Comma' });
    await waitFor(() => expect(screen.getByRole('region', { name: 'Settings' })).toBeTruthy());
    press('Escape');
    await waitFor(() => expect(screen.queryByRole('region', { name: 'Settings' })).toBeNull());
    await waitFor(() => expect(document.activeElement).toBe(home));
  });

  it('is declined without a settings screen', async () => {
    await mount('#/notes');
    const event = new KeyboardEvent('keydown', {
      key: ',',
      code: 'Comma',
      ctrlKey: true,
      bubbles: true,
      cancelable: true,
    });
    document.body.dispatchEvent(event);
    expect(event.defaultPrevented).toBe(false);
  });
});

describe('the rail', () => {
  it('switches the sidebar mode and toggles the recordings', async () => {
    await mount('#/notes');
    await fireEvent.click(screen.getByRole('button', { name: 'Trash' }));
    await waitFor(() => expect(screen.getByRole('heading', { name: 'Trash' })).toBeTruthy());
    expect(screen.getByRole('button', { name: 'Trash' }).getAttribute('aria-pressed')).toBe('true');
    await fireEvent.click(screen.getByRole('button', { name: 'Show recordings' }));
    await waitFor(() => expect(screen.getByRole('heading', { name: 'Recordings' })).toBeTruthy());
    await fireEvent.click(screen.getByRole('button', { name: 'Hide recordings' }));
    await waitFor(() => expect(document.getElementById('workspace-sidebar')).toBeNull());
  });

  it('moves a tool with the keyboard, stores the order and announces it', async () => {
    await mount('#/notes');
    const folders = screen.getByRole('button', { name: 'Folders' });
    folders.focus();
    press('ArrowLeft', { altKey: true, shiftKey: true });
    const bottom = screen.getByRole('group', { name: 'Bottom rail tools' });
    await waitFor(() => expect(bottom.querySelector('[data-rail-tool="folders"]')).not.toBeNull());
    expect(getPref('vandu.rail')).toEqual({
      top: ['record', 'search', 'recent', 'bookmarks', 'recordings', 'archive', 'trash'],
      bottom: ['folders', 'theme', 'settings', 'lock'],
    });
    const announcements = screen.getAllByRole('status').map((region) => region.textContent);
    expect(announcements).toContain('Folders moved to the bottom area');
    await waitFor(() =>
      expect(document.activeElement?.getAttribute('data-rail-tool')).toBe('folders'),
    );
  });

  const topOrder = (): (string | null)[] =>
    [
      ...screen.getByRole('group', { name: 'Top rail tools' }).querySelectorAll('[data-rail-tool]'),
    ].map((tool) => tool.getAttribute('data-rail-tool'));

  it('offers the "Arrange rail" menu through the shared menus', async () => {
    await mount('#/notes');
    const recent = screen.getByRole('button', { name: 'Recent recordings' });
    expect(await fireEvent.contextMenu(recent)).toBe(false);
    // The first menu of the file loads the menu host's module, which takes a while on a busy machine.
    const menu = await screen.findByRole('menu', { name: 'Arrange rail' }, { timeout: 4000 });
    expect(menus.current?.anchor).toBe(recent);
    const up = screen.getByRole('menuitem', { name: 'Move up' });
    expect(up.getAttribute('aria-disabled')).toBe('true');
    expect(menus.current?.items.find((item) => item.id === 'up')?.disabled).toBe('Already first.');
    await fireEvent.click(screen.getByRole('menuitem', { name: 'Move down' }));
    expect(menu.isConnected).toBe(false);
    expect(topOrder().slice(0, 2)).toEqual(['bookmarks', 'recent']);
    await waitFor(() => expect(document.activeElement).toBe(recent));
  });

  it.each<[string, KeyboardEventInit]>([
    ['the Menu key', { key: 'ContextMenu' }],
    ['Shift+F10', { key: 'F10', shiftKey: true }],
  ])('opens the menu with %s; Escape closes it on the tool', async (_, key) => {
    await mount('#/notes');
    const folders = screen.getByRole('button', { name: 'Folders' });
    folders.focus();
    press(key.key ?? '', key);
    const menu = await screen.findByRole('menu', { name: 'Arrange rail' });
    await waitFor(() => expect(menu.contains(document.activeElement)).toBe(true));
    press('Escape');
    expect(menu.isConnected).toBe(false);
    expect(document.activeElement).toBe(folders);
  });

  it('keeps the lock tool out of the arrangement', async () => {
    await mount('#/notes');
    const lock = screen.getByRole('button', { name: 'Lock' });
    expect(await fireEvent.contextMenu(lock)).toBe(true);
    lock.focus();
    press('ContextMenu');
    flushSync();
    expect(menus.current).toBeNull();
  });
});

describe('the page bar', () => {
  it('shows the path of a note and renames the note in place', async () => {
    setOps(() => import('../../records/ops/index'));
    disconnects.push(() => setOps(null));
    const { model, saved } = await mount('#/notes/standup', {
      records: [note('standup', 'Standup')],
    });
    const path = screen.getByRole('list', { name: 'Recording path' });
    expect(path.textContent?.replace(/\s+/g, ' ').trim()).toBe('Recordings Standup');
    await fireEvent.click(screen.getByRole('button', { name: 'Standup' }));
    const field = screen.getByRole('textbox', { name: 'Title' });
    await fireEvent.input(field, { target: { value: 'Weekly standup' } });
    await fireEvent.blur(field);
    await waitFor(() => expect(model.state.recs.get('item:standup')?.title).toBe('Weekly standup'));
    expect(saved.at(-1)?.recs.find((record) => record.id === 'item:standup')?.title).toBe(
      'Weekly standup',
    );
    await waitFor(() =>
      expect(
        screen.getByRole('button', { name: 'Weekly standup' }).getAttribute('aria-current'),
      ).toBe('page'),
    );
  });

  it('disables Back and Forward until the router can go there', async () => {
    const { router } = await mount('#/money');
    const back = screen.getByRole('button', { name: 'Back' });
    expect((back as HTMLButtonElement).disabled).toBe(true);
    router.go('#/notes');
    flushSync();
    expect((back as HTMLButtonElement).disabled).toBe(false);
  });
});
