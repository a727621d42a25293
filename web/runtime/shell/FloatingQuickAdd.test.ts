// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor } from '@testing-library/svelte';
import { tick } from 'svelte';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { SheetLoader } from '../registry/types';
import FloatingQuickAdd from './FloatingQuickAdd.svelte';

afterEach(() => cleanup());

const probe: SheetLoader = () => import('./testing/QuickAddProbe.svelte');

async function opened(load: SheetLoader = probe) {
  const failed = vi.fn();
  render(FloatingQuickAdd, { props: { load, failed } });
  const button = screen.getByRole('button', { name: 'Add a todo' });
  await fireEvent.click(button);
  return { button, failed };
}

const sheet = () => screen.queryByRole('dialog', { name: 'Add a todo' });

describe('the floating quick add', () => {
  it('shows no button when no feature gave it a field', () => {
    render(FloatingQuickAdd, { props: { load: undefined } });
    expect(screen.queryByRole('button', { name: 'Add a todo' })).toBeNull();
  });

  it.each([
    [
      'Escape in the sheet',
      () => fireEvent.keyDown(screen.getByLabelText('Probe field'), { key: 'Escape' }),
    ],
    [
      'a press on the backdrop',
      () => fireEvent.click(screen.getByRole('button', { name: 'Close' })),
    ],
    ['the field finishing', () => fireEvent.click(screen.getByRole('button', { name: 'Added' }))],
  ])('opens its sheet with the field and closes it on %s, back on the button', async (_, end) => {
    const { button } = await opened();
    expect(button.getAttribute('aria-expanded')).toBe('true');
    await screen.findByLabelText('Probe field');
    expect(sheet()?.getAttribute('aria-modal')).toBe('true');
    await end();
    await tick();
    expect(sheet()).toBeNull();
    expect(button.getAttribute('aria-expanded')).toBe('false');
    expect(document.activeElement).toBe(button);
  });

  it('keeps Escape from the page under the sheet', async () => {
    await opened();
    const onWindow = vi.fn();
    window.addEventListener('keydown', onWindow);
    await fireEvent.keyDown(await screen.findByLabelText('Probe field'), { key: 'Escape' });
    window.removeEventListener('keydown', onWindow);
    expect(onWindow).not.toHaveBeenCalled();
  });

  it('says so when the field cannot be loaded, and loads again on the next press', async () => {
    const load = vi
      .fn<SheetLoader>()
      .mockRejectedValueOnce(new Error('chunk gone'))
      .mockImplementation(probe);
    const { button, failed } = await opened(load);
    await screen.findByRole('alert');
    expect(screen.getByRole('alert').textContent).toBe('Could not load quick add');
    expect(failed).toHaveBeenCalledOnce();
    await fireEvent.click(screen.getByRole('button', { name: 'Close' }));
    await fireEvent.click(button);
    await screen.findByLabelText('Probe field');
    await waitFor(() => expect(load).toHaveBeenCalledTimes(2));
  });
});
