// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor } from '@testing-library/svelte';
import { afterEach, describe, expect, it } from 'vitest';
import { hasFacet, recordById, type StoredRecord } from '../../records/index';
import { workspace } from '../../records/ops/testing/test-kit';
import '../../calendar/ops/index';
import { ADD_REMINDER_ROW, menus, registry } from '../../runtime/index';
import { fakePorts } from '../testing/fake-ports.svelte';
import { note, page } from '../testing/records';
import ItemSheet from './ItemSheet.svelte';
import type { ItemSheetKind } from './item-sheet';

afterEach(() => {
  menus.close({ refocus: false });
  cleanup();
});

const ANA = page('person', 'ana', 'Ana Novak', 'folder:wiki-people', { handle: 'ana', tags: [] });
const TASK = { task: { status: 'todo', done: null } };

function show(
  kind: ItemSheetKind,
  id: string,
  records: StoredRecord[],
  bodies: Array<[string, string]> = [],
  extra: Record<string, string> = {},
) {
  const ports = Object.assign(fakePorts(workspace(records, bodies)), {
    sheets: [] as Array<[string, unknown]>,
    closed: 0,
    openSheet(kind: string, args: unknown) {
      ports.sheets.push([kind, args]);
    },
  });
  render(ItemSheet, {
    props: {
      args: { id, ...extra },
      kind,
      ports,
      close: () => {
        ports.closed += 1;
      },
    },
  });
  return ports;
}

