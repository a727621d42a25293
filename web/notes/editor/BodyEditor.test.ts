// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from '@testing-library/svelte';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { DraftRegistry } from '../drafts/draft-registry.svelte';
import type { BodyEditorPorts } from './body-editor.svelte';
import BodyEditor from './BodyEditor.svelte';

beforeEach(() => vi.useFakeTimers());
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

function mount(body: string, options: { refuse?: string; hideLeadingHeading?: boolean } = {}) {
  const send = vi.fn(async () => options.refuse ?? null);
  const ports: BodyEditorPorts = {
    drafts: new DraftRegistry(() => 'local:vault'),
    send,
    rename: vi.fn(async () => null),
    toast: vi.fn(),
  };
  const view = render(BodyEditor, {
    props: {
      id: 'note:a',
      body,
      title: 'Plan',
      ports,
      env: { resolve: () => null, readOnly: false },
      hideLeadingHeading: options.hideLeadingHeading ?? false,
    },
  });
  return { send, ports, view };
}

const readView = () => screen.getByRole('textbox', { name: 'Body. Edit' });

describe('body editor view', () => {
  it('shows the placeholder for a blank body', () => {
    mount('  \n');
    expect(readView().textContent?.trim()).toBe('Write something…');
  });

  it('hides a leading heading that only repeats the title', () => {
    mount('# Plan\n\ntext', { hideLeadingHeading: true });
    expect(readView().querySelector('h1')).toBeNull();
    expect(readView().textContent).toContain('text');
  });

  it('shows markup of a body as text', () => {
    mount('<script>alert(1)</script>\n\n<img src=x onerror=alert(1)>');
    expect(readView().querySelector('script, img')).toBeNull();
    expect(readView().textContent).toContain('<img src=x onerror=alert(1)>');
  });

  it('starts editing on a click with the caret at the end, saves after a pause and ends on Escape', async () => {
    const { send } = mount('# Plan\n\ntext');
    await fireEvent.click(readView());
    const field = screen.getByRole('textbox', { name: 'Body' }) as HTMLTextAreaElement;
    expect(document.activeElement).toBe(field);
    expect(field.selectionStart).toBe(field.value.length);
    expect(
      screen
        .getByText(/markdown ·/)
        .textContent?.replace(/\s+/g, ' ')
        .trim(),
    ).toBe('markdown · @ # [[ link · esc done');
    await fireEvent.input(field, { target: { value: '# Plan\n\ntext more' } });
    await vi.advanceTimersByTimeAsync(500);
    expect(send).toHaveBeenCalledWith('note:a', '# Plan\n\ntext more', expect.any(String));
    await fireEvent.keyDown(field, { key: 'Escape' });
    await vi.advanceTimersByTimeAsync(0);
    expect(screen.queryByRole('textbox', { name: 'Body' })).toBeNull();
    expect(readView()).toBeTruthy();
  });

  it('ends editing on Ctrl+Enter', async () => {
    mount('text');
    await fireEvent.keyDown(readView(), { key: 'Enter' });
    const field = screen.getByRole('textbox', { name: 'Body' });
    await fireEvent.keyDown(field, { key: 'Enter', ctrlKey: true });
    await vi.advanceTimersByTimeAsync(0);
    expect(screen.queryByRole('textbox', { name: 'Body' })).toBeNull();
  });

  it('keeps the editor open with the error line when the save is refused', async () => {
    mount('text', { refuse: 'The vault is locked' });
    await fireEvent.click(readView());
    const field = screen.getByRole('textbox', { name: 'Body' });
    await fireEvent.input(field, { target: { value: 'text 2' } });
    await fireEvent.keyDown(field, { key: 'Escape' });
    await vi.advanceTimersByTimeAsync(0);
    expect(screen.getByRole('alert').textContent).toContain('Not saved. Your text is still here.');
    expect(screen.getByRole('alert').textContent).toContain('The vault is locked');
    expect(screen.getByRole('button', { name: 'Try again' })).toBeTruthy();
    expect(screen.getByRole('textbox', { name: 'Body' })).toBeTruthy();
  });

  it('flips a task box from the read view without starting to edit', async () => {
    const { send } = mount('- [X] done\n- [ ] open');
    await fireEvent.click(screen.getAllByRole('checkbox', { name: 'Toggle' })[0] as HTMLElement);
    await vi.advanceTimersByTimeAsync(0);
    expect(send).toHaveBeenCalledWith('note:a', '- [ ] done\n- [ ] open', expect.any(String));
    expect(screen.queryByRole('textbox', { name: 'Body' })).toBeNull();
  });

  it('shows the conflict line when the stored body changes under the editor', async () => {
    const { view } = mount('base');
    await fireEvent.click(readView());
    const field = screen.getByRole('textbox', { name: 'Body' });
    await fireEvent.input(field, { target: { value: 'mine' } });
    await view.rerender({ body: 'theirs' });
    expect(screen.getByRole('status').textContent?.replace(/\s+/g, ' ')).toContain(
      'Updated elsewhere · Show both · Use theirs',
    );
    await fireEvent.click(screen.getByRole('button', { name: 'Use theirs' }));
    expect((screen.getByRole('textbox', { name: 'Body' }) as HTMLTextAreaElement).value).toBe(
      'theirs',
    );
  });
});

describe('body editor suggestions', () => {
  it('lists entries for a trigger, moves with the arrows, picks with Enter and closes with Escape', async () => {
    const ports: BodyEditorPorts = {
      drafts: new DraftRegistry(() => 'local:vault'),
      send: vi.fn(async () => null),
      rename: vi.fn(async () => null),
      toast: vi.fn(),
    };
    const suggest = vi.fn(() => [
      { label: 'Ana Novak', detail: 'Person', insert: '@ana', score: 3 },
      { label: 'Andrej', detail: 'Person', insert: '@andrej', score: 3 },
    ]);
    render(BodyEditor, {
      props: {
        id: 'note:a',
        body: '',
        title: 'Plan',
        ports,
        suggest,
        env: { resolve: () => null, readOnly: false },
      },
    });
    await fireEvent.click(readView());
    const field = screen.getByRole('textbox', { name: 'Body' }) as HTMLTextAreaElement;
    field.value = 'hi @an';
    field.setSelectionRange(6, 6);
    await fireEvent.input(field);
    expect(suggest).toHaveBeenLastCalledWith({ kind: 'mention', start: 3, query: 'an' });
    expect(screen.getAllByRole('option').map((option) => option.textContent?.trim())).toEqual([
      'Ana Novak Person',
      'Andrej Person',
    ]);
    await fireEvent.keyDown(field, { key: 'ArrowDown' });
    expect(screen.getAllByRole('option')[1]?.getAttribute('aria-selected')).toBe('true');
    await fireEvent.keyDown(field, { key: 'Enter' });
    await vi.advanceTimersByTimeAsync(0);
    expect(field.value).toBe('hi @andrej ');
    expect(screen.queryByRole('listbox')).toBeNull();

    field.value = 'hi @andrej @a';
    field.setSelectionRange(13, 13);
    await fireEvent.input(field);
    expect(screen.getByRole('listbox')).toBeTruthy();
    await fireEvent.keyDown(field, { key: 'Escape' });
    expect(screen.queryByRole('listbox')).toBeNull();
    expect(screen.getByRole('textbox', { name: 'Body' })).toBe(field);
  });
});
