// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from '@testing-library/svelte';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { DraftRegistry } from './draft-registry.svelte';
import DraftRecovery from './DraftRecovery.svelte';

afterEach(() => cleanup());

/** A registry holding drafts whose editors left them with unsaved text. */
function leftBehind(...ids: string[]): DraftRegistry {
  const drafts = new DraftRegistry(() => 'local:vault');
  for (const id of ids) {
    const draft = drafts.open(id, 'stored', `Title ${id}`);
    const lease = draft?.take('') ?? 0;
    draft?.edit(lease, `typed in ${id}`);
    draft?.release(lease);
  }
  return drafts;
}

describe('unsaved text recovery', () => {
  it('shows nothing while every draft is saved or on screen', () => {
    const drafts = new DraftRegistry(() => 'local:vault');
    const draft = drafts.open('note:a', 'x', 'A');
    draft?.edit(draft.take(''), 'typed');
    render(DraftRecovery, { props: { drafts, exists: () => true, reopen: vi.fn() } });
    expect(screen.queryByText(/not saved/)).toBeNull();
  });

  it('lists unsaved drafts with their text, reopens and discards them', async () => {
    const drafts = leftBehind('note:a', 'note:b');
    const reopen = vi.fn();
    render(DraftRecovery, { props: { drafts, exists: (id: string) => id === 'note:a', reopen } });
    expect(screen.getByText('2 notes not saved')).toBeTruthy();
    expect(
      (
        screen.getByRole('textbox', {
          name: 'Unsaved text for Title note:a',
        }) as HTMLTextAreaElement
      ).value,
    ).toBe('typed in note:a');
    expect(
      screen.getByText('This note was removed. Your unsaved text is still available here.'),
    ).toBeTruthy();
    await fireEvent.click(screen.getByRole('button', { name: 'Reopen note' }));
    expect(reopen).toHaveBeenCalledWith(drafts.get('note:a'));
    await fireEvent.click(
      screen.getAllByRole('button', { name: 'Discard draft' })[1] as HTMLElement,
    );
    expect(screen.getByText('1 note not saved')).toBeTruthy();
    expect(drafts.get('note:b')).toBeUndefined();
  });
});
