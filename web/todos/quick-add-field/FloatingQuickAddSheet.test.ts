// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor } from '@testing-library/svelte';
import { afterEach, beforeAll, describe, expect, it, vi } from 'vitest';
import type { TransactionResult } from '../../records/index';
import { quickAddOffers } from '../../runtime/index';
import FloatingQuickAddSheet from './FloatingQuickAddSheet.svelte';
import { loadParser, type Dispatch } from './quick-add-field.svelte';

const withdrawals: (() => void)[] = [];

beforeAll(async () => {
  await loadParser();
});

afterEach(() => {
  cleanup();
  while (withdrawals.length) withdrawals.pop()?.();
});

const added: TransactionResult = {
  txId: 'tx-0000000001',
  op: 'todo.add',
  actor: { who: 'tamsel' },
  at: '2026-10-20T10:00:00',
  changes: [{ kind: 'rec', id: 'todo:01new', before: null, after: null }],
  undoable: true,
  activity: [],
};

function show(answer: TransactionResult | null) {
  const dispatch = vi.fn<Dispatch>(() => Promise.resolve(answer));
  const close = vi.fn();
  render(FloatingQuickAddSheet, { props: { args: {}, close, dispatch } });
  return { dispatch, close };
}

describe('the field of the floating quick add', () => {
  it('adds with the offer of the page on screen and closes once added', async () => {
    withdrawals.push(
      quickAddOffers.publish({
        defaults: { context: 'project:garden' },
        placeholder: 'Add a todo to Garden…',
      }),
    );
    const { dispatch, close } = show(added);
    const input = screen.getByRole<HTMLInputElement>('textbox', { name: 'Add a todo to Garden…' });
    expect(document.activeElement).toBe(input);
    await fireEvent.input(input, { target: { value: 'Prune the roses' } });
    await fireEvent.keyDown(input, { key: 'Enter' });
    await waitFor(() => expect(close).toHaveBeenCalledOnce());
    expect(dispatch).toHaveBeenCalledWith('todo.add', {
      text: 'Prune the roses',
      defaults: { context: 'project:garden' },
    });
  });

  it('adds with no defaults where the page offers none, and stays open when the add is refused', async () => {
    const { dispatch, close } = show(null);
    const input = screen.getByRole<HTMLInputElement>('textbox', { name: 'Add a todo…' });
    await fireEvent.input(input, { target: { value: 'Prune the roses' } });
    await fireEvent.keyDown(input, { key: 'Enter' });
    await waitFor(() => expect(dispatch).toHaveBeenCalledOnce());
    expect(dispatch.mock.calls[0]?.[1]).toEqual({ text: 'Prune the roses', defaults: {} });
    expect(close).not.toHaveBeenCalled();
    expect(input.value).toBe('Prune the roses');
  });
});
