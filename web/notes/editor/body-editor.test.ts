import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { contentHash } from '../../records';
import { DraftRegistry } from '../drafts/draft-registry.svelte';
import {
  BodyEditor,
  ELSEWHERE_MARK,
  SAVE_DELAY_MS,
  type BodyEditorPorts,
  type BodyRecord,
} from './body-editor.svelte';

interface Sent {
  readonly body: string;
  readonly base: string;
  readonly answer: (refusal: string | null) => void;
}

function harness(record: Partial<BodyRecord> = {}) {
  let channel: string | null = 'local:vault';
  const drafts = new DraftRegistry(() => channel);
  const sent: Sent[] = [];
  const send = vi.fn(
    (_id: string, body: string, base: string) =>
      new Promise<string | null>((answer) => sent.push({ body, base, answer })),
  );
  const rename = vi.fn<BodyEditorPorts['rename']>(async () => null);
  const toast = vi.fn();
  const ports: BodyEditorPorts = { drafts, send, rename, toast };
  const full: BodyRecord = {
    id: 'note:a',
    body: '# Plan\n\ntext',
    title: 'Plan',
    isPage: true,
    headingIsTitle: true,
    ...record,
  };
  const editor = (): BodyEditor => new BodyEditor(ports, full);
  /** Answers the oldest waiting save and lets the editor go on. */
  const answer = async (refusal: string | null = null): Promise<void> => {
    sent.shift()?.answer(refusal);
    await vi.advanceTimersByTimeAsync(0);
  };
  return {
    drafts,
    sent,
    send,
    rename,
    toast,
    editor,
    answer,
    record: full,
    setChannel: (next: string | null) => {
      channel = next;
    },
  };
}

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

describe('body editor', () => {
  it('saves once half a second after the last keystroke', async () => {
    const h = harness();
    const editor = h.editor();
    await editor.start('end');
    editor.input('# Plan\n\nt');
    await vi.advanceTimersByTimeAsync(300);
    editor.input('# Plan\n\nte');
    await vi.advanceTimersByTimeAsync(SAVE_DELAY_MS - 1);
    expect(h.send).not.toHaveBeenCalled();
    await vi.advanceTimersByTimeAsync(1);
    expect(h.sent.map((save) => save.body)).toEqual(['# Plan\n\nte']);
  });

  it('typing during a save sends a second save after the first', async () => {
    const h = harness();
    const editor = h.editor();
    await editor.start('end');
    editor.input('one');
    await vi.advanceTimersByTimeAsync(SAVE_DELAY_MS);
    editor.input('one two');
    await vi.advanceTimersByTimeAsync(SAVE_DELAY_MS);
    expect(h.sent.map((save) => save.body)).toEqual(['one']);
    await h.answer();
    expect(h.sent.map((save) => save.body)).toEqual(['one two']);
    await h.answer();
    expect(h.drafts.get('note:a')?.dirty).toBe(false);
  });

  it('commits with a forced save, leaves editing and forgets the clean draft', async () => {
    const h = harness();
    const editor = h.editor();
    await editor.start('end');
    editor.input('# Plan\n\nchanged');
    const done = editor.commit();
    await h.answer();
    await done;
    expect(editor.editing).toBe(false);
    expect(h.send).toHaveBeenCalledOnce();
    expect(h.drafts.list()).toEqual([]);
    expect(h.drafts.reloadSafe()).toBe(true);
  });

  it('keeps the text and the editor open when a save is refused, and "Try again" saves it', async () => {
    const h = harness();
    const editor = h.editor();
    await editor.start('end');
    editor.input('kept');
    const done = editor.commit();
    await h.answer('The vault is locked');
    await done;
    expect(editor.editing).toBe(true);
    expect(editor.error).toBe('The vault is locked');
    expect(h.drafts.reloadSafe()).toBe(false);
    const retried = editor.retry();
    await h.answer();
    expect(await retried).toBe(true);
    expect(editor.error).toBe('');
  });

  it('sends the hash of the text it last knew as stored as the base', async () => {
    const h = harness({ body: 'a' });
    const editor = h.editor();
    await editor.start('end');
    editor.input('ab');
    await vi.advanceTimersByTimeAsync(SAVE_DELAY_MS);
    await h.answer();
    editor.input('abc');
    await vi.advanceTimersByTimeAsync(SAVE_DELAY_MS);
    expect(h.send.mock.calls.map((call) => call[2])).toEqual([contentHash('a'), contentHash('ab')]);
  });

  it('stops an editor whose draft another editor took', async () => {
    const h = harness();
    const first = h.editor();
    const second = h.editor();
    await first.start('end');
    first.input('from first');
    await second.start('end');
    first.checkLease();
    expect(first.editing).toBe(false);
    expect(second.text).toBe('from first');
    expect(second.recovered).toBe(true);
    first.input('ignored');
    expect(h.drafts.get('note:a')?.body).toBe('from first');
    await vi.advanceTimersByTimeAsync(SAVE_DELAY_MS);
    expect(h.send).not.toHaveBeenCalled();
  });

  it('does not send a save once the storage channel changed', async () => {
    const h = harness();
    const editor = h.editor();
    await editor.start('end');
    editor.input('typed');
    h.setChannel('local:other');
    await editor.commit();
    expect(h.send).not.toHaveBeenCalled();
    expect(editor.editing).toBe(true);
  });

  it('shows a conflict when the stored body changes to a third text', async () => {
    const h = harness({ body: 'base' });
    const editor = h.editor();
    await editor.start('end');
    editor.input('mine');
    editor.update({ ...h.record, body: 'mine' });
    expect(editor.conflict).toBeNull();
    editor.update({ ...h.record, body: 'theirs' });
    expect(editor.conflict).toBe('theirs');
    editor.showBoth();
    expect(editor.text).toBe(`mine\n\n---\n\n${ELSEWHERE_MARK}\ntheirs`);
    expect(h.drafts.get('note:a')?.sent).toBe('theirs');
    await vi.advanceTimersByTimeAsync(SAVE_DELAY_MS);
    expect(h.sent.map((save) => save.body)).toEqual([editor.text]);
  });

  it('"Use theirs" replaces the typed text', async () => {
    const h = harness({ body: 'base' });
    const editor = h.editor();
    await editor.start('end');
    editor.input('mine');
    editor.update({ ...h.record, body: 'theirs' });
    editor.useTheirs();
    expect(editor.text).toBe('theirs');
    expect(h.drafts.get('note:a')?.dirty).toBe(false);
    await vi.advanceTimersByTimeAsync(SAVE_DELAY_MS);
    expect(h.send).not.toHaveBeenCalled();
  });

  it('renames the page from a changed first heading when editing ends', async () => {
    const h = harness();
    const editor = h.editor();
    await editor.start('end');
    editor.input('# Plan B\n\ntext');
    const done = editor.commit();
    await h.answer();
    await done;
    expect(h.rename).toHaveBeenCalledWith('note:a', 'Plan B');
    expect(editor.editing).toBe(false);
  });

  it('puts the heading back when the rename is refused, with the suggested title in the toast', async () => {
    const h = harness({ body: '  # Plan\n\ntext' });
    h.rename.mockResolvedValueOnce({
      message: 'A note called Plan B exists',
      hint: 'Plan B · Notes',
    });
    const editor = h.editor();
    await editor.start('end');
    editor.input('  # Plan B\n\ntext');
    const done = editor.commit();
    await h.answer();
    await h.answer();
    await done;
    expect(h.toast).toHaveBeenCalledWith('A note called Plan B exists · try ‘Plan B · Notes’');
    expect(h.send.mock.calls.map((call) => call[1])).toEqual([
      '  # Plan B\n\ntext',
      '  # Plan\n\ntext',
    ]);
    expect(editor.editing).toBe(false);
  });

  it('does not rename when only the text below the heading changed', async () => {
    const h = harness();
    const editor = h.editor();
    await editor.start('end');
    editor.input('# Plan\n\nmore text');
    const done = editor.commit();
    await h.answer();
    await done;
    expect(h.rename).not.toHaveBeenCalled();
  });

  it('commits 150 ms after the field loses focus unless it comes back', async () => {
    const h = harness();
    const editor = h.editor();
    await editor.start('end');
    editor.blurred();
    editor.focused();
    await vi.advanceTimersByTimeAsync(200);
    expect(editor.editing).toBe(true);
    editor.blurred();
    await vi.advanceTimersByTimeAsync(150);
    expect(editor.editing).toBe(false);
  });
});

