import { describe, expect, it } from 'vitest';
import { reminderChoiceRows, reminderMomentText, withReminderChoice } from './reminder-group';
import type { WhenValue } from './when-value';

const today = '2026-12-14';
const now = '2026-12-14T10:00:00';

describe('the reminder group', () => {
  it.each<[WhenValue, string]>([
    [{}, 'None'],
    [{ day: '2026-12-15', time: '10:00', reminder: { offset: -15 } }, 'Tue 15. 12. 09:45'],
    [{ day: '2026-12-15', reminder: { offset: 0 } }, 'Tue 15. 12. 09:00'],
    [{ reminder: { offset: -15 } }, 'Needs a day'],
    [{ reminder: { at: '2026-12-16T18:00:00' } }, 'Wed 16. 12. 18:00'],
  ])('shows the moment of %j as %s', (value, text) => {
    expect(reminderMomentText(value, today)).toBe(text);
  });

  it('disables the relative choices without a day and checks the current one', () => {
    const rows = reminderChoiceRows({ reminder: { at: '2026-12-16T18:00:00' } });
    expect(rows.filter((row) => row.disabled).map((row) => row.option.key)).toEqual([
      'start',
      '15m',
      '1h',
      'evening',
    ]);
    expect(rows.filter((row) => row.checked).map((row) => row.option.key)).toEqual(['custom']);
    const planned = reminderChoiceRows({ day: today, reminder: { offset: -60 } });
    expect(planned.some((row) => row.disabled)).toBe(false);
    expect(planned.filter((row) => row.checked).map((row) => row.option.key)).toEqual(['1h']);
  });

  it.each<[WhenValue, string, WhenValue | null]>([
    [{ day: '2026-12-20' }, '15m', { day: '2026-12-20', reminder: { offset: -15 } }],
    [
      { day: '2026-12-20' },
      'evening',
      { day: '2026-12-20', reminder: { at: '2026-12-19T18:00:00' } },
    ],
    [{}, 'tomorrow9', { reminder: { at: '2026-12-15T09:00:00' } }],
    [{}, '15m', null],
    [{ day: '2026-12-20' }, 'custom', null],
  ])('choosing on %j the key %s gives %j', (value, key, expected) => {
    expect(withReminderChoice(value, key, now)).toEqual(expected);
  });
});
