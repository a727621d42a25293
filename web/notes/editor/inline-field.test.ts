import { describe, expect, it, vi } from 'vitest';
import {
  BLUR_COMMIT_MS,
  CHANGE_FAILED,
  EMPTY_NAME,
  InlineField,
  type CommitAnswer,
} from './inline-field.svelte';

function field(answer: () => CommitAnswer | Promise<CommitAnswer>, allowEmpty = false) {
  const stored = { value: 'Plan' };
  const commit = vi.fn(async (next: string) => {
    const result = await answer();
    if (result === undefined || result === null) stored.value = next;
    return result;
  });
  const timers: Array<{ run: () => void; ms: number; cleared: boolean }> = [];
  const inline = new InlineField({
    value: () => stored.value,
    commit,
    allowEmpty: () => allowEmpty,
    setTimer: (run, ms) => {
      const timer = { run, ms, cleared: false };
      timers.push(timer);
      return timer;
    },
    clearTimer: (timer) => {
      (timer as { cleared: boolean }).cleared = true;
    },
  });
  inline.start();
  return { inline, commit, stored, timers };
}

describe('inline text field', () => {
  it.each<[string, string, CommitAnswer, boolean, string | null, string | null]>([
    ['a new name is committed with its blanks collapsed', '  Plan   B ', null, false, null, null],
    ['a refusal as text stays open with it', 'Plan B', 'Taken', true, 'Taken', null],
    [
      'a refusal with an alternative offers it',
      'Plan B',
      { message: 'Taken', suggestion: 'Plan B · Ideas' },
      true,
      'Taken',
      'Plan B · Ideas',
    ],
  ])('%s', async (_, typed, answer, open, error, suggestion) => {
    const { inline, commit } = field(() => answer);
    inline.input(typed);
    await inline.commit();
    expect(commit).toHaveBeenCalledWith('Plan B');
    expect([inline.editing, inline.error, inline.suggestion]).toEqual([open, error, suggestion]);
  });

  it.each<[string, string, boolean, string | null, boolean]>([
    ['an empty name is refused', '   ', false, EMPTY_NAME, true],
    ['an empty name is sent when allowed', '   ', true, null, false],
    ['an unchanged name only closes the field', ' Plan ', false, null, false],
  ])('%s', async (_, typed, allowEmpty, error, open) => {
    const { inline, commit } = field(() => null, allowEmpty);
    inline.input(typed);
    await inline.commit();
    expect([inline.editing, inline.error]).toEqual([open, error]);
    expect(commit).toHaveBeenCalledTimes(typed.trim() === '' && allowEmpty ? 1 : 0);
  });

  it('keeps the text when the commit throws', async () => {
    const { inline } = field(() => Promise.reject(new Error('disk')));
    inline.input('Plan B');
    await inline.commit();
    expect([inline.editing, inline.text, inline.error]).toEqual([true, 'Plan B', CHANGE_FAILED]);
  });

  it('fills in the suggested alternative and commits it', async () => {
    let refuse = true;
    const { inline, commit, stored } = field(() =>
      refuse ? { message: 'Taken', suggestion: 'Plan 2' } : null,
    );
    inline.input('Plan B');
    await inline.commit();
    refuse = false;
    await inline.useSuggestion();
    expect(commit).toHaveBeenLastCalledWith('Plan 2');
    expect([stored.value, inline.editing, inline.error]).toEqual(['Plan 2', false, null]);
  });

  it('puts the stored name back on Escape', () => {
    const { inline, commit } = field(() => null);
    inline.input('Plan B');
    inline.cancel();
    expect([inline.editing, inline.text]).toEqual([false, 'Plan']);
    expect(commit).not.toHaveBeenCalled();
  });

  it.each<[string, (inline: InlineField) => void, number]>([
    ['commits after the field is left', () => undefined, 1],
    ['does not commit when the focus comes back', (inline) => inline.focused(), 0],
    [
      'does not commit when the stored name changed meanwhile',
      (inline) => inline.valueChanged(),
      0,
    ],
  ])('%s', async (_, meanwhile, commits) => {
    const { inline, commit, timers } = field(() => null);
    inline.input('Plan B');
    inline.blurred();
    expect(timers.map((timer) => timer.ms)).toEqual([BLUR_COMMIT_MS]);
    meanwhile(inline);
    const timer = timers[0];
    if (timer && !timer.cleared) timer.run();
    await vi.waitFor(() => expect(commit).toHaveBeenCalledTimes(commits));
  });
});