describe('draft registry flush', () => {
  it('saves every unsaved draft an editor holds and reports a failure', async () => {
    const h = harness();
    const editor = h.editor();
    await editor.start('end');
    editor.input('unsaved');
    const ok = h.drafts.flush(async () => null);
    await expect(ok).resolves.toBeNull();
    expect(h.drafts.get('note:a')?.dirty).toBe(false);
    editor.input('again');
    await expect(h.drafts.flush(async () => 'Disk full')).resolves.toBe('Disk full');
    await expect(h.drafts.flush(async () => '')).resolves.toBe(
      'Sorn Voice could not save this note.',
    );
  });

  it('waits for a save in flight before flushing', async () => {
    const h = harness();
    const editor = h.editor();
    await editor.start('end');
    editor.input('one');
    await vi.advanceTimersByTimeAsync(SAVE_DELAY_MS);
    editor.input('one two');
    const flushSend = vi.fn(async () => null);
    const flushed = h.drafts.flush(flushSend);
    await vi.advanceTimersByTimeAsync(0);
    expect(flushSend).not.toHaveBeenCalled();
    await h.answer();
    await expect(flushed).resolves.toBeNull();
    expect(flushSend).toHaveBeenCalledWith('note:a', 'one two', expect.any(String));
  });

  it('keeps drafts apart by channel and refuses to discard a held draft', async () => {
    const h = harness();
    const editor = h.editor();
    await editor.start('end');
    editor.input('typed');
    const draft = h.drafts.get('note:a');
    expect(draft && h.drafts.discard(draft)).toBe(false);
    h.setChannel('local:other');
    expect(h.drafts.get('note:a')).toBeUndefined();
    expect(h.drafts.list()).toEqual([]);
  });
});
