import { describe, expect, it } from 'vitest';
import { toggleTaskBox } from './task-box';

describe('task box toggle', () => {
  it.each<[string, string, number, string]>([
    ['a blank becomes x', '- [ ] a', 0, '- [x] a'],
    ['a lower-case x becomes a blank', '* [x] a', 0, '* [ ] a'],
    ['an upper-case X becomes a blank', '+ [X] a', 0, '+ [ ] a'],
    [
      'numbered items with ")" and indentation',
      'x\r\n  12) [ ] b\r\nc',
      1,
      'x\r\n  12) [x] b\r\nc',
    ],
    ['other lines are left alone', '- [ ] a\ntext [ ]', 1, '- [ ] a\ntext [ ]'],
    ['a line past the end changes nothing', '- [ ] a', 3, '- [ ] a'],
    ['a mark needs a blank after the bullet', '-[ ] a', 0, '-[ ] a'],
  ])('%s', (_, body, line, expected) => {
    expect(toggleTaskBox(body, line)).toBe(expected);
  });
});
