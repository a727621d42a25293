// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor } from '@testing-library/svelte';
import { flushSync } from 'svelte';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { bindKey, startKeys } from '../../keys/index';
import type { SheetLoader } from '../../registry/types';
import { Router } from '../../router/router.svelte';
import { workspace } from '../../workspace-model.svelte';
import { closeTopLayer } from '../layers/layers.svelte';
import MenuHost from '../menus/MenuHost.svelte';
import { menus } from '../menus/menus.svelte';
import { ManualTimers } from '../testing/fake-timers';
import ToastStack from '../toasts/ToastStack.svelte';
import { ToastStore } from '../toasts/toasts.svelte';
import SheetHost from './SheetHost.svelte';
import { SheetStore } from './sheets.svelte';

const draftSheet: SheetLoader = () => import('../testing/DraftSheet.svelte');
let late: { load: SheetLoader; resolve: () => void } | null = null;

function lateSheet(): { load: SheetLoader; resolve: () => void } {
  let resolve: () => void = () => {};
  const ready = new Promise<void>((done) => (resolve = done));
  return { load: () => ready.then(draftSheet), resolve };
}

const lookup = (kind: string): SheetLoader | undefined => {
  if (kind === 'draft') return draftSheet;
  if (kind === 'broken') return () => Promise.reject(new Error('chunk gone'));
  if (kind === 'late') return late?.load;
  return undefined;
};

const stops: (() => void)[] = [];
let router: Router;
let store: SheetStore;
let toasts: ToastStore;

beforeEach(() => {
  history.replaceState(null, '', '#/notes');
  router = new Router(window, () => undefined);
  stops.push(router.start());
  toasts = new ToastStore(new ManualTimers());
  store = new SheetStore({
    router,
    document: () => document,
    toast: (text, options) => toasts.toast(text, options),
  });
  stops.push(startKeys());
  stops.push(bindKey('escape', () => closeTopLayer(), { allowInInput: true }));
  const opener = document.createElement('button');
  opener.textContent = 'Open';
  document.body.append(opener);
  stops.push(() => opener.remove());
  render(SheetHost, { props: { store, lookup, builtins: {} } });
  render(MenuHost);
  render(ToastStack, { props: { store: toasts } });
});

afterEach(() => {
  menus.close();
  cleanup();
  while (stops.length) stops.pop()?.();
  workspace.chunkFailed = false;
});

const sheet = (): HTMLElement | null => document.getElementById('sheet');
const opener = (): HTMLElement => screen.getByRole('button', { name: 'Open' });
const escape = (target: Element): Promise<boolean> => fireEvent.keyDown(target, { key: 'Escape' });

async function openDraft(
  args: Record<string, string> | string = { id: 'a' },
): Promise<HTMLTextAreaElement> {
  opener().focus();
  store.open('draft', args);
  const field = await screen.findByRole('textbox', { name: 'Text' });
  await waitFor(() => expect(document.activeElement).toBe(field));
  return field as HTMLTextAreaElement;
}

describe('sheets in the URL', () => {
  it('opening a second sheet, then closing, takes one back step to the page without a sheet', async () => {
    router.go('#/notes/lease');
    store.open('draft', { id: 'a' });
    expect(router.hash).toBe('#/notes/lease?sheet=draft%2Fa');
    store.open('draft', { title: 'Second', id: 'b' });
    expect(router.hash).toBe('#/notes/lease?sheet=draft%2Ftitle%3DSecond;id%3Db');
    expect(store.current?.args).toEqual({ title: 'Second', id: 'b' });
    store.close();
    await waitFor(() => expect(router.hash).toBe('#/notes/lease'));
    expect(router.canBack).toBe(true);
    expect(store.current).toBeNull();
  });

  it('a sheet present at start closes by removing the parameter in place', () => {
    history.replaceState(null, '', '#/notes?sheet=draft/a');
    const fresh = new Router(window, () => undefined);
    stops.push(fresh.start());
    const own = new SheetStore({ router: fresh, document: () => document, toast: () => 0 });
    expect(own.current?.kind).toBe('draft');
    own.close();
    expect(fresh.hash).toBe('#/notes');
    expect(fresh.canBack).toBe(false);
  });
});

