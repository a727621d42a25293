// Random markdown for property runs: pieces that start constructs, mixed with words and line ends, and mutations
// (cut, doubled, reordered) of sample bodies, so that the half-finished forms typed on the way are covered.
import fc from 'fast-check';

const PIECES = [
  '#',
  '# ',
  '## ',
  '>',
  '> ',
  '> [!note] ',
  '- ',
  '* ',
  '+ ',
  '1. ',
  '2) ',
  '- [ ] ',
  '- [X] ',
  '  ',
  '\t',
  '\n',
  '\n\n',
  '\r\n',
  '\r',
  '```',
  '~~~',
  '`',
  '``',
  '*',
  '**',
  '_',
  '__',
  '~',
  '~~',
  '[',
  ']',
  '[[',
  ']]',
  '(',
  ')',
  '![',
  '](',
  '|',
  '\\',
  '\\|',
  ':-',
  '-:',
  '---',
  '@',
  '#',
  '12/2024',
  '7/26',
  '/',
  'http://',
  'https://x.si',
  'mailto:',
  'file:',
  'javascript:',
  '#/',
  '"',
  '<script>',
  '<img onerror=x>',
  'word',
  'Žiga',
  '😀',
  ' ',
  '.',
  ',',
];

export const markdownPiece = fc.constantFrom(...PIECES);

export const randomMarkdown = fc
  .array(fc.oneof(markdownPiece, fc.string({ maxLength: 8 })), { maxLength: 120 })
  .map((pieces) => pieces.join(''));

const SAMPLES = [
  '# Plan\n\nSee [[Plan|the plan]] with @ana and #garden, invoice 12/2024.\n\n- [ ] one\n- [x] two\n  - child\n',
  '> [!warning] Careful\n> **bold** _em_ ~~del~~ `code`\n\n| a | b |\n|:-|-:|\n| 1 | 2 |\n',
  '```js\nconst x = 1;\n```\n1) first\n2) second\n\n---\n[link](https://example.com "t") ![img](http://x.si/a.png)',
];

export const mutatedMarkdown = fc
  .tuple(
    fc.constantFrom(...SAMPLES),
    fc.array(fc.tuple(fc.nat(), fc.nat(), fc.nat(2)), { maxLength: 6 }),
  )
  .map(([sample, edits]) =>
    edits.reduce((text, [a, b, how]) => {
      const from = a % (text.length + 1);
      const to = from + (b % 20);
      const piece = text.slice(from, to);
      if (how === 0) return text.slice(0, from) + text.slice(to);
      if (how === 1) return text.slice(0, to) + piece + text.slice(to);
      return piece + text.slice(0, from) + text.slice(to);
    }, sample),
  );

export const anyMarkdown = fc.oneof(randomMarkdown, mutatedMarkdown);
