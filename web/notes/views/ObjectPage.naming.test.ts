// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor } from '@testing-library/svelte';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { OpError, recordById, zonedDateTime } from '../../records/index';
import { workspace } from '../../records/ops/testing/test-kit';
import { CHANGE_FAILED } from '../editor/inline-field.svelte';
import { fakePorts } from '../testing/fake-ports.svelte';
import { note } from '../testing/records';
import ObjectPage from './ObjectPage.svelte';

afterEach(() => cleanup());

describe('object page of a note made a moment ago', () => {
  it.each<[string, string, string, boolean]>([
    ['a fresh Untitled note opens its title field', 'Untitled', zonedDateTime(Date.now()), true],
    ['a fresh note with a name shows its title', 'Plan', zonedDateTime(Date.now()), false],
    ['an older Untitled note shows its title', 'Untitled', '2026-10-01T09:00:00', false],
  ])('%s', async (_, title, created, naming) => {
    const record = note('n', title, 'folder:notes-ideas', { created });
    const ports = fakePorts(workspace([record]));
    render(ObjectPage, { props: { record, ports } });
    const field = screen.queryByRole('textbox', { name: 'Title' });
    expect(field !== null).toBe(naming);
    if (field) {
      await expect.poll(() => document.activeElement).toBe(field);
      expect((field as HTMLInputElement).value).toBe(title);
    }
  });
});

describe('renaming from the object page title', () => {
  // A refusal the rename may meet: its message, the name it suggests instead, or none.
  it.each<[string, OpError | null, string, string | null]>([
    [
      'a clash with a suggested name',
      new OpError('duplicate-title', 'Plan is taken', { field: 'title', hint: 'Plan 2' }),
      'Plan is taken',
      'Plan 2',
    ],
    ['a refusal without a suggestion', new OpError('invalid', 'Too long'), 'Too long', null],
    ['a write that failed unexplained', null, CHANGE_FAILED, null],
  ])('shows %s under the field and keeps the text', async (_, refusal, message, suggestion) => {
    const record = note('n', 'Seeds', 'folder:notes-ideas', { created: '2026-10-01T09:00:00' });
    const ports = fakePorts(workspace([record]));
    // The first rename is refused; the next goes through.
    vi.spyOn(ports, 'dispatch').mockImplementationOnce(async (_op, _args, options) => {
      if (refusal) options?.onError?.(refusal);
      return null;
    });
    render(ObjectPage, { props: { record, ports } });
    await fireEvent.click(screen.getByRole('button', { name: 'Title: Seeds. Rename' }));
    const field = screen.getByRole('textbox', { name: 'Title' });
    await fireEvent.input(field, { target: { value: 'Plan' } });
    await fireEvent.keyDown(field, { key: 'Enter' });

    const alert = await screen.findByRole('alert');
    expect(alert.textContent).toContain(message);
    expect((screen.getByRole('textbox', { name: 'Title' }) as HTMLInputElement).value).toBe('Plan');
    const use = screen.queryByRole('button', { name: /^Use / });
    expect(use?.textContent?.trim() ?? null).toBe(suggestion ? `Use ‘${suggestion}’` : null);
    if (!use || !suggestion) return;
    await fireEvent.click(use);
    await waitFor(() => expect(recordById(ports.model.state, 'note:n')?.title).toBe(suggestion));
  });
});
