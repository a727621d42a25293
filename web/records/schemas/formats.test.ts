import { describe, expect, it } from 'vitest';
import { isPartialDate } from './formats';

describe('isPartialDate', () => {
  it.each([
    ['--02-29', true],
    ['2024-02-29', true],
    ['2000-02-29', true],
    ['2025-02-29', false],
    ['1900-02-29', false],
    ['--04-30', true],
    ['--04-31', false],
    ['--02-30', false],
    ['--00-10', false],
    ['--13-01', false],
    ['--01-00', false],
    ['2026-3-14', false],
    ['-02-29', false],
    ['2026-03-14T10:00', false],
  ])('%s → %s', (value, expected) => {
    expect(isPartialDate(value)).toBe(expected);
  });
});