describe('the sheet host', () => {
  it('focuses the first field on open and gives the focus back to the opener on close', async () => {
    await openDraft();
    expect(sheet()?.getAttribute('aria-labelledby')).toBe('sheet-title');
    await waitFor(() => expect(sheet()?.dataset['sheet']).toBe('draft'));
    await fireEvent.click(screen.getByRole('button', { name: 'Close' }));
    await waitFor(() => expect(sheet()).toBeNull());
    await waitFor(() => expect(document.activeElement).toBe(opener()));
  });

  it('a dirty sheet closed with Escape says "Draft discarded", and its Undo brings the draft back', async () => {
    const field = await openDraft();
    await fireEvent.input(field, { target: { value: 'Call the notary' } });
    await escape(field);
    await waitFor(() => expect(sheet()).toBeNull());
    expect(screen.getByRole('status').textContent).toContain('Draft discarded');
    await waitFor(() => expect(document.activeElement).toBe(opener()));

    await fireEvent.click(screen.getByRole('button', { name: 'Undo' }));
    const restored = (await screen.findByRole('textbox', { name: 'Text' })) as HTMLTextAreaElement;
    expect(restored.value).toBe('Call the notary');
    expect(store.current?.args).toEqual({ id: 'a' });

    // The restored sheet still returns the focus to the first opener.
    await escape(restored);
    await waitFor(() => expect(sheet()).toBeNull());
    await waitFor(() => expect(document.activeElement).toBe(opener()));
  });

  it('a clean sheet just closes, without a toast', async () => {
    const field = await openDraft();
    await escape(field);
    await waitFor(() => expect(sheet()).toBeNull());
    expect(screen.getByRole('status').textContent).not.toContain('Draft discarded');
  });

  it('Escape closes a menu opened in the sheet first; the second Escape closes the sheet', async () => {
    await openDraft();
    const options = screen.getByRole('button', { name: 'Options' });
    await fireEvent.click(options);
    const menu = await screen.findByRole('menu');
    expect(document.activeElement).toBe(menu);
    await escape(menu);
    expect(screen.queryByRole('menu')).toBeNull();
    expect(sheet()).not.toBeNull();
    expect(document.activeElement).toBe(options);
    await escape(options);
    await waitFor(() => expect(sheet()).toBeNull());
  });

  it('replays a Ctrl+Enter pressed before the sheet had loaded', async () => {
    late = lateSheet();
    store.open('late');
    await waitFor(() => expect(sheet()).not.toBeNull());
    const pending = sheet() as HTMLElement;
    await fireEvent.keyDown(pending, { key: 'Enter', ctrlKey: true });
    late.resolve();
    const saved = await waitFor(() => {
      const output = document.querySelector('[data-saved]');
      expect(output?.textContent).toBe('1');
      return output;
    });
    expect(saved).not.toBeNull();
  });

  it('shows the reload notice and raises the failure flag when the sheet cannot load', async () => {
    store.open('broken');
    expect(await screen.findByText(/Sorn Voice couldn't load this part ·/)).toBeTruthy();
    expect(screen.getByRole('button', { name: 'Reload' })).toBeTruthy();
    expect(workspace.chunkFailed).toBe(true);
  });

  it('shows the placeholder for a kind without a sheet', async () => {
    store.open('people-import');
    expect(await screen.findByRole('heading', { name: 'People import' })).toBeTruthy();
    expect(screen.getByText('This sheet arrives with its unit.')).toBeTruthy();
    flushSync();
    expect(sheet()?.classList.contains('wide')).toBe(true);
  });
});

describe('the sheet on phones', () => {
  const wide = workspace.width;
  beforeEach(() => {
    workspace.width = 400;
    flushSync();
  });
  afterEach(() => {
    workspace.width = wide;
  });

  async function openPhoneSheet(): Promise<HTMLElement> {
    opener().focus();
    store.open('draft', { id: 'a' });
    await screen.findByRole('textbox', { name: 'Text' });
    const element = sheet() as HTMLElement;
    // On phones the sheet itself takes the focus, so no keyboard pops up.
    await waitFor(() => expect(document.activeElement).toBe(element));
    return element;
  }

  it('is modal and keeps Tab inside, wrapping both ways', async () => {
    const element = await openPhoneSheet();
    expect(element.getAttribute('aria-modal')).toBe('true');
    const cancel = screen.getByRole('button', { name: 'Cancel' });
    const last = screen.getByRole('button', { name: 'Options' });

    await fireEvent.keyDown(element, { key: 'Tab', shiftKey: true });
    expect(document.activeElement).toBe(last);
    await fireEvent.keyDown(last, { key: 'Tab' });
    expect(document.activeElement).toBe(cancel);
    await fireEvent.keyDown(cancel, { key: 'Tab', shiftKey: true });
    expect(document.activeElement).toBe(last);

    // A press in the middle keeps its ordinary move.
    const field = screen.getByRole('textbox', { name: 'Text' });
    field.focus();
    expect(await fireEvent.keyDown(field, { key: 'Tab' })).toBe(true);
  });

  it('pulls the focus back from outside to where it was inside', async () => {
    await openPhoneSheet();
    const field = screen.getByRole('textbox', { name: 'Text' });
    field.focus();
    opener().focus();
    expect(document.activeElement).toBe(field);
    // The backdrop is outside the dialog too; pressing it still closes the sheet.
    const backdrop = screen.getAllByRole('button', { name: 'Close' })[0] as HTMLElement;
    backdrop.focus();
    expect(document.activeElement).toBe(field);
    await fireEvent.click(backdrop);
    await waitFor(() => expect(sheet()).toBeNull());
    opener().focus();
    expect(document.activeElement).toBe(opener());
  });

  it('lets a menu opened in the sheet take the focus', async () => {
    await openPhoneSheet();
    await fireEvent.click(screen.getByRole('button', { name: 'Options' }));
    const menu = await screen.findByRole('menu');
    expect(document.activeElement).toBe(menu);
    await escape(menu);
    expect(document.activeElement).toBe(screen.getByRole('button', { name: 'Options' }));
  });

  it('wide sheets stay beside the page and let the focus go', async () => {
    workspace.width = 1280;
    await openDraft();
    expect(sheet()?.hasAttribute('aria-modal')).toBe(false);
    opener().focus();
    expect(document.activeElement).toBe(opener());
  });
});
