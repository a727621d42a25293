// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, within } from '@testing-library/svelte';
import { flushSync, tick } from 'svelte';
import { afterEach, describe, expect, it } from 'vitest';
import { CommentDrafts } from './comment-drafts.svelte';
import CommentForm from './CommentForm.svelte';
import InlineEditor from './InlineEditor.svelte';
import NotesEditorHarness from './testing/NotesEditorHarness.svelte';

afterEach(() => cleanup());

const noFlush = () => () => undefined;

function form(save: (ms: number, text: string) => Promise<void>, now = 7_900) {
  const drafts = new CommentDrafts(noFlush);
  render(CommentForm, {
    props: { drafts, draftKey: 'item:x:new-comment', href: '#/notes/memo', now, save },
  });
  flushSync();
  return { drafts, field: screen.getByRole('textbox', { name: 'Comment text' }) };
}

describe('the new-comment form', () => {
  it('fixes the moment when the field takes the focus and saves the text there on Enter', async () => {
    const saved: [number, string][] = [];
    const { drafts, field } = form(async (ms, text) => void saved.push([ms, text]));
    await fireEvent.focus(field);
    expect(screen.getByText('Comment at 0:07')).toBeTruthy();
    await fireEvent.input(field, { target: { value: 'the harbour' } });
    expect(screen.getByRole('button', { name: 'Add' })).toBeTruthy();
    await fireEvent.keyDown(field, { key: 'Enter' });
    await tick();
    expect(saved).toEqual([[7_900, 'the harbour']]);
    expect(drafts.all).toEqual([]);
  });

  it('keeps the text and shows the reason when the save fails', async () => {
    const { drafts, field } = form(() =>
      Promise.reject(new Error('Comment could not be saved. Your text is kept.')),
    );
    await fireEvent.focus(field);
    await fireEvent.input(field, { target: { value: 'kept' } });
    await fireEvent.keyDown(field, { key: 'Enter' });
    await tick();
    await tick();
    expect(screen.getByRole('alert').textContent).toContain(
      'Comment could not be saved. Your text is kept.',
    );
    expect(screen.getByRole('button', { name: 'Try again' })).toBeTruthy();
    expect(drafts.all.map((draft) => draft.text)).toEqual(['kept']);
  });

  it('drops the draft on Escape without saving', async () => {
    let saves = 0;
    const { drafts, field } = form(async () => void (saves += 1));
    await fireEvent.focus(field);
    await fireEvent.input(field, { target: { value: 'never mind' } });
    await fireEvent.keyDown(field, { key: 'Escape' });
    expect([saves, drafts.all.length]).toEqual([0, 0]);
  });
  it('leaves a draft that fails to save after the page went away to the workspace, then takes it back', async () => {
    const { drafts, field } = form(() =>
      Promise.reject(new Error('This recording is no longer available. Your comment is kept.')),
    );
    await fireEvent.focus(field);
    await fireEvent.input(field, { target: { value: 'kept after leaving' } });
    cleanup();
    await tick();
    const [left] = drafts.all;
    expect([left?.text, left?.attached, left?.error]).toEqual([
      'kept after leaving',
      false,
      'This recording is no longer available. Your comment is kept.',
    ]);
    render(CommentForm, {
      props: {
        drafts,
        draftKey: 'item:x:new-comment',
        href: '#/notes/memo',
        now: 0,
        save: () => Promise.resolve(),
      },
    });
    flushSync();
    expect(left?.attached).toBe(true);
    expect(screen.getByRole('textbox', { name: 'Comment text' })).toHaveProperty(
      'value',
      'kept after leaving',
    );
  });
});

describe('the inline editor', () => {
  function editor(commit: (text: string) => Promise<void>, multiline = false) {
    const drafts = new CommentDrafts(noFlush);
    render(InlineEditor, {
      props: {
        drafts,
        draftKey: 'item:x:typed:0',
        href: '#/notes/memo',
        label: 'Comment at 0:07',
        text: 'old text',
        commit,
        multiline,
      },
    });
    flushSync();
    return drafts;
  }

  it.each([
    [false, { key: 'Enter' }],
    [true, { key: 'Enter', ctrlKey: true }],
  ])('opens on Enter and saves (multi-line: %s) with %j', async (multiline, press) => {
    const saved: string[] = [];
    const drafts = editor(async (text) => void saved.push(text), multiline);
    const reading = screen.getByRole('button', { name: 'Comment at 0:07: old text' });
    await fireEvent.keyDown(reading, { key: 'Enter' });
    const field = screen.getByRole('textbox', { name: 'Comment at 0:07' });
    await fireEvent.input(field, { target: { value: 'new text' } });
    if (multiline) {
      await fireEvent.keyDown(field, { key: 'Enter' });
      expect(saved).toEqual([]);
    }
    await fireEvent.keyDown(field, press);
    await tick();
    expect(saved).toEqual(['new text']);
    expect(drafts.all).toEqual([]);
  });

  it('saves the open draft when it goes away', async () => {
    const saved: string[] = [];
    const drafts = editor(async (text) => void saved.push(text));
    await fireEvent.click(screen.getByRole('button', { name: 'Comment at 0:07: old text' }));
    await fireEvent.input(screen.getByRole('textbox', { name: 'Comment at 0:07' }), {
      target: { value: 'unsaved' },
    });
    cleanup();
    await tick();
    expect(saved).toEqual(['unsaved']);
    expect(drafts.all).toEqual([]);
  });
});

describe('the free-form notes editor', () => {
  const NOTES =
    'Call **Ana** about the [harbour plan](https://example.com/plan).\n\n- bring the map';

  function notes(commit: (text: string) => Promise<void> = () => Promise.resolve()) {
    const drafts = new CommentDrafts(noFlush);
    render(NotesEditorHarness, { props: { drafts, text: NOTES, commit } });
    flushSync();
    const edit = screen.getByRole('button', { name: 'Edit Recording comments' });
    return { drafts, edit, reading: edit.previousElementSibling as HTMLElement };
  }

  it('puts no link inside a button: the rendered text is plain content with an Edit button beside it', async () => {
    const { edit, reading } = notes();
    expect(reading.closest('button, [role="button"]')).toBeNull();
    expect(within(reading).getByRole('link', { name: 'harbour plan' })).toBeTruthy();
    await fireEvent.click(edit);
    expect(screen.getByRole('textbox', { name: 'Recording comments' })).toBeTruthy();
  });

  it('reads as rendered markdown and edits the markdown source', async () => {
    const { reading } = notes();
    expect(reading.querySelector('strong')?.textContent).toBe('Ana');
    expect(reading.querySelector('li')?.textContent?.trim()).toBe('bring the map');
    expect(reading.textContent).not.toContain('**');
    await fireEvent.click(reading.querySelector('strong')!);
    const field = screen.getByRole('textbox', { name: 'Recording comments' });
    expect((field as HTMLTextAreaElement).value).toBe(NOTES);
  });

  it.each([
    ['a click', (link: HTMLElement) => fireEvent.click(link)],
    ['Enter', (link: HTMLElement) => fireEvent.keyDown(link, { key: 'Enter' })],
  ])('leaves %s on a link in the notes to the link', async (_, press) => {
    const { drafts, reading } = notes();
    const link = screen.getByRole('link', { name: 'harbour plan' });
    expect(reading.contains(link)).toBe(true);
    await press(link);
    expect([drafts.all.length, screen.queryByRole('textbox')]).toEqual([0, null]);
  });
});
