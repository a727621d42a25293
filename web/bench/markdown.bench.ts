// Parsing a note of 500,000 characters, the list preview of it, and hostile bodies of 100,000 and
// 400,000 characters (a linear parser takes about four times as long for the larger one).
// Run: cd web && npx vitest bench --run --config vitest.bench.config.ts bench/markdown.bench.ts
import { bench, describe } from 'vitest';
import { parseMarkdown, previewText } from '../notes/markdown';
import { sampleNote } from '../notes/markdown/testing/sample-note';

const NOTE = sampleNote(500_000);

const HOSTILE: Record<string, (length: number) => string> = {
  brackets: (length) => '['.repeat(length),
  'unclosed emphasis': (length) => '*a _b ~~c '.repeat(length / 10),
  'backquote runs': (length) => {
    let text = '';
    for (let run = 1; text.length < length; run = (run % 300) + 1) text += `${'`'.repeat(run)}a`;
    return text;
  },
  'nested quotes': (length) => '> '.repeat(length / 2),
  'nested lists': (length) =>
    Array.from({ length: length / 24 }, (_, index) => `${'  '.repeat(index % 10)}- item`).join(
      '\n',
    ),
  'mention-like text': (length) => 'a@b.c #1 '.repeat(length / 9),
};

describe('a note of 500,000 characters', () => {
  bench('parse', () => {
    parseMarkdown(NOTE);
  });
  bench('list preview', () => {
    previewText(NOTE);
  });
});

for (const [name, make] of Object.entries(HOSTILE)) {
  describe(`hostile body: ${name}`, () => {
    const small = make(100_000);
    const large = make(400_000);
    bench(
      '100,000 characters',
      () => {
        parseMarkdown(small);
      },
      { iterations: 3, time: 0 },
    );
    bench(
      '400,000 characters',
      () => {
        parseMarkdown(large);
      },
      { iterations: 3, time: 0 },
    );
  });
}
