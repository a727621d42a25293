// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from '@testing-library/svelte';
import { afterEach, describe, expect, it, vi } from 'vitest';
import InlineTextField from './InlineTextField.svelte';

afterEach(() => cleanup());

describe('inline text field view', () => {
  it('renames through the button and offers a refused name’s alternative', async () => {
    const commit = vi.fn(async (value: string) =>
      value === 'Plan' ? { message: 'Plan is taken', suggestion: 'Plan 2' } : null,
    );
    render(InlineTextField, { props: { value: 'Draft', commit } });
    await fireEvent.click(screen.getByRole('button', { name: 'Title: Draft. Rename' }));
    const input = screen.getByRole('textbox', { name: 'Title' }) as HTMLInputElement;
    expect([input.value, document.activeElement === input, input.name]).toEqual([
      'Draft',
      true,
      'title',
    ]);
    await fireEvent.input(input, { target: { value: 'Plan' } });
    await fireEvent.keyDown(input, { key: 'Enter' });
    await screen.findByText(/Plan is taken/);
    await fireEvent.click(screen.getByRole('button', { name: 'Use ‘Plan 2’' }));
    await vi.waitFor(() => expect(commit).toHaveBeenLastCalledWith('Plan 2'));
    await vi.waitFor(() => expect(screen.queryByRole('textbox')).toBeNull());
  });

  it('shows the placeholder, and a locked name as text that says why', () => {
    render(InlineTextField, {
      props: {
        value: '',
        commit: vi.fn(),
        locked: 'Daily notes are named by their date.',
        private: true,
      },
    });
    const shown = screen.getByText('Untitled');
    expect([
      shown.tagName,
      shown.getAttribute('title'),
      shown.hasAttribute('data-private'),
    ]).toEqual(['SPAN', 'Daily notes are named by their date.', true]);
    expect(screen.queryByRole('button')).toBeNull();
  });
});
