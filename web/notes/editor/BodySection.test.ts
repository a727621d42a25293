// @vitest-environment jsdom
import { cleanup, render, screen } from '@testing-library/svelte';
import { tick } from 'svelte';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { workspace } from '../../records/ops/testing/test-kit';
import { DraftRegistry } from '../drafts/draft-registry.svelte';
import { folder, note } from '../testing/records';
import { BodyFocusMarks } from './body-focus.svelte';
import BodySection from './BodySection.svelte';

afterEach(() => cleanup());

const CREATED = '2026-10-01T09:00:00';

function mount(title: string, body: string, marked: boolean) {
  const record = note('n', title, 'folder:ideas', { created: CREATED });
  const state = workspace([folder('ideas', 'Ideas', null), record], [['note:n', body]]);
  const focus = new BodyFocusMarks();
  if (marked) focus.mark(record.id);
  const ports = {
    drafts: new DraftRegistry(() => 'local:vault'),
    send: vi.fn(async () => null),
    rename: vi.fn(async () => null),
    toast: vi.fn(),
  };
  render(BodySection, {
    props: { record, workspaceState: state, ports, focus, now: '2026-10-01T09:00:03' },
  });
  return { focus, record };
}

const editing = () => screen.queryByRole('textbox', { name: 'Body' });

describe('body section', () => {
  it.each<[string, string, string, boolean, boolean]>([
    ['a marked new note starts editing', 'Plan', '# Plan\n', true, true],
    ['an unmarked note stays in the read view', 'Plan', '# Plan\n', false, false],
    [
      'a marked note still named Untitled leaves the start to its title',
      'Untitled',
      '',
      true,
      false,
    ],
  ])('%s', async (_, title, body, marked, edits) => {
    const { focus, record } = mount(title, body, marked);
    await tick();
    await vi.waitFor(() => expect(editing() !== null).toBe(edits));
    // The mark is used once, whatever was done with it.
    expect(focus.has(record.id)).toBe(false);
  });

  it('starts editing a shown note marked later, as a reopened draft asks', async () => {
    const { focus, record } = mount('Plan', '# Plan\n\ntext', false);
    await tick();
    expect(editing()).toBeNull();
    focus.mark(record.id);
    await vi.waitFor(() => expect(editing()).not.toBeNull());
    expect((editing() as HTMLTextAreaElement).selectionStart).toBe('# Plan\n\ntext'.length);
  });

  it.each<[string, boolean]>([
    ['# Plan\n', true],
    ['# Plan\n\nsoil', false],
  ])('marks the body %j empty: %s', (body, empty) => {
    mount('Plan', body, false);
    expect(document.querySelector('section.body-section')?.classList.contains('empty')).toBe(empty);
  });
});
