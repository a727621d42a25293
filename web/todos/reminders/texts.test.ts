import { describe, expect, it } from 'vitest';
import type { ReminderEntry, StoredRecord } from '../../records/index';
import { person, todo } from '../../records/testing/fixtures';
import { isLockScreenSafe, notificationText, reminderLabel, upcomingText } from './texts';

const planned = todo('t', 'Call #home Alex   about #garden plans', {
  time: { start: '2026-10-21T10:00:00', end: '2026-10-21T10:30:00', allDay: false, source: 'orbo' },
});
const entry = (fields: Omit<ReminderEntry, 'key'>): ReminderEntry => ({ key: 'r1', ...fields });

describe('notificationText', () => {
  it.each<[string, StoredRecord, ReminderEntry, boolean, string]>([
    [
      'lock-screen safe shows only the time',
      planned,
      entry({ offset: -15 }),
      true,
      'Reminder · 09:45',
    ],
    [
      'lock-screen safe with a snooze shows the snooze',
      planned,
      entry({ offset: -15, snoozed: '2026-10-21T11:05:00' }),
      true,
      'Reminder · 11:05',
    ],
    [
      'lock-screen safe without a moment',
      todo('x', 'Secret'),
      entry({ offset: -15 }),
      true,
      'Reminder',
    ],
    [
      'otherwise the title without tags',
      planned,
      entry({ offset: -15 }),
      false,
      'Call Alex about plans',
    ],
    [
      'the label before the title',
      planned,
      entry({ offset: -15, label: ' Bring #books ' }),
      false,
      'Bring',
    ],
    ['a title of tags only', todo('x', '#home #garden'), entry({ offset: 0 }), false, 'Reminder'],
  ])('%s', (_, record, given, lockScreenSafe, expected) => {
    expect(notificationText(record, given, { lockScreenSafe })).toBe(expected);
  });
});

describe('reminderLabel', () => {
  it.each<[StoredRecord, ReminderEntry, string]>([
    [planned, entry({ label: 'Ring back' }), 'Ring back'],
    [planned, entry({ label: '   ' }), 'Call #home Alex   about #garden plans'],
    [person('ana', 'Ana Lee'), entry({}), 'Ana Lee'],
    [{ ...person('ana', ''), title: null }, entry({}), 'Reminder'],
  ])('%#', (record, given, expected) => {
    expect(reminderLabel(record, given)).toBe(expected);
  });
});

describe('upcomingText', () => {
  it.each([
    ['2026-10-20T18:00:00', 'Today 18:00'],
    ['2026-10-21T09:00:00', 'Tomorrow 09:00'],
    ['2026-10-26T09:00:00', 'Mon 26. 10. 09:00'],
  ])('%s', (moment, expected) => {
    expect(upcomingText(moment, '2026-10-20')).toBe(expected);
  });
});

describe('isLockScreenSafe', () => {
  it.each<[string, StoredRecord | undefined, boolean]>([
    ['no settings record', undefined, true],
    ['no reminders group', { ...person('s', 'S'), type: 'settings' }, true],
    [
      'turned off',
      { ...person('s', 'S'), type: 'settings', reminders: { lockScreenSafe: false } },
      false,
    ],
    [
      'turned on',
      { ...person('s', 'S'), type: 'settings', reminders: { lockScreenSafe: true } },
      true,
    ],
  ])('%s', (_, settings, expected) => {
    expect(isLockScreenSafe(settings)).toBe(expected);
  });
});
