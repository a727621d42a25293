import { describe, expect, it } from 'vitest';
import { NOT_A_DATE, readWhenText } from './when-text';
import type { WhenMode, WhenValue } from './when-value';

// Monday 14 December 2026.
const today = '2026-12-14';
const read = (text: string, value: WhenValue = {}, mode: WhenMode = 'when') =>
  readWhenText(text, value, mode, { today });

describe('the When text', () => {
  it('is nothing while empty', () => {
    expect(read('   ')).toBeNull();
  });

  it.each([
    ['Call mom', 'when'],
    ['fri call', 'when'],
    ['Call mom', 'reminder'],
    ['every day', 'reminder'],
  ] as const)('refuses %j in %s mode as not a date', (text, mode) => {
    expect(read(text, {}, mode)).toEqual({ ok: false, error: NOT_A_DATE });
  });

  it('previews a day, a time and a written duration', () => {
    expect(read('fri 17:00 za 45 min')).toEqual({
      ok: true,
      value: { day: '2026-12-18', time: '17:00', duration: 45 },
      preview: 'Fri 18. 12. · 17:00 · 45 min',
    });
  });

  it.each<[string, WhenValue, WhenValue]>([
    // A time alone keeps the value's day and brings the value's duration, else 30 minutes.
    [
      '17:00',
      { day: '2026-12-20', duration: 90 },
      { day: '2026-12-20', time: '17:00', duration: 90 },
    ],
    ['17:00', {}, { day: today, time: '17:00', duration: 30 }],
    // A day alone keeps the value's time and duration.
    [
      'jutri',
      { day: '2026-12-20', time: '08:00', duration: 60 },
      { day: '2026-12-15', time: '08:00', duration: 60 },
    ],
    // A repeat alone keeps everything else.
    ['every week', { day: '2026-12-20' }, { day: '2026-12-20', repeat: 'weekly' }],
  ])('reads %j against %j', (text, value, expected) => {
    const reading = read(text, value);
    expect(reading?.ok && reading.value).toEqual(expected);
  });

  it('names a repeat and a reminder in the preview', () => {
    const reading = read('every day', { day: today, reminder: { offset: -15 } });
    expect(reading).toMatchObject({ ok: true, preview: 'Mon 14. 12. · reminder · Every day' });
  });

  it.each<[string, WhenValue, string, string]>([
    ['fri 9:30', {}, '2026-12-18T09:30:00', 'Remind Fri 18. 12. 09:30'],
    // Without a day: the value's day, else today; without a time: 09:00.
    ['18:00', { day: '2026-12-20' }, '2026-12-20T18:00:00', 'Remind Sun 20. 12. 18:00'],
    ['18:00', {}, '2026-12-14T18:00:00', 'Remind Mon 14. 12. 18:00'],
    ['jutri', {}, '2026-12-15T09:00:00', 'Remind Tue 15. 12. 09:00'],
  ])('in reminder mode reads %j on %j as a reminder at %s', (text, value, at, preview) => {
    expect(read(text, value, 'reminder')).toEqual({
      ok: true,
      value: { ...value, reminder: { at } },
      preview,
    });
  });
});
