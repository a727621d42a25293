// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor, within } from '@testing-library/svelte';
import { afterEach, describe, expect, it } from 'vitest';
import { recordById } from '../../records/index';
import { workspace } from '../../records/ops/testing/test-kit';
import { pageActions } from '../../runtime/index';
import { fakePorts } from '../testing/fake-ports.svelte';
import { note, page } from '../testing/records';
import NotesPage from './NotesPage.svelte';

afterEach(() => cleanup());

function show(
  params: Record<string, string>,
  records = [note('plan', 'Plan', 'folder:notes-ideas')],
) {
  const ports = fakePorts(workspace(records, [['note:plan', '# Plan\n\nSoil first.']]));
  render(NotesPage, { props: { params, query: new URLSearchParams(), ports } });
  return ports;
}

describe('notes page', () => {
  it('offers to start the note of a day that has none, then opens it', async () => {
    const ports = show({ slug: '2026-03-05' });
    expect(screen.getByRole('heading', { level: 1 }).textContent).toBe('Thu 5. 3.');
    screen.getByText('No daily note for this day yet.');
    await fireEvent.click(screen.getByRole('button', { name: 'Start the note' }));
    await waitFor(() => expect(ports.went).toEqual([['#/notes/2026-03-05', true]]));
    expect(recordById(ports.model.state, 'note:2026-03-05')?.title).toBe('Thu 5 Mar');
    expect(ports.toasts).toEqual([]);
  });

  it.each([[{ slug: 'nothing-here' }], [{ folder: 'wiki-topics' }], [{ folder: 'gone' }]])(
    'shows the not-found view for %o',
    (params) => {
      show(params);
      screen.getByRole('heading', { name: 'Not found' });
      screen.getByText('This page does not exist, or it moved.');
      screen.getByRole('button', { name: /Search…/ });
    },
  );

  it('remembers an opened note once as the last note and counts it as opened', async () => {
    const ports = show({ slug: 'plan' });
    // A change to the state re-renders the page; the note is still the same one opened.
    expect(
      await ports.dispatch('body.set', { id: 'note:plan', body: '# Plan\n\nWater.' }),
    ).not.toBeNull();
    expect(ports.prefs).toEqual({ lastNote: 'plan' });
    expect(ports.opens).toEqual(['note:plan']);
  });

  it('opens a note by its slug as an object page with its meta line', () => {
    show({ slug: 'plan' });
    expect(screen.getByRole('heading', { level: 1 }).textContent).toBe('Plan');
    screen.getByRole('button', { name: 'Folder Ideas. Move to…' });
    screen.getByText('Note');
  });

  it('locks the title of a daily note with its reason', async () => {
    show({ slug: '2026-10-20' }, [
      note('2026-10-20', 'Tue 20 Oct', 'folder:notes-daily', {
        slug: '2026-10-20',
        body: { date: '2026-10-20' },
      }),
    ]);
    const heading = screen.getByRole('heading', { level: 1 });
    const title = within(heading).getByText('Tue 20 Oct');
    expect(title.getAttribute('title')).toBe('Daily notes are named by their date.');
    // Nothing in the heading starts a rename.
    expect(within(heading).queryByRole('button')).toBeNull();
    await fireEvent.click(title);
    expect(screen.queryByRole('textbox', { name: 'Title' })).toBeNull();
  });

  it.each([
    ['Enter renames', 'Enter', 'Plan B', 'Plan B'],
    ['Escape cancels', 'Escape', 'Plan B', 'Plan'],
  ])('%s and gives the focus back to the title', async (_, key, typed, shown) => {
    const ports = show({ slug: 'plan' });
    await fireEvent.click(screen.getByRole('button', { name: 'Title: Plan. Rename' }));
    const field = screen.getByRole('textbox', { name: 'Title' });
    await fireEvent.input(field, { target: { value: typed } });
    await fireEvent.keyDown(field, { key });
    const title = await screen.findByRole('button', { name: `Title: ${shown}. Rename` });
    await waitFor(() => expect(document.activeElement).toBe(title));
    expect(recordById(ports.model.state, 'note:plan')?.title).toBe(shown);
  });

  it('archives and restores a note from its actions', async () => {
    const ports = show({ slug: 'plan' });
    pageActions.actions.find((action) => action.id === 'archive')?.run?.();
    await waitFor(() => expect(recordById(ports.model.state, 'note:plan')?.archived).toBeTruthy());
    await fireEvent.click(await screen.findByRole('button', { name: 'Restore' }));
    await waitFor(() => expect(recordById(ports.model.state, 'note:plan')?.archived).toBeNull());
    expect(ports.toasts).toEqual(['Archived Plan', 'Restored Plan']);
  });

  it('shows and edits a project property, showing a refusal under the row', async () => {
    const ports = fakePorts(
      workspace([
        page('project', 'g', 'Garden', 'folder:wiki-projects', { tag: 'garden', status: 'Active' }),
      ]),
    );
    const { default: ObjectPage } = await import('./ObjectPage.svelte');
    render(ObjectPage, {
      props: { record: recordById(ports.model.state, 'project:g') as never, ports },
    });
    await fireEvent.click(screen.getByRole('button', { name: 'Hourly rate: empty' }));
    const field = screen.getByRole('textbox', { name: 'Hourly rate' });
    await fireEvent.input(field, { target: { value: 'lots' } });
    await fireEvent.keyDown(field, { key: 'Enter' });
    expect((await screen.findByRole('alert')).textContent).toBe('Enter an amount like 1.234,56');
    expect(recordById(ports.model.state, 'project:g')?.rate).toBeUndefined();
  });

  it('edits a day and a single relation through their pickers', async () => {
    const ports = fakePorts(
      workspace([
        page('place', 'h', 'Home', 'folder:wiki-places', {
          tag: 'home',
          kind: 'Home',
          liveSince: '2026-03-01',
          listingUrl: 'https://example.org/home',
        }),
        page('person', 'ana', 'Ana', 'folder:wiki-people', { handle: 'ana', tags: [] }),
        page('org', 'acme', 'Acme', 'folder:wiki-people-organizations', { handle: 'acme' }),
      ]),
    );
    const { default: ObjectPage } = await import('./ObjectPage.svelte');
    const place = render(ObjectPage, {
      props: { record: recordById(ports.model.state, 'place:h') as never, ports },
    });
    await fireEvent.click(screen.getByRole('button', { name: /^Live since: / }));
    const day = ports.picked.at(-1);
    expect(day).toMatchObject({ kind: 'date', value: '2026-03-01', near: '2026-03-01' });
    if (day?.kind !== 'date') throw new Error('a day picker');
    day.onpick('2026-04-02');
    await waitFor(() =>
      expect(recordById(ports.model.state, 'place:h')?.liveSince).toBe('2026-04-02'),
    );
    screen.getByRole('button', { name: 'Copy Listing URL' });
    expect(screen.getByRole('link', { name: 'Open Listing URL' }).getAttribute('target')).toBe(
      '_blank',
    );
    place.unmount();

    render(ObjectPage, {
      props: { record: recordById(ports.model.state, 'person:ana') as never, ports },
    });
    await fireEvent.click(screen.getByRole('button', { name: 'Link Organization…' }));
    await fireEvent.click(screen.getByRole('button', { name: 'Organization: empty' }));
    const relation = ports.picked.at(-1);
    expect(relation).toMatchObject({ kind: 'relation', to: ['org'] });
    relation?.onpick('org:acme');
    await waitFor(() => expect(recordById(ports.model.state, 'person:ana')?.org).toBe('org:acme'));
  });
});
