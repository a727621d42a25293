// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from '@testing-library/svelte';
import { flushSync } from 'svelte';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { closeTopLayer } from '../layers/layers.svelte';
import ConfirmHost from './ConfirmHost.svelte';
import { ConfirmStore, type ConfirmRequest, type ConfirmResult } from './confirm.svelte';

let store: ConfirmStore;
let opener: HTMLButtonElement;

beforeEach(() => {
  store = new ConfirmStore();
  opener = document.createElement('button');
  opener.textContent = 'Delete folder…';
  document.body.append(opener);
  render(ConfirmHost, { props: { store } });
});

afterEach(() => {
  store.answer({ ok: false }, { refocus: false });
  cleanup();
  opener.remove();
});

function ask(request: ConfirmRequest): Promise<ConfirmResult> {
  opener.focus();
  const answer = store.ask(request);
  flushSync();
  return answer;
}

describe('the confirm dialog', () => {
  it('focuses Cancel, answers with the confirm button, and gives the focus back', async () => {
    const answer = ask({
      title: 'Delete “Work”?',
      text: 'Its notes move to Inbox.',
      confirm: 'Delete',
      danger: true,
    });
    const dialog = screen.getByRole('dialog', { name: 'Delete “Work”?' });
    expect(dialog.getAttribute('aria-modal')).toBe('true');
    expect(document.activeElement).toBe(screen.getByRole('button', { name: 'Cancel' }));
    const buttons = [...dialog.querySelectorAll('button')].map((button) =>
      button.textContent?.trim(),
    );
    expect(buttons).toEqual(['Cancel', 'Delete']);
    await fireEvent.click(screen.getByRole('button', { name: 'Delete' }));
    expect(await answer).toEqual({ ok: true, value: '' });
    expect(document.activeElement).toBe(opener);
  });

  it('a required input that is empty cannot be confirmed; Enter in it confirms with its text', async () => {
    const answer = ask({
      title: 'New folder',
      input: { label: 'Name', placeholder: 'Folder name', required: true },
    });
    const field = screen.getByRole('textbox', { name: 'Name' }) as HTMLInputElement;
    expect(document.activeElement).toBe(field);
    const confirmButton = screen.getByRole('button', { name: 'Confirm' });
    await fireEvent.input(field, { target: { value: '   ' } });
    expect(confirmButton.hasAttribute('disabled')).toBe(true);
    await fireEvent.keyDown(field, { key: 'Enter' });
    expect(store.current).not.toBeNull();
    await fireEvent.input(field, { target: { value: 'Receipts' } });
    await fireEvent.keyDown(field, { key: 'Enter' });
    expect(await answer).toEqual({ ok: true, value: 'Receipts' });
  });

  it.each<[string, (dialog: HTMLElement) => Promise<unknown>, ConfirmResult]>([
    ['Escape cancels', (dialog) => fireEvent.keyDown(dialog, { key: 'Escape' }), { ok: false }],
    [
      'Ctrl+Enter confirms',
      (dialog) => fireEvent.keyDown(dialog, { key: 'Enter', ctrlKey: true }),
      { ok: true, value: '' },
    ],
    [
      'the backdrop cancels',
      (dialog) => fireEvent.click(dialog.previousElementSibling as Element),
      { ok: false },
    ],
    [
      'the alternative answers with its value',
      () => fireEvent.click(screen.getByRole('button', { name: 'Keep both' })),
      { ok: false, alt: 'both' },
    ],
    ['the layer stack cancels', async () => closeTopLayer(), { ok: false }],
  ])('%s', async (_, act, result) => {
    const answer = ask({
      title: 'Replace?',
      alt: { label: 'Keep both', value: 'both' },
      confirm: 'Replace',
    });
    await act(screen.getByRole('dialog'));
    expect(await answer).toEqual(result);
    expect(document.activeElement).toBe(opener);
  });

  it('keeps Tab inside, wrapping both ways', async () => {
    void ask({ title: 'Replace?', alt: { label: 'Keep both', value: 'both' }, confirm: 'Replace' });
    const dialog = screen.getByRole('dialog');
    const replace = screen.getByRole('button', { name: 'Replace' });
    const keep = screen.getByRole('button', { name: 'Keep both' });
    replace.focus();
    await fireEvent.keyDown(replace, { key: 'Tab' });
    expect(document.activeElement).toBe(keep);
    await fireEvent.keyDown(keep, { key: 'Tab', shiftKey: true });
    expect(document.activeElement).toBe(replace);
    opener.focus();
    expect(dialog.contains(document.activeElement)).toBe(true);
  });

  it('a second question cancels the first', async () => {
    const first = ask({ title: 'First?' });
    const second = ask({ title: 'Second?' });
    expect(await first).toEqual({ ok: false });
    expect(screen.getByRole('dialog', { name: 'Second?' })).toBeTruthy();
    store.answer({ ok: true, value: '' });
    expect(await second).toEqual({ ok: true, value: '' });
    expect(document.activeElement).toBe(opener);
  });
});
