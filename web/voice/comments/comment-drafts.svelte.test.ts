import { describe, expect, it } from 'vitest';
import { CommentDrafts, NOT_SAVED_KEPT, type DraftCommit } from './comment-drafts.svelte';

/** The drafts over a flush list of their own: every flusher runs, the first failure is thrown at the end. */
function drafts() {
  const flushers = new Set<() => Promise<void>>();
  const flushes = {
    get size() {
      return flushers.size;
    },
    async flushAll() {
      const failures: unknown[] = [];
      for (const flusher of [...flushers])
        await flusher().catch((error: unknown) => failures.push(error));
      if (failures.length > 0) throw failures[0];
    },
  };
  const list = new CommentDrafts((flusher) => {
    flushers.add(flusher);
    return () => void flushers.delete(flusher);
  });
  return { flushes, list };
}

const opening = (commit: DraftCommit, text = '') => ({
  href: '#/notes/memo',
  label: 'Comment at 0:07',
  text,
  commit,
});

describe('CommentDrafts', () => {
  it('saves a changed draft and closes it, unregistering its flusher', async () => {
    const { flushes, list } = drafts();
    const saved: string[] = [];
    const draft = list.open(
      'memo:new-comment',
      opening(async (text) => void saved.push(text)),
    );
    draft.text = 'the harbour';
    await list.save(draft);
    expect(saved).toEqual(['the harbour']);
    expect(list.get('memo:new-comment')).toBeUndefined();
    expect(flushes.size).toBe(0);
  });

  it('reuses the draft open under a key', () => {
    const { list } = drafts();
    const first = list.open(
      'k',
      opening(() => Promise.resolve()),
    );
    first.text = 'typed';
    expect(
      list.open(
        'k',
        opening(() => Promise.resolve(), 'other'),
      ),
    ).toBe(first);
  });

  it('closes an unchanged draft without saving', async () => {
    const { list } = drafts();
    let saves = 0;
    const draft = list.open(
      'k',
      opening(async () => void (saves += 1), 'same'),
    );
    await list.save(draft);
    expect([saves, list.all.length]).toEqual([0, 0]);
  });

  it.each([
    [
      new Error('Comment could not be saved. Your text is kept.'),
      'Comment could not be saved. Your text is kept.',
    ],
    ['not an error', NOT_SAVED_KEPT],
  ])('keeps a draft whose save failed (%s) open with the reason', async (failure, message) => {
    const { list } = drafts();
    const draft = list.open(
      'k',
      opening(() => Promise.reject(failure)),
    );
    draft.text = 'kept';
    await list.save(draft);
    expect(list.get('k')).toBe(draft);
    expect([draft.text, draft.error, draft.pending]).toEqual(['kept', message, null]);
  });

  it('joins a second save to the one running, and refuses to discard meanwhile', async () => {
    const { list } = drafts();
    let finish: () => void = () => undefined;
    let saves = 0;
    const draft = list.open(
      'k',
      opening(() => {
        saves += 1;
        return new Promise<void>((resolve) => {
          finish = resolve;
        });
      }),
    );
    draft.text = 'x';
    const first = list.save(draft);
    expect(list.save(draft)).toBe(first);
    expect(list.discard(draft)).toBe(false);
    finish();
    await first;
    expect(saves).toBe(1);
    expect(list.all).toEqual([]);
  });

  it('saves open drafts on a flush and fails the flush when one cannot be saved', async () => {
    const { flushes, list } = drafts();
    const saved: string[] = [];
    const good = list.open(
      'a',
      opening(async (text) => void saved.push(text)),
    );
    good.text = 'one';
    const bad = list.open(
      'b',
      opening(() => Promise.reject(new Error('Vault is locked'))),
    );
    bad.text = 'two';
    await expect(flushes.flushAll()).rejects.toThrow('Vault is locked');
    expect(saved).toEqual(['one']);
    expect(list.all).toEqual([bad]);
  });

  it('discards a draft without saving it', () => {
    const { flushes, list } = drafts();
    const draft = list.open(
      'k',
      opening(() => Promise.reject(new Error('no'))),
    );
    draft.text = 'x';
    expect(list.discard(draft)).toBe(true);
    expect([list.all.length, flushes.size]).toEqual([0, 0]);
  });
});