describe('item sheet', () => {
  it.each([
    ['todo', 'This todo was deleted.'],
    ['event', 'This event is no longer in the calendar.'],
    ['item', 'This item was deleted.'],
  ] as const)('names a missing %s', (kind, text) => {
    show(kind, 'gone', []);
    screen.getByRole('heading', { name: 'Not found' });
    screen.getByText(text);
  });

  it('opens a plain note on its page instead', () => {
    const ports = show('item', 'note:plan', [note('plan', 'Plan', 'folder:notes-inbox')]);
    expect(ports.closed).toBe(1);
    expect(ports.went).toEqual([['#/notes/plan', false]]);
  });

  it('shows a todo with its note, links and the facets it can still gain', () => {
    show(
      'todo',
      'note:call',
      [
        ANA,
        note('call', 'Call Ana', 'folder:notes-inbox', {
          ...TASK,
          links: { people: ['person:ana'] },
        }),
      ],
      [['note:call', '# Call Ana\n\nAsk about the roof.']],
    );
    screen.getByRole('heading', { name: 'Call Ana' });
    screen.getByRole('button', { name: /^Mark done/ });
    const add = screen.getByRole('group', { name: 'Add' });
    expect([...add.querySelectorAll('button')].map((button) => button.textContent?.trim())).toEqual(
      ['+ Place/Project'],
    );
    screen.getByRole('button', { name: 'Unlink Ana Novak' });
    screen.getByRole('link', { name: 'Inbox ›' });
    screen.getByRole('button', { name: 'Remove note' });
  });

  it("renames an event through the event's own operation", async () => {
    const ports = show('event', 'note:meet', [
      note('meet', 'Planning', 'folder:notes-inbox', {
        time: {
          start: '2026-03-06T10:00:00',
          end: '2026-03-06T11:00:00',
          allDay: false,
          source: 'orbo',
          calendar: 'Personal',
        },
      }),
    ]);
    const title = screen.getByRole('textbox', { name: 'Title' });
    await fireEvent.change(title, { target: { value: 'Planning day' } });
    await waitFor(() =>
      expect(recordById(ports.model.state, 'note:meet')?.title).toBe('Planning day'),
    );
    expect(ports.calls.map((call) => call.op)).toEqual(['event.edit']);
  });

  it("lists an event's reminders by when they fire, relative ones counted from its start", () => {
    show('event', 'note:meet', [
      note('meet', 'Planning', 'folder:notes-inbox', {
        time: {
          start: '2026-10-21T10:00:00',
          end: '2026-10-21T11:00:00',
          allDay: false,
          source: 'orbo',
          calendar: 'Personal',
        },
        reminders: [
          { key: 'a', offset: -15 },
          { key: 'b', at: '2026-10-20T18:00:00' },
        ],
      }),
    ]);
    const rows = screen.getByRole('region', { name: 'Reminders' }).querySelectorAll('li');
    expect([...rows].map((row) => row.firstElementChild?.textContent?.trim())).toEqual([
      'Tomorrow 09:45',
      'Today 18:00',
    ]);
  });

  it("gives a plain item an hour from its add row and has the event's time part open its day", async () => {
    registry.sheet('event-time', () => import('../testing/SheetRowProbe.svelte'));
    const { body: _body, ...plain } = note('idea', 'Idea', 'folder:notes-inbox', {
      reminders: [{ key: 'a', at: '2026-10-22T09:00:00' }],
    });
    const ports = show('item', 'note:idea', [plain]);
    await fireEvent.click(screen.getByRole('button', { name: '+ Time' }));
    await screen.findByText('Row for note:idea, opening its day');
    expect(recordById(ports.model.state, 'note:idea')?.time).toMatchObject({
      start: '2026-10-20T11:00:00',
      end: '2026-10-20T12:00:00',
      calendar: 'Personal',
    });
  });

  it('unlinks a person with a toast', async () => {
    const ports = show('todo', 'note:call', [
      ANA,
      note('call', 'Call Ana', 'folder:notes-inbox', {
        ...TASK,
        links: { people: ['person:ana'] },
      }),
    ]);
    await fireEvent.click(screen.getByRole('button', { name: 'Unlink Ana Novak' }));
    await waitFor(() => expect(ports.toasts).toContain('Unlinked Ana Novak'));
    const links = recordById(ports.model.state, 'note:call')?.links as
      { people?: string[] } | undefined;
    expect(links?.people ?? []).toEqual([]);
  });

  it('asks before removing a note with text, and keeps it when declined', async () => {
    const records = [note('call', 'Call Ana', 'folder:notes-inbox', TASK)];
    const ports = show('todo', 'note:call', records, [['note:call', '# Call Ana\n\nRoof.']]);
    ports.answer = { ok: false };
    await fireEvent.click(screen.getByRole('button', { name: 'Remove note' }));
    await waitFor(() => expect(ports.asked).toHaveLength(1));
    expect(ports.asked[0]).toMatchObject({
      title: 'Remove the note from Call Ana?',
      text: 'Its text is deleted.',
      confirm: 'Remove',
      danger: true,
    });
    expect(hasFacet(recordById(ports.model.state, 'note:call'), 'body')).toBe(true);

    ports.answer = { ok: true, value: '' };
    await fireEvent.click(screen.getByRole('button', { name: 'Remove note' }));
    await waitFor(() =>
      expect(hasFacet(recordById(ports.model.state, 'note:call'), 'body')).toBe(false),
    );
    // The task remains, so the todo sheet stays.
    expect(ports.closed).toBe(0);
    expect(ports.sheets).toEqual([]);
  });

  it('removes a note with only its heading without asking', async () => {
    const records = [note('call', 'Call Ana', 'folder:notes-inbox', TASK)];
    const ports = show('todo', 'note:call', records, [['note:call', '# Call Ana\n\n']]);
    await fireEvent.click(screen.getByRole('button', { name: 'Remove note' }));
    await waitFor(() =>
      expect(hasFacet(recordById(ports.model.state, 'note:call'), 'body')).toBe(false),
    );
    expect(ports.asked).toEqual([]);
  });

  it('deletes the item from its Delete button and closes', async () => {
    const records = [note('call', 'Call Ana', 'folder:notes-inbox', TASK)];
    const ports = show('todo', 'note:call', records);
    await fireEvent.click(screen.getByRole('button', { name: 'Delete…' }));
    await waitFor(() => expect(recordById(ports.model.state, 'note:call')).toBeUndefined());
    expect(ports.closed).toBe(1);
  });

  it("shows a todo in the calendar on its day from the sheet's menu", async () => {
    const todo = note('call', 'Call Ana', 'folder:notes-inbox', {
      task: { status: 'todo', done: null, day: '2026-11-02' },
    });
    const ports = show('todo', 'note:call', [todo]);
    await fireEvent.click(screen.getByRole('button', { name: 'More' }));
    const items = menus.current?.items ?? [];
    expect(items.map((item) => item.label)).toEqual(['Show in calendar', 'Delete…']);
    await items[0]?.run?.();
    expect(ports.closed).toBe(1);
    expect(ports.went).toEqual([['#/calendar/day/2026-11-02', false]]);
  });

  it("ends the Reminders facet with the feature's Add reminder row, also when the item has none yet", async () => {
    registry.sheet(ADD_REMINDER_ROW, () => import('../testing/SheetRowProbe.svelte'));
    show('todo', 'note:call', [note('call', 'Call Ana', 'folder:notes-inbox', TASK)]);
    const facet = screen.getByRole('region', { name: 'Reminders' });
    expect(facet.querySelector('h3')?.textContent).toBe('Reminders 0');
    await waitFor(() => expect(facet.textContent).toContain('Row for note:call'));
  });
});
