// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from '@testing-library/svelte';
import { flushSync, tick } from 'svelte';
import { afterEach, describe, expect, it } from 'vitest';
import { CommentDrafts, type CommentDraft } from './comment-drafts.svelte';
import { commentDraftKey, recordOfDraftKey } from './draft-keys';
import UnsavedComments from './UnsavedComments.svelte';

afterEach(() => cleanup());

const ALERT = 'Comment not saved. Your text is kept.';
const GONE_ID = 'item:01J0000000000000000000GONE';
const KEPT_ID = 'item:01J0000000000000000000KEPT';

/** A draft whose save failed with `error`, opened on the recording's page. */
async function failed(drafts: CommentDrafts, recordId: string, part: string, text: string) {
  const draft = drafts.open(commentDraftKey(recordId, part), {
    href: `#/notes/${part}`,
    label: 'Comment at 0:07',
    text: '',
    commit: () => Promise.reject(new Error('Comment could not be saved. Your text is kept.')),
  });
  draft.text = text;
  await drafts.save(draft);
  return draft;
}

function alerts(drafts: CommentDrafts, opened: string[] = []) {
  render(UnsavedComments, {
    props: {
      drafts,
      gone: (draft: CommentDraft) => recordOfDraftKey(draft.key) === GONE_ID,
      open: (href: string) => void opened.push(href),
    },
  });
  flushSync();
}

describe('the unsaved-comment alerts', () => {
  it('shows one alert per failed draft that no editor shows, and leads back to its page', async () => {
    const drafts = new CommentDrafts(() => () => undefined);
    const away = await failed(drafts, KEPT_ID, 'new-comment', 'the harbour');
    const shown = await failed(drafts, KEPT_ID, 'notes', 'on its page');
    shown.attached = true;
    const opened: string[] = [];
    alerts(drafts, opened);

    expect(screen.getAllByRole('alert').map((alert) => alert.textContent?.trim())).toEqual([
      expect.stringContaining(ALERT),
    ]);
    await fireEvent.click(screen.getByRole('button', { name: 'Return to comment' }));
    expect(opened).toEqual(['#/notes/new-comment']);
    expect(drafts.get(away.key)?.text).toBe('the harbour');
  });

  it('shows nothing for a draft that has not failed', () => {
    const drafts = new CommentDrafts(() => () => undefined);
    drafts.open(commentDraftKey(KEPT_ID, 'notes'), {
      href: '#/notes/x',
      label: 'Recording comments',
      text: '',
      commit: () => Promise.resolve(),
    });
    alerts(drafts);
    expect(screen.queryByRole('alert')).toBeNull();
  });

  it('shows the kept text of a deleted recording in place, and discards it on request', async () => {
    const drafts = new CommentDrafts(() => () => undefined);
    await failed(drafts, GONE_ID, 'new-comment', 'said after the delete');
    alerts(drafts);

    const text = screen.getByRole('textbox', { name: 'Unsaved text for Comment at 0:07' });
    expect((text as HTMLTextAreaElement).value).toBe('said after the delete');
    expect(screen.queryByRole('button', { name: 'Return to comment' })).toBeNull();
    await fireEvent.click(screen.getByRole('button', { name: 'Discard' }));
    await tick();
    expect([drafts.all.length, screen.queryByRole('alert')]).toEqual([0, null]);
  });
});

describe('draft keys', () => {
  it.each([
    ['new-comment', 'new-comment'],
    ['a listed comment', 'typed:3'],
    ['a mark', 'mark:0'],
  ])('name their recording for %s', (_, part) => {
    expect(recordOfDraftKey(commentDraftKey(KEPT_ID, part))).toBe(KEPT_ID);
  });
});
