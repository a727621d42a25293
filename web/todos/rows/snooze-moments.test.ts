import { describe, expect, it } from 'vitest';
import { snoozeUntil, type SnoozeKey } from './snooze-moments';

describe('snooze moments', () => {
  it.each<[SnoozeKey, string, string]>([
    ['tomorrow', '2026-10-20T10:00:00', '2026-10-21T09:00:00'],
    ['tomorrow', '2026-12-31T23:30:00', '2027-01-01T09:00:00'],
    ['next-week', '2026-10-20T10:00:00', '2026-10-26T09:00:00'],
    ['next-week', '2026-10-25T10:00:00', '2026-10-26T09:00:00'],
    ['next-week', '2026-10-26T10:00:00', '2026-11-02T09:00:00'],
    ['1h', '2026-10-20T10:15:42', '2026-10-20T11:15:00'],
    ['1h', '2026-10-20T23:30:00', '2026-10-21T00:30:00'],
    ['evening', '2026-10-20T17:59:00', '2026-10-20T18:00:00'],
    ['evening', '2026-10-20T18:00:00', '2026-10-21T18:00:00'],
  ])('%s from %s is %s', (key, now, until) => {
    expect(snoozeUntil(key, now)).toBe(until);
  });
});
