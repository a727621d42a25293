// Parsing a note of 500,000 characters, the list preview of it, and hostile bodies of 100,000 and
// 400,000 characters (a linear parser takes about four times as long for the larger one).
// Run: cd web && npx vitest bench --run --config vitest.bench.config.ts bench/markdown.bench.ts
import fc from 'fast-check';
import { bench, describe } from 'vitest';
import { parseMarkdown, previewText } from '../notes/markdown';
import { anyMarkdown } from '../notes/markdown/testing/markdown-arbitrary';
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

// Growth over the fuzz run's own bodies: each body repeated to 20,000 and to 80,000 characters and parsed (once to
// warm up, then the best of five). A linear parser takes about four times as long for the longer text; the worst body's ratio is
// printed, divided by four, so 1 means linear.
describe('fuzz bodies, 20,000 against 80,000 characters', () => {
  const bodies = fc.sample(anyMarkdown, { numRuns: 150, seed: 20261214 }).filter((body) => body);
  const grown = (body: string, length: number): string =>
    body.repeat(Math.ceil(length / body.length)).slice(0, length);
  const fastest = (text: string): number => {
    parseMarkdown(text);
    let best = Infinity;
    for (let run = 0; run < 5; run += 1) {
      const start = performance.now();
      parseMarkdown(text);
      best = Math.min(best, performance.now() - start);
    }
    return best;
  };
  let worst = { growth: 0, body: '' };
  for (const body of bodies) {
    const growth = fastest(grown(body, 80_000)) / Math.max(fastest(grown(body, 20_000)), 0.05) / 4;
    if (growth > worst.growth) worst = { growth, body };
  }
  console.log(
    `markdown fuzz growth: worst ${worst.growth.toFixed(2)}× linear over ${String(bodies.length)} bodies ` +
      `(worst body starts ${JSON.stringify(worst.body.slice(0, 40))})`,
  );
  const worstLong = grown(worst.body, 80_000);
  bench('the worst body at 80,000 characters', () => {
    parseMarkdown(worstLong);
  });
});
