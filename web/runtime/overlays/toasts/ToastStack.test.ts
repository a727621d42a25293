// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, within } from '@testing-library/svelte';
import { flushSync } from 'svelte';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { UndoStack } from '../../../records/index';
import { StackSignal } from './stack-signal.svelte';
import { ManualTimers } from '../testing/fake-timers';
import ToastStack from './ToastStack.svelte';
import { ToastStore } from './toasts.svelte';

afterEach(() => cleanup());

function setup() {
  const timers = new ManualTimers();
  const store = new ToastStore(timers);
  const stack = new UndoStack();
  const signal = new StackSignal(stack);
  const undone: string[] = [];
  store.installUndo({ isTop: (tx) => signal.isTop(tx), undo: (tx) => undone.push(tx) });
  render(ToastStack, { props: { store } });
  const region = screen.getByRole('status');
  const texts = (): string[] =>
    [...region.querySelectorAll('.text')].map((text) => text.textContent?.trim() ?? '');
  return { timers, store, stack, undone, region, texts };
}

describe('the toast stack', () => {
  it('a fourth toast makes the oldest disappear at once', () => {
    const { store, texts } = setup();
    for (const text of ['one', 'two', 'three']) store.toast(text);
    flushSync();
    expect(texts()).toEqual(['one', 'two', 'three']);
    store.toast('four');
    flushSync();
    expect(texts()).toEqual(['two', 'three', 'four']);
  });

  it('offers Undo only while its change is the newest undoable one', async () => {
    const { store, stack, undone, region } = setup();
    stack.push('tx-1');
    store.toast('Renamed Lease', { undoTx: 'tx-1', name: 'Lease' });
    flushSync();
    const undo = within(region).getByRole('button', { name: /Undo/ });
    expect(undo.hasAttribute('disabled')).toBe(false);
    expect(region.querySelector('strong')?.textContent).toBe('Lease');

    stack.push('tx-2');
    flushSync();
    expect(undo.hasAttribute('disabled')).toBe(true);
    await fireEvent.click(undo);
    expect(undone).toEqual([]);

    stack.popUndo();
    flushSync();
    expect(undo.hasAttribute('disabled')).toBe(false);
    await fireEvent.click(undo);
    expect(undone).toEqual(['tx-1']);
    expect(region.querySelector('[data-toast]')).toBeNull();
  });

  it('runs the action, then dismisses; an error toast has the error style', async () => {
    const { store, region } = setup();
    const run = vi.fn();
    store.toast('Could not save', { tone: 'error', action: { label: 'Retry', run } });
    flushSync();
    expect(region.querySelector('.orbo-toast.error')).not.toBeNull();
    await fireEvent.click(within(region).getByRole('button', { name: 'Retry' }));
    expect(run).toHaveBeenCalledOnce();
    expect(region.querySelector('[data-toast]')).toBeNull();
  });

  it('keeps a hovered toast until the pointer leaves, then at least 800 ms', async () => {
    const { store, timers, texts, region } = setup();
    store.toast('Saved');
    flushSync();
    timers.advance(5900);
    const toast = region.querySelector('[data-toast]') as HTMLElement;
    await fireEvent.pointerEnter(toast);
    timers.advance(30_000);
    expect(texts()).toEqual(['Saved']);
    await fireEvent.pointerLeave(toast);
    timers.advance(799);
    flushSync();
    expect(texts()).toEqual(['Saved']);
    timers.advance(1);
    flushSync();
    expect(texts()).toEqual([]);
  });

  it('drops a name the text does not contain', () => {
    const { store, region } = setup();
    store.toast('Saved', { name: 'Lease' });
    flushSync();
    expect(region.querySelector('strong')).toBeNull();
  });
});
