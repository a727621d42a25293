import { describe, expect, it } from 'vitest';
import {
  anchorDay,
  monthGridDays,
  planHash,
  planPeriod,
  routeDay,
  stepAnchor,
  weekDays,
} from './period';

const TODAY = '2026-03-05';

describe('plan periods', () => {
  it.each([
    ['2026-03-08', '2026-03-02'],
    ['2026-03-02', '2026-03-02'],
    ['2027-01-01', '2026-12-28'],
    ['2026-03-29', '2026-03-23'],
  ])('starts the week of %s on Monday %s', (day, monday) => {
    const days = weekDays(day);
    expect(days[0]).toBe(monday);
    expect(days).toHaveLength(7);
    expect(days).toContain(day);
  });

  it.each([
    ['2026-03-01', '2026-02-23', '2026-04-05'],
    ['2027-01-15', '2026-12-28', '2027-02-07'],
    ['2026-06-10', '2026-06-01', '2026-07-12'],
    ['2026-12-31', '2026-11-30', '2027-01-10'],
  ])('lays the month of %s out from %s to %s', (anchor, first, last) => {
    const days = monthGridDays(anchor);
    expect(days).toHaveLength(42);
    expect(days[0]).toBe(first);
    expect(days[41]).toBe(last);
  });

  it.each([
    ['day', '2026-03-09', 1, '2026-03-10'],
    ['day', '2026-03-01', -1, '2026-02-28'],
    ['week', '2026-12-28', 1, '2027-01-04'],
    ['month', '2026-01-31', 1, '2026-02-01'],
    ['month', '2026-12-15', 1, '2027-01-01'],
    ['month', '2026-01-05', -1, '2025-12-01'],
  ] as const)('steps a %s from %s by %i to %s', (view, anchor, steps, next) => {
    expect(stepAnchor(view, anchor, steps)).toBe(next);
  });

  it.each([
    ['day', undefined, TODAY],
    ['day', '2026-04-01', '2026-04-01'],
    ['month', '2026-03', TODAY],
    ['month', '2026-04', '2026-04-01'],
    ['week', 'nonsense', TODAY],
  ] as const)('anchors a %s at %s on %s', (view, date, anchor) => {
    expect(anchorDay(view, date, TODAY)).toBe(anchor);
  });

  it('reads a route date as a day or the first of a month', () => {
    expect(routeDay('2026-02-30')).toBeNull();
    expect(routeDay('2026-13')).toBeNull();
    expect(routeDay('2026-02')).toBe('2026-02-01');
  });

  it.each([
    ['day', '2026-03-05', 'Thu 5. 3. 2026', true],
    ['day', '2026-03-06', 'Fri 6. 3. 2026', false],
    ['week', '2026-03-02', '2.–8. 3. 2026', true],
    ['week', '2026-12-28', '28. 12. 2026–3. 1. 2027', false],
    ['month', '2026-03', 'March 2026', true],
    ['month', '2027-01', 'January 2027', false],
  ] as const)('titles the %s at %s "%s"', (view, date, title, hasToday) => {
    const period = planPeriod(view, date, TODAY);
    expect(period.title).toBe(title);
    expect(period.hasToday).toBe(hasToday);
  });

  it.each([
    ['day', '2026-03-08', '#/calendar/day/2026-03-08'],
    ['week', '2026-03-08', '#/calendar/week/2026-03-02'],
    ['month', '2026-03-08', '#/calendar/month/2026-03'],
  ] as const)('routes the %s of %s to %s', (view, day, hash) => {
    expect(planHash(view, day)).toBe(hash);
  });
});
