// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, within } from '@testing-library/svelte';
import { afterEach, describe, expect, it } from 'vitest';
import { person } from '../../records/testing/fixtures';
import { fakePorts } from '../testing/ports';
import { NOW, todosWorkspace } from '../testing/workspace';
import ReminderSection from './ReminderSection.svelte';

afterEach(() => cleanup());

// Today is Tuesday 2026-10-20, 10:00.
const ana = person('ana', 'Ana Lee', {
  reminders: [
    { key: 'k2', at: '2026-10-21T09:00:00', label: 'Send the offer' },
    { key: 'k1', at: '2026-10-20T08:00:00', fired: '2026-10-20T08:00:02' },
    { key: 'k3', at: '2026-10-22T09:00:00', accept: false },
  ],
});

function shown() {
  const { ports } = fakePorts(todosWorkspace([ana]));
  render(ReminderSection, { props: { record: ana, context: {}, ports } });
  return ports;
}

describe('ReminderSection', () => {
  it('lists the reminders soonest first and handles one with Done', async () => {
    const ports = shown();
    const rows = screen.getAllByRole('listitem');
    expect(rows.map((row) => row.textContent?.replace(/\s+/g, ' ').trim())).toEqual([
      'Reminder Fired 08:00 Done',
      'Send the offer Tomorrow 09:00 Done',
      'Reminder An assistant set this reminder; it waits for you. Accept reminder Done',
    ]);
    expect(screen.getByRole('heading', { name: 'Reminders 3' })).toBeTruthy();
    await fireEvent.click(within(rows[1] as HTMLElement).getByRole('button', { name: 'Done' }));
    expect(ports.dispatch).toHaveBeenCalledWith('reminder.handle', {
      id: 'person:ana',
      key: 'k2',
      at: NOW,
    });
    await fireEvent.click(screen.getByRole('button', { name: 'Accept reminder' }));
    expect(ports.dispatch).toHaveBeenLastCalledWith('reminder.accept', { id: 'person:ana' });
  });

  it('snoozes and removes from the row menu', async () => {
    const ports = shown();
    await fireEvent.click(
      screen.getAllByRole('button', { name: 'More for this reminder' })[0] as HTMLElement,
    );
    const [, items, options] = ports.openMenu.mock.calls[0] ?? [];
    expect(options).toEqual({ label: 'Reminder' });
    expect(items?.map((item) => item.label)).toEqual([
      'Snooze…',
      'Tomorrow 09:00',
      'Next week',
      'Pick…',
      '',
      'Remove',
    ]);
    await items?.[1]?.run?.();
    expect(ports.dispatch).toHaveBeenLastCalledWith('reminder.snooze', {
      id: 'person:ana',
      key: 'k1',
      until: '2026-10-21T09:00:00',
    });
    await items?.[5]?.run?.();
    expect(ports.dispatch).toHaveBeenLastCalledWith('reminder.remove', {
      id: 'person:ana',
      key: 'k1',
    });
  });

  it('snoozes to a picked day and opens the add-reminder popover under its button', async () => {
    const { ports } = fakePorts(todosWorkspace([ana]));
    const picked: ((day: string | null) => void)[] = [];
    const added: HTMLElement[] = [];
    render(ReminderSection, {
      props: {
        record: ana,
        context: {},
        ports,
        pickDay: (_anchor: HTMLElement, onpick: (day: string | null) => void) =>
          void picked.push(onpick),
        addReminder: (anchor: HTMLElement) => void added.push(anchor),
      },
    });
    await fireEvent.click(
      screen.getAllByRole('button', { name: 'More for this reminder' })[1] as HTMLElement,
    );
    const [, items] = ports.openMenu.mock.calls[0] ?? [];
    const pick = items?.find((item) => item.label === 'Pick…');
    await pick?.run?.();
    // Today's 09:00 has passed at 10:00, so today snoozes to tomorrow 09:00.
    picked[0]?.('2026-10-20');
    expect(ports.dispatch).toHaveBeenLastCalledWith('reminder.snooze', {
      id: 'person:ana',
      key: 'k2',
      until: '2026-10-21T09:00:00',
    });
    picked[0]?.(null);
    expect(ports.dispatch).toHaveBeenCalledTimes(1);
    const button = screen.getByRole('button', { name: 'Add reminder' });
    await fireEvent.click(button);
    expect(added).toEqual([button]);
  });
});
