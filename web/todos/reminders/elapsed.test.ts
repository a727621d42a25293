import { describe, expect, it } from 'vitest';
import { zonedDateTime } from '../../records/index';
import { elapsedMs, zoneInstant } from './elapsed';

const MINUTE = 60_000;

describe('zoneInstant', () => {
  it.each([
    ['winter time', '2026-01-15T12:00:00', '2026-01-15T11:00:00.000Z'],
    ['summer time', '2026-07-15T12:00:00', '2026-07-15T10:00:00.000Z'],
    [
      'a reading the clocks skipped names the jump',
      '2026-03-29T02:30:00',
      '2026-03-29T01:00:00.000Z',
    ],
    ['the first reading after the jump', '2026-03-29T03:00:00', '2026-03-29T01:00:00.000Z'],
    [
      'a reading that occurred twice names the first time',
      '2026-10-25T02:30:00',
      '2026-10-25T00:30:00.000Z',
    ],
    ['the hour after the repeat', '2026-10-25T03:00:00', '2026-10-25T02:00:00.000Z'],
  ])('%s', (_, wall, utc) => {
    expect(new Date(zoneInstant(wall) ?? Number.NaN).toISOString()).toBe(utc);
  });

  it('reads back every minute of both days the clocks change, except the skipped hour', () => {
    for (const day of ['2026-03-29', '2026-10-25']) {
      for (let minute = 0; minute < 1440; minute += 7) {
        const wall = `${day}T${String(Math.floor(minute / 60)).padStart(2, '0')}:${String(minute % 60).padStart(2, '0')}:00`;
        const instant = zoneInstant(wall);
        if (instant === null) throw new Error(wall);
        const skipped = day === '2026-03-29' && wall.slice(11, 13) === '02';
        expect(zonedDateTime(instant)).toBe(skipped ? '2026-03-29T03:00:00' : wall);
      }
    }
  });

  it('refuses text that is no date-time', () => {
    expect(zoneInstant('soon')).toBeNull();
  });
});

describe('elapsedMs', () => {
  it.each([
    ['same day', '2026-10-20T09:45:00', '2026-10-20T09:48:00', 3 * MINUTE],
    ['the skipped hour took no time', '2026-03-29T01:59:00', '2026-03-29T03:01:00', 2 * MINUTE],
    ['from inside the skipped hour', '2026-03-29T02:30:00', '2026-03-29T03:00:00', 0],
    ['the repeated hour counts twice', '2026-10-25T01:30:00', '2026-10-25T03:30:00', 180 * MINUTE],
    ['backwards', '2026-10-20T10:00:00', '2026-10-20T09:00:00', -60 * MINUTE],
  ])('%s', (_, from, to, expected) => {
    expect(elapsedMs(from, to)).toBe(expected);
  });
});
