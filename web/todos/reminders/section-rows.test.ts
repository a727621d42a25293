import { describe, expect, it } from 'vitest';
import { person } from '../../records/testing/fixtures';
import { hasOpenReminder, reminderRows } from './section-rows';

const TODAY = '2026-10-20';

describe('reminderRows', () => {
  it('lists the unhandled entries soonest first, with what each row says', () => {
    const ana = person('ana', 'Ana Lee', {
      reminders: [
        { key: 'late', at: '2026-10-26T09:00:00' },
        { key: 'done', at: '2026-10-19T09:00:00', handled: '2026-10-19T09:05:00' },
        { key: 'none', offset: -15, label: 'No anchor' },
        {
          key: 'snoozed',
          at: '2026-10-19T08:00:00',
          snoozed: '2026-10-21T09:00:00',
          label: ' Call ',
        },
        { key: 'fired', at: '2026-10-20T08:00:00', fired: '2026-10-20T08:00:04' },
        { key: 'agent', at: '2026-10-20T18:00:00', accept: false },
      ],
    });
    expect(reminderRows(ana, TODAY)).toEqual([
      {
        key: 'fired',
        label: 'Reminder',
        when: 'Fired 08:00',
        fired: true,
        awaitsAcceptance: false,
      },
      {
        key: 'agent',
        label: 'Reminder',
        when: 'Today 18:00',
        fired: false,
        awaitsAcceptance: true,
      },
      {
        key: 'snoozed',
        label: 'Call',
        when: 'Tomorrow 09:00',
        fired: false,
        awaitsAcceptance: false,
      },
      {
        key: 'late',
        label: 'Reminder',
        when: 'Mon 26. 10. 09:00',
        fired: false,
        awaitsAcceptance: false,
      },
      { key: 'none', label: 'No anchor', when: '', fired: false, awaitsAcceptance: false },
    ]);
  });

  it.each([
    [[], false],
    [[{ key: 'k', at: '2026-10-20T08:00:00', handled: '2026-10-20T08:01:00' }], false],
    [[{ key: 'k', at: '2026-10-20T08:00:00' }], true],
  ])('shows the section for %j: %s', (reminders, expected) => {
    expect(hasOpenReminder(person('ana', 'Ana', { reminders }))).toBe(expected);
  });
});
