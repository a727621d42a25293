import { describe, expect, it } from 'vitest';
import { scanLinks } from './scan-links';

const keys = (text: string): string[] => scanLinks(text).map((token) => token.key);

describe('scanLinks', () => {
  it.each([
    ['a plain mention', 'call @alex today', ['person:alex']],
    ['a mention in brackets', '(@alex)', ['person:alex']],
    ['an e-mail address', 'abc@def', []],
    ['a mention after a dot, slash or ampersand', 'x.@a x/@b x&@c x-@d x_@e x@@f', []],
    ['trailing hyphens of a mention', 'ask @Ana-- now', ['person:ana']],
    ['a tag', 'for #Plan', ['tag:plan']],
    ['a tag with trailing hyphen', '#plan-', ['tag:plan']],
    ['a tag must start with a letter', '#2026', []],
    ['a heading is not a tag', '# Title\n## Sub', []],
    ['a tag after a hash, slash or entity', '##x /#y &#z', []],
    ['a two-digit invoice year', 'invoice 12/26', ['invoice:12/2026']],
    ['a four-digit invoice year', '12/2026', ['invoice:12/2026']],
    ['an invoice after a letter', 'a12/2026', []],
    ['an invoice followed by a digit or slash', '12/20261 12/26/1', []],
    ['an invoice year outside 20xx', '12/1999 5/2126', []],
    ['a four-digit invoice number', '1234/2026', []],
    ['a date is not an invoice', '5.12/2026 3/12/2026', []],
    ['a wiki link', 'see [[ Project Plan ]]', ['page:project plan']],
    ['a wiki link with diacritics', '[[Čaša]]', ['page:casa']],
    ['an empty wiki link', '[[ ]] [[|x]]', []],
    ['a wiki link across lines', '[[a\nb]]', []],
    ['precedence: wiki link over mention', '[[@alex]]', ['page:@alex']],
    ['several in order', '#b @a [[c]] 1/26', ['tag:b', 'person:a', 'page:c', 'invoice:1/2026']],
  ])('%s', (_name, text, expected) => {
    expect(keys(text)).toEqual(expected);
  });

  it.each([
    ['a fenced block', '```\n@no #no\n```\n@yes', ['person:yes']],
    ['a tilde fence closed only by tildes', '~~~~\n@no\n```\n@no\n~~~~~\n#yes', ['tag:yes']],
    ['an indented fence', '   ```js\n@no\n   ```\n@yes', ['person:yes']],
    ['a four-space indent is not a fence', '    ```\n@yes', ['person:yes']],
    ['a fence closed by a shorter run stays open', '````\n```\n@no', []],
    ['an unclosed fence hides the rest', '```\n@no\n#no', []],
    ['inline code', 'a `@no` b @yes', ['person:yes']],
    ['inline code with a longer run', '``a ` @no`` @yes', ['person:yes']],
    ['an unclosed backquote', 'x `unclosed @yes #yes', ['person:yes', 'tag:yes']],
    ['code spans do not cross lines', '`a\n@yes`', ['person:yes']],
    ['a wiki link cut by inline code', '[[a`b`]] [[ok]]', ['page:ok']],
  ])('skips code: %s', (_name, text, expected) => {
    expect(keys(text)).toEqual(expected);
  });

  it('reports offsets, raw text, target and label', () => {
    const text = 'x [[Plan | the plan]] and @Ana-';
    const [link, mention] = scanLinks(text);
    expect(link).toEqual({
      kind: 'wikilink',
      raw: '[[Plan | the plan]]',
      key: 'page:plan',
      target: 'Plan',
      label: 'the plan',
      start: 2,
      end: 21,
    });
    expect(mention).toMatchObject({
      kind: 'mention',
      raw: '@Ana-',
      target: 'Ana',
      start: 26,
      end: 31,
    });
    expect(text.slice(mention?.start, mention?.end)).toBe('@Ana-');
  });

  it('limits handles and tags to 64 characters', () => {
    const long = 'a'.repeat(70);
    expect(scanLinks(`@${long}`)[0]?.target).toHaveLength(64);
  });
});
