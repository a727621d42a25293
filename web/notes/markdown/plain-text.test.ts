import { describe, expect, it } from 'vitest';
import { previewText } from './plain-text';

describe('plain-text preview', () => {
  it.each<[string, string, number | undefined, string]>([
    [
      'references read as written',
      '# Plan\nSee [[Plan|the plan]], @Ana, #home and 12/2024.',
      undefined,
      'Plan See the plan, @ana, #home and 12/2024.',
    ],
    [
      'emphasis, links and breaks are text',
      '**a** [b](https://x.si)  \nc `d`',
      undefined,
      'a b c d',
    ],
    [
      'lists with children, quotes, callouts, code',
      '- a\n  - b\n> q\n\n> [!note] T\n> u\n\n```\ncode\n```',
      undefined,
      'a b q T u code',
    ],
    ['table rows joined with dots', '|a|b|\n|-|-|\n|1|2|', undefined, 'a · b 1 · 2'],
    ['cut to the length', 'one two three', 7, 'one two'],
    ['rules and blank bodies give nothing', '---\n\n', undefined, ''],
  ])('%s', (_, body, length, expected) => {
    expect(previewText(body, length)).toBe(expected);
  });

  it('stops collecting once it has enough', () => {
    const body = Array.from({ length: 100 }, (_, index) => `para ${index}`).join('\n\n');
    expect(previewText(body, 20)).toBe('para 0 para 1 para 2');
  });

  it('parses only a bounded start of a long body', () => {
    const body = `${'word '.repeat(2000)}\n\n# Far away`;
    expect(previewText(body, 10_000)).not.toContain('Far away');
  });
});
