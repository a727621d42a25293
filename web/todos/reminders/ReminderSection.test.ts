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
      '',
      'Remove',
    ]);
    await items?.[1]?.run?.();
    expect(ports.dispatch).toHaveBeenLastCalledWith('reminder.snooze', {
      id: 'person:ana',
      key: 'k1',
      until: '2026-10-21T09:00:00',
    });
    await items?.[4]?.run?.();
    expect(ports.dispatch).toHaveBeenLastCalledWith('reminder.remove', {
      id: 'person:ana',
      key: 'k1',
    });
  });

  it('adds a reminder from the presets under a fresh key', async () => {
    const ports = shown();
    await fireEvent.click(screen.getByRole('button', { name: 'Add reminder' }));
    const [, items] = ports.openMenu.mock.calls[0] ?? [];
    expect(items?.map((item) => `${item.label} ${item.hint ?? ''}`)).toEqual([
      'Today 18:00 Tue 20. 10.',
      'Tomorrow 09:00 Wed 21. 10.',
      'Next Monday 09:00 Mon 26. 10.',
    ]);
    await items?.[2]?.run?.();
    const [op, args] = ports.dispatch.mock.calls.at(-1) ?? [];
    expect(op).toBe('reminder.add');
    expect(args).toMatchObject({ id: 'person:ana', entry: { at: '2026-10-26T09:00:00' } });
    expect(String(args?.key)).toHaveLength(26);
  });
});
