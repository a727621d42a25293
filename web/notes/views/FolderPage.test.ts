// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor } from '@testing-library/svelte';
import { afterEach, describe, expect, it } from 'vitest';
import { recordById } from '../../records/index';
import { workspace } from '../../records/ops/testing/test-kit';
import { pageActions } from '../../runtime/index';
import { fakePorts } from '../testing/fake-ports.svelte';
import { folder, note } from '../testing/records';
import FolderPage from './FolderPage.svelte';

afterEach(() => cleanup());

const WORK = folder('work', 'Work', null);

function show(records = [WORK]) {
  const ports = fakePorts(workspace(records));
  const current = () => recordById(ports.model.state, 'folder:work');
  const view = render(FolderPage, { props: { folder: current() as never, ports } });
  return { ports, view };
}

function runAction(id: string): void {
  const action = pageActions.actions.find((candidate) => candidate.id === id);
  if (!action?.run) throw new Error(`no action ${id}`);
  action.run();
}

describe('folder page', () => {
  it('shows the header, subfolders before pages with previews, and the meta line', () => {
    show([
      WORK,
      folder('sub', 'Sub', 'folder:work'),
      note('a', 'Plan', 'folder:work', { updated: '2026-10-20T08:00:00' }),
    ]);
    expect(screen.getByRole('heading', { level: 1 }).textContent).toBe('Work');
    expect(screen.getByText('Folder · 1 note · 1 folder')).toBeTruthy();
    const links = screen.getAllByRole('link').map((link) => link.getAttribute('href'));
    expect(links).toEqual(['#/notes/f/sub', '#/notes/a']);
    expect(screen.getByText('today')).toBeTruthy();
  });

  it('says when the folder is empty', () => {
    show();
    expect(screen.getByText('Nothing in this folder yet.')).toBeTruthy();
  });

  it('creates a note from the create row, then offers the suggested title after a clash', async () => {
    const { ports } = show([WORK, note('plan', 'Plan', 'folder:notes-ideas')]);
    await fireEvent.click(screen.getByRole('button', { name: 'New note in Work' }));
    const field = screen.getByRole('textbox', { name: 'New note in Work' });
    await fireEvent.input(field, { target: { value: 'Plan' } });
    await fireEvent.keyDown(field, { key: 'Enter' });
    await screen.findByText('A note called Plan exists · ↵ creates ‘Plan · Work’');
    await fireEvent.keyDown(field, { key: 'Enter' });
    await waitFor(() => expect(screen.queryByRole('alert')).toBeNull());
    expect(ports.toasts).toContain('Created Plan · Work');
    expect(screen.getByText('Plan · Work')).toBeTruthy();
    expect((field as HTMLInputElement).value).toBe('');
  });

  it('adds a folder from the inline row and keeps the row with the refusal', async () => {
    show([WORK, folder('sub', 'Sub', 'folder:work')]);
    runAction('new-folder');
    const field = await screen.findByRole('textbox', { name: 'Folder name' });
    await fireEvent.input(field, { target: { value: 'sub' } });
    await fireEvent.keyDown(field, { key: 'Enter' });
    expect((await screen.findByRole('alert')).textContent).toBe('A folder called Sub exists here.');
    await fireEvent.input(field, { target: { value: 'Clients' } });
    await fireEvent.keyDown(field, { key: 'Enter' });
    await waitFor(() => expect(screen.queryByRole('textbox', { name: 'Folder name' })).toBeNull());
    expect(screen.getByText('Clients')).toBeTruthy();
  });

  it('disables the actions of a locked folder with its role message, shown as a toast', () => {
    const ports = fakePorts(workspace());
    render(FolderPage, {
      props: { folder: recordById(ports.model.state, 'folder:notes-inbox') as never, ports },
    });
    const rename = pageActions.actions.find((action) => action.id === 'rename');
    expect(rename?.disabled).toBe('Captures land here.');
    runAction('delete');
    expect(ports.toasts).toEqual(['Captures land here.']);
  });

  it('confirms deleting a folder with content, then leaves its page', async () => {
    const { ports } = show([WORK, note('a', 'A', 'folder:work')]);
    ports.hash = '#/notes/f/work';
    runAction('delete');
    await waitFor(() => expect(ports.went).toEqual([['#/notes', true]]));
    expect(ports.asked[0]).toMatchObject({
      title: 'Delete Work?',
      text: 'Its 1 note moves to Notes › Inbox.',
      text2: 'Nothing is deleted except the folder.',
      confirm: 'Delete folder',
      danger: true,
    });
    expect(recordById(ports.model.state, 'folder:work')).toBeUndefined();
  });

  it('keeps the folder when the confirmation is cancelled', async () => {
    const { ports } = show([WORK, note('a', 'A', 'folder:work')]);
    ports.answer = { ok: false };
    runAction('delete');
    await waitFor(() => expect(ports.asked).toHaveLength(1));
    expect(recordById(ports.model.state, 'folder:work')).toBeDefined();
    expect(ports.calls.map((call) => call.op)).not.toContain('folder.delete');
  });

  it('renames the folder from its title', async () => {
    const { ports } = show();
    await fireEvent.click(screen.getByRole('button', { name: 'Title: Work. Rename' }));
    const field = screen.getByRole('textbox', { name: 'Title' });
    await fireEvent.input(field, { target: { value: 'Jobs' } });
    await fireEvent.keyDown(field, { key: 'Enter' });
    await waitFor(() => expect(recordById(ports.model.state, 'folder:work')?.title).toBe('Jobs'));
  });
});
