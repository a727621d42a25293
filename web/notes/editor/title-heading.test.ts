import { describe, expect, it } from 'vitest';
import { firstTitleHeading, isEmptyBody, withTitleHeading } from './title-heading';

describe('title heading', () => {
  it.each<[string, string, string | undefined]>([
    ['the first level-1 heading', 'intro\n## Sub\n# Plan ##\n# Other', 'Plan'],
    ['none without a blank after #', '#plan', undefined],
    ['headings in fenced code do not count', '```\n# Code\n```\n# Real', 'Real'],
    ['CRLF line ends', '# Plan\r\ntext', 'Plan'],
  ])('%s', (_, text, title) => {
    expect(firstTitleHeading(text)?.title).toBe(title);
  });

  it.each<[string, string, string]>([
    ['keeps the leading blanks and the rest', 'x\n  # Plan B  \ny', 'x\n  # Plan\ny'],
    ['changes nothing without a heading', 'text', 'text'],
  ])('puts the title back: %s', (_, text, expected) => {
    expect(withTitleHeading(text, 'Plan')).toBe(expected);
  });

  it.each<[string, boolean]>([
    ['', true],
    ['  \n', true],
    ['# Plan\n', true],
    ['# Plan\ntext', false],
    ['# Other', false],
  ])('%j is empty for the title Plan: %s', (body, empty) => {
    expect(isEmptyBody(body, 'Plan')).toBe(empty);
  });
});
