// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from '@testing-library/svelte';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { workspace } from '../../records/ops/testing/test-kit';
import { fakePorts } from '../testing/fake-ports.svelte';
import { folder, note, page } from '../testing/records';
import NotesSection from './NotesSection.svelte';
import '../ops/index';

afterEach(() => cleanup());

const garden = page('place', 'garden', 'Garden', 'folder:wiki-places');
const gardenNotes = folder('n-garden', 'Garden', null, { bind: 'place:garden' });

function show(count: number) {
  const notes = Array.from({ length: count }, (_, index) =>
    note(`n${index}`, `Note ${index}`, 'folder:n-garden', {
      updated: `2026-10-${String(10 + index).padStart(2, '0')}T10:00:00`,
    }),
  );
  const ports = fakePorts(workspace([garden, gardenNotes, ...notes]));
  const focused: string[] = [];
  const context = { state: ports.model.state, today: '2026-10-20' };
  render(NotesSection, {
    props: { record: garden, context, ports, focus: (id: string) => void focused.push(id) },
  });
  return { ports, focused };
}

const titles = () => screen.queryAllByRole('listitem').map((item) => item.textContent?.trim());

describe('notes section of a place', () => {
  it('shows the five newest notes, then all of them, then five again', async () => {
    show(7);
    expect(screen.getByRole('link', { name: 'Notes › Garden' }).getAttribute('href')).toBe(
      '#/notes/f/n-garden',
    );
    expect(titles()).toHaveLength(5);
    expect(titles()[0]).toContain('Note 6');
    await fireEvent.click(screen.getByRole('button', { name: 'Show all 7' }));
    expect(titles()).toHaveLength(7);
    await fireEvent.click(screen.getByRole('button', { name: 'Show fewer' }));
    expect(titles()).toHaveLength(5);
  });

  it('offers no "Show all" for five notes or fewer', () => {
    show(5);
    expect(titles()).toHaveLength(5);
    expect(screen.queryByRole('button', { name: /Show all/ })).toBeNull();
  });

  it('creates a note in the bound folder, opens it and marks it to be written in', async () => {
    const { ports, focused } = show(0);
    await fireEvent.click(screen.getByRole('button', { name: 'New note in Garden' }));
    const field = screen.getByRole('textbox', { name: 'New note in Garden' });
    await fireEvent.input(field, { target: { value: 'Compost' } });
    await fireEvent.keyDown(field, { key: 'Enter', ctrlKey: true });
    await vi.waitFor(() => expect(focused).toHaveLength(1));
    expect(ports.calls.at(-1)).toMatchObject({
      op: 'page.create',
      args: { type: 'note', title: 'Compost', folder: 'folder:n-garden' },
    });
    expect(ports.went.at(-1)?.[0]).toBe('#/notes/compost');
  });
});
