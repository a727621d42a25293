import { describe, expect, it } from 'vitest';
import { shortText } from './short-text';

describe('short text', () => {
  it.each([
    ['  two\n\tlines   here ', 'two lines here'],
    ['a'.repeat(32), 'a'.repeat(32)],
    ['a'.repeat(33), `${'a'.repeat(31)}…`],
    [`${'a'.repeat(30)} bcd`, `${'a'.repeat(30)}…`],
    ['😀'.repeat(33), `${'😀'.repeat(31)}…`],
    ['', ''],
  ])('%j → %j', (text, expected) => {
    expect(shortText(text)).toBe(expected);
  });
});
