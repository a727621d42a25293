// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor } from '@testing-library/svelte';
import { afterEach, describe, expect, it } from 'vitest';
import {
  baselineRecords,
  buildState,
  type ActivityEntry,
  type StoredRecord,
  type WorkspaceState,
} from '../../records/index';
import { folder, note, org, person, project, todo } from '../../records/testing/fixtures';
import ActivitySection from './ActivitySection.svelte';
import BacklinksSection from './BacklinksSection.svelte';

afterEach(() => cleanup());

const TODAY = '2026-11-05';
const garden = project('garden', 'Garden');

function notes(count: number): [StoredRecord[], [string, string][]] {
  const records: StoredRecord[] = [];
  const bodies: [string, string][] = [];
  for (let i = 1; i <= count; i++) {
    const id = `n${i}`;
    records.push(
      note(id, `Note ${i}`, {
        slug: id,
        body: { folder: 'folder:notes-inbox', date: `2026-10-${String(i).padStart(2, '0')}` },
      }),
    );
    bodies.push([`item:${id}`, `Weeding the #garden today, and #garden again`]);
  }
  return [records, bodies];
}

describe('BacklinksSection', () => {
  it('says how to mention a record without backlinks', () => {
    render(BacklinksSection, {
      workspace: buildState([person('ana', 'Ana')]),
      id: 'person:ana',
      today: TODAY,
    });
    expect(screen.getByRole('heading', { name: 'Backlinks 0' })).toBeTruthy();
    expect(screen.getByText('No backlinks yet. Mention it with @ana.')).toBeTruthy();
  });

  it('shows five entries with snippets, then the rest on request', async () => {
    const [records, bodies] = notes(7);
    render(BacklinksSection, {
      workspace: buildState([...baselineRecords(), garden, ...records], bodies),
      id: 'project:garden',
      today: TODAY,
    });
    expect(screen.getByRole('heading', { name: 'Backlinks 7' })).toBeTruthy();
    let links = screen.getAllByRole('link');
    expect(links).toHaveLength(5);
    expect(links[0]?.getAttribute('href')).toBe('#/notes/n7');
    expect(links[0]?.textContent?.replace(/\s+/g, ' ').trim()).toBe(
      'Note 7 7. 10. Weeding the #garden today, and #garden again +1 more',
    );
    expect(links[0]?.querySelector('strong')?.textContent).toBe('#garden');
    expect(screen.queryByRole('radiogroup')).toBeNull();
    await fireEvent.click(screen.getByRole('button', { name: 'Show 2 more' }));
    links = screen.getAllByRole('link');
    expect(links).toHaveLength(7);
    await fireEvent.click(screen.getByRole('button', { name: 'Show fewer' }));
    expect(screen.getAllByRole('link')).toHaveLength(5);
  });

  it('filters by group, labels groups under All and lists links from related records', async () => {
    const acme = org('acme', 'Acme');
    const partner = org('partner', 'Partner', { related: 'org:acme' });
    const state: WorkspaceState = buildState(
      [
        ...baselineRecords(),
        acme,
        partner,
        note('n1', 'Meeting', { slug: 'meeting' }),
        todo('t1', 'Call @acme'),
      ],
      [['item:n1', 'Met @acme']],
    );
    render(BacklinksSection, { workspace: state, id: 'org:acme', today: TODAY });
    const filters = screen.getByRole('radiogroup', { name: 'Filter backlinks' });
    expect([...filters.querySelectorAll('[role=radio]')].map((radio) => radio.textContent)).toEqual(
      ['All 3', 'Notes 1', 'Todos 1'],
    );
    expect(screen.getByText('Notes')).toBeTruthy();
    expect(screen.getByText('Todos')).toBeTruthy();
    expect(screen.getByRole('heading', { name: 'Linked from' })).toBeTruthy();
    expect(screen.getByText('Organization · related')).toBeTruthy();

    await fireEvent.click(screen.getByRole('radio', { name: 'Todos 1' }));
    expect(screen.getByRole('radio', { name: 'Todos 1' }).getAttribute('aria-checked')).toBe(
      'true',
    );
    expect(screen.getAllByRole('link').map((link) => link.getAttribute('href'))).toEqual([
      '#/todos/t1',
    ]);
    expect(screen.queryByRole('heading', { name: 'Linked from' })).toBeNull();
  });

  it('leaves out the notes of the folder bound to the record', () => {
    const bound = folder('garden-notes', { bind: 'project:garden' });
    const own = note('own', 'Own', { body: { folder: 'folder:garden-notes' } });
    render(BacklinksSection, {
      workspace: buildState([...baselineRecords(), garden, bound, own], [['item:own', '#garden']]),
      id: 'project:garden',
      today: TODAY,
    });
    expect(screen.getByText('No backlinks yet. Mention it with #garden.')).toBeTruthy();
  });
});

describe('ActivitySection', () => {
  const entries: Record<string, ActivityEntry[]> = {
    'item:n1': [
      {
        verb: 'edited',
        subject: 'item:n1',
        text: 'Changed title',
        tx: 'tx-2',
        at: '2026-11-05T14:05:00',
        actor: 'tamsel@desk',
      },
    ],
    'note:old': [
      {
        verb: 'created',
        subject: 'note:old',
        text: 'Created Meeting',
        tx: 'tx-1',
        at: '2026-11-01T09:00:00',
        actor: 'rule',
      },
    ],
  };
  const load = (subject: string) => Promise.resolve(entries[subject] ?? []);

  it('is one button that expands the merged entries of the record and its further ids', async () => {
    const state = buildState([note('n1', 'Meeting', { ids: ['note:old'] })]);
    render(ActivitySection, { workspace: state, id: 'item:n1', today: TODAY, load });
    const button = await screen.findByRole('button', {
      name: 'Activity · 2 · last by you today 14:05',
    });
    expect(button.getAttribute('aria-expanded')).toBe('false');
    expect(screen.queryByRole('list')).toBeNull();
    await fireEvent.click(button);
    const items = screen
      .getAllByRole('listitem')
      .map((item) => item.textContent?.replace(/\s+/g, ' ').trim());
    expect(items).toEqual(['TS you changed title today 14:05', 'rule created Meeting Sun 09:00']);
  });

  it('shows nothing for a record without activity, and reloads when the state changes', async () => {
    let answer: ActivityEntry[] = [];
    const state = buildState([note('n2', 'Quiet')]);
    const view = render(ActivitySection, {
      workspace: state,
      id: 'item:n2',
      today: TODAY,
      load: () => Promise.resolve(answer),
    });
    await Promise.resolve();
    expect(screen.queryByRole('button')).toBeNull();
    answer = [
      {
        verb: 'edited',
        subject: 'item:n2',
        text: 'Changed',
        tx: 'tx-3',
        at: '2026-11-04T08:00:00',
        actor: 'agent/scribe',
      },
    ];
    await view.rerender({ workspace: buildState([note('n2', 'Quiet again')]) });
    await waitFor(() =>
      expect(
        screen.getByRole('button', { name: 'Activity · 1 · last by scribe yesterday 08:00' }),
      ).toBeTruthy(),
    );
  });
});
