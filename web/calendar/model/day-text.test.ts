import { describe, expect, it } from 'vitest';
import { isValidDay } from '../../records/index';
import { isDayText } from './event-view';

describe('a day text of an event', () => {
  it.each([
    ['2026-03-05', true],
    ['2024-02-29', true],
    ['2000-02-29', true],
    ['1900-02-29', false],
    ['2026-02-29', false],
    ['2026-04-31', false],
    ['2026-12-31', true],
    ['2026-13-01', false],
    ['2026-00-10', false],
    ['2026-01-00', false],
    ['2026-1-05', false],
    ['2026-03-05T10:00', false],
    ['', false],
  ])('%j is a day: %s, as the records say', (text, valid) => {
    expect(isDayText(text)).toBe(valid);
    expect(isDayText(text)).toBe(isValidDay(text));
  });
});
