import { describe, expect, it } from 'vitest';
import {
  addReminderPresets,
  currentReminderChoice,
  snoozeMoment,
  snoozeToDay,
  todoReminderOf,
  type ChosenReminder,
} from './choices';

// 2026-10-19 is a Monday; clocks go back in the night to Sunday 2026-10-25.
describe('snoozeMoment', () => {
  it.each<[string, string, string | null]>([
    ['tomorrow', '2026-10-20T17:29:00', '2026-10-21T09:00:00'],
    ['tomorrow', '2026-12-31T23:59:59', '2027-01-01T09:00:00'],
    ['next-week', '2026-10-20T17:29:00', '2026-10-26T09:00:00'],
    ['next-week', '2026-10-19T08:00:00', '2026-10-26T09:00:00'],
    ['next-week', '2026-10-25T20:00:00', '2026-10-26T09:00:00'],
    ['next-week', '2026-10-26T10:00:00', '2026-11-02T09:00:00'],
    ['1h', '2026-10-20T17:29:00', '2026-10-20T18:29:00'],
    ['1h', '2026-10-20T23:31:10', '2026-10-21T00:31:10'],
    ['1h', '2026-10-20T17:31', '2026-10-20T18:31:00'],
    ['3h', '2026-10-20T17:31:00', '2026-10-20T20:31:00'],
    ['evening', '2026-10-20T17:29:00', '2026-10-20T18:00:00'],
    ['evening', '2026-10-20T17:31:00', '2026-10-20T18:00:00'],
    ['evening', '2026-10-20T18:00:00', '2026-10-21T18:00:00'],
    ['later', '2026-10-20T17:29:00', null],
  ])('%s at %s', (key, now, expected) => {
    expect(snoozeMoment(key, now)).toBe(expected);
  });
});

describe('snoozeToDay', () => {
  it.each([
    ['a later day, at 09:00', '2026-10-23', '2026-10-20T17:31:00', '2026-10-23T09:00:00'],
    ['today before 09:00', '2026-10-20', '2026-10-20T08:00:00', '2026-10-20T09:00:00'],
    [
      'today after 09:00 becomes tomorrow',
      '2026-10-20',
      '2026-10-20T17:29:00',
      '2026-10-21T09:00:00',
    ],
    ['an earlier day counts as today', '2026-10-01', '2026-10-20T08:59:00', '2026-10-20T09:00:00'],
    [
      'an earlier day after 09:00 becomes tomorrow',
      '2026-10-01',
      '2026-10-20T09:00:00',
      '2026-10-21T09:00:00',
    ],
  ])('%s', (_, day, now, expected) => {
    expect(snoozeToDay(day, now)).toBe(expected);
  });
});

describe('addReminderPresets', () => {
  const labels = (now: string) =>
    addReminderPresets(now).map((preset) => `${preset.label} ${preset.date} ${preset.at}`);

  it.each([
    [
      'a Tuesday at 17:29 still offers this evening',
      '2026-10-20T17:29:59',
      [
        'Today 18:00 Tue 20. 10. 2026-10-20T18:00:00',
        'Tomorrow 09:00 Wed 21. 10. 2026-10-21T09:00:00',
        'Next Monday 09:00 Mon 26. 10. 2026-10-26T09:00:00',
      ],
    ],
    [
      'at 17:30 this evening is too close',
      '2026-10-20T17:30:00',
      [
        'Tomorrow 09:00 Wed 21. 10. 2026-10-21T09:00:00',
        'Next Monday 09:00 Mon 26. 10. 2026-10-26T09:00:00',
      ],
    ],
    [
      'on a Monday, next Monday is a week ahead',
      '2026-10-19T18:00:00',
      [
        'Tomorrow 09:00 Tue 20. 10. 2026-10-20T09:00:00',
        'Next Monday 09:00 Mon 26. 10. 2026-10-26T09:00:00',
      ],
    ],
    [
      'on a Sunday, next Monday is tomorrow',
      '2026-10-25T19:00:00',
      [
        'Tomorrow 09:00 Mon 26. 10. 2026-10-26T09:00:00',
        'Next Monday 09:00 Mon 26. 10. 2026-10-26T09:00:00',
      ],
    ],
  ])('%s', (_, now, expected) => {
    expect(labels(now)).toEqual(expected);
  });
});

describe('todo reminder choices', () => {
  const NOW = '2026-10-20T10:00:00';
  it.each<[string, string | undefined, ChosenReminder | null]>([
    ['start', '2026-10-23', { offset: 0 }],
    ['15m', '2026-10-23', { offset: -15 }],
    ['1h', '2026-10-23', { offset: -60 }],
    ['1d', '2026-10-23', { offset: -1440 }],
    ['evening', '2026-10-23', { at: '2026-10-22T18:00:00' }],
    ['evening', '2026-11-01', { at: '2026-10-31T18:00:00' }],
    ['tomorrow9', undefined, { at: '2026-10-21T09:00:00' }],
    ['15m', undefined, null],
    ['evening', undefined, null],
    ['custom', '2026-10-23', null],
  ])('%s for the day %s', (key, day, expected) => {
    expect(todoReminderOf(key, NOW, day)).toEqual(expected);
  });

  it.each<[ChosenReminder | undefined, string | null]>([
    [{ offset: 0 }, 'start'],
    [{ offset: -15 }, '15m'],
    [{ offset: -60 }, '1h'],
    [{ offset: -1440 }, 'custom'],
    [{ offset: -45 }, 'custom'],
    [{ at: '2026-10-22T18:00:00' }, 'custom'],
    [undefined, null],
  ])('the current choice of %j is %s', (reminder, expected) => {
    expect(currentReminderChoice(reminder)).toBe(expected);
  });
});
