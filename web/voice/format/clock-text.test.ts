import { describe, expect, it } from 'vitest';
import { clockText, commentLine } from './clock-text';

describe('clockText', () => {
  it.each([
    [0, '0:00'],
    [7_999, '0:07'],
    [750_000, '12:30'],
    [3_599_999, '59:59'],
    [3_600_000, '1:00:00'],
    [3_723_000, '1:02:03'],
    [-5, '0:00'],
    [Number.NaN, '0:00'],
  ])('%s ms reads %s', (ms, text) => {
    expect(clockText(ms)).toBe(text);
  });
});

describe('commentLine', () => {
  it('puts the time in brackets and collapses the whitespace of the text', () => {
    expect(commentLine(42_500, '  first\n\tthought  here ')).toBe('[0:42] first thought here');
  });
});
