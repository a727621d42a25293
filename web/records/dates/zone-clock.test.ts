import { afterEach, describe, expect, it } from 'vitest';
import { createClock, zonedDateTime } from './zone-clock';

const machineZone = process.env.TZ;
afterEach(() => {
  process.env.TZ = machineZone;
});

describe('zonedDateTime', () => {
  it.each([
    ['winter evening', '2026-01-31T22:30:00Z', '2026-01-31T23:30:00'],
    ['summer evening', '2026-08-31T21:30:00Z', '2026-08-31T23:30:00'],
    ['last minute before the spring change', '2026-03-29T00:59:59Z', '2026-03-29T01:59:59'],
    ['first minute after the spring change', '2026-03-29T01:00:00Z', '2026-03-29T03:00:00'],
    ['repeated hour, first time', '2026-10-25T00:30:00Z', '2026-10-25T02:30:00'],
    ['repeated hour, second time', '2026-10-25T01:30:00Z', '2026-10-25T02:30:00'],
    ['midnight is hour 00', '2026-02-28T23:00:00Z', '2026-03-01T00:00:00'],
    ['new year', '2025-12-31T23:30:00Z', '2026-01-01T00:30:00'],
  ])('%s', (_, instant, expected) => {
    expect(zonedDateTime(new Date(instant))).toBe(expected);
    expect(zonedDateTime(Date.parse(instant))).toBe(expected);
  });

  it('refuses an invalid instant', () => {
    expect(() => zonedDateTime(Number.NaN)).toThrow(RangeError);
  });
});

describe('the clock whatever the machine zone', () => {
  // 23:30 on the last day of January in Ljubljana.
  const instant = Date.parse('2026-01-31T22:30:00Z');

  it.each([
    ['America/New_York', 31],
    ['UTC', 31],
    ['Asia/Tokyo', 1],
    ['Pacific/Kiritimati', 1],
  ])('with the machine in %s (local day %i)', (zone, localDay) => {
    process.env.TZ = zone;
    expect(new Date(instant).getDate()).toBe(localDay);

    const clock = createClock(() => instant);
    expect(clock.iso()).toBe('2026-01-31T23:30:00');
    expect(clock.today()).toBe('2026-01-31');
    expect(clock.now().getTime()).toBe(instant);
  });

  it('runs in another zone than the workspace by default', () => {
    expect(Intl.DateTimeFormat().resolvedOptions().timeZone).toBe('America/New_York');
  });
});
