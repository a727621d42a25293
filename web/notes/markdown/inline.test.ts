import { describe, expect, it } from 'vitest';
import { parseInline } from './inline';
import type { Inline } from './nodes';

const text = (value: string): Inline => ({ kind: 'text', text: value });

describe('inline markdown', () => {
  it.each<[string, string, Inline[]]>([
    ['plain text', 'just words', [text('just words')]],
    ['escapes', '\\*not em\\* \\[x\\] \\@a \\q', [text('*not em* [x] @a \\q')]],
    ['line break', 'a\nb', [text('a'), { kind: 'br' }, text('b')]],
    ['code span', 'a `b*c*` d', [text('a '), { kind: 'code', text: 'b*c*' }, text(' d')]],
    ['code span of two backquotes', '``a ` b``', [{ kind: 'code', text: 'a ` b' }]],
    ['code span loses one blank at each end', '` a `', [{ kind: 'code', text: 'a' }]],
    ['unclosed backquotes are literal', '``a`', [text('``a`')]],
    ['strong', '**bold**', [{ kind: 'strong', content: [text('bold')] }]],
    ['strong with underscores', '__bold__', [{ kind: 'strong', content: [text('bold')] }]],
    [
      'emphasis',
      '*it* _it_',
      [{ kind: 'em', content: [text('it')] }, text(' '), { kind: 'em', content: [text('it')] }],
    ],
    ['strike-through', '~~gone~~', [{ kind: 'del', content: [text('gone')] }]],
    ['a single tilde is literal', '~not~', [text('~not~')]],
    ['intraword underscores are literal', 'snake_case_name', [text('snake_case_name')]],
    ['a closing underscore before a letter is literal', '_a_b', [text('_a_b')]],
    ['an opener before a blank is literal', '** x**', [text('** x**')]],
    ['a closer after a blank is literal', '*x *', [text('*x *')]],
    [
      'nested emphasis',
      '**a *b* c**',
      [{ kind: 'strong', content: [text('a '), { kind: 'em', content: [text('b')] }, text(' c')] }],
    ],
    [
      'nesting stops at four levels, link text counted',
      '**a *b [c ~~d _e_~~](https://x.si)* f**',
      [
        {
          kind: 'strong',
          content: [
            text('a '),
            {
              kind: 'em',
              content: [
                text('b '),
                {
                  kind: 'link',
                  href: 'https://x.si',
                  external: true,
                  content: [text('c '), { kind: 'del', content: [text('d _e_')] }],
                },
              ],
            },
            text(' f'),
          ],
        },
      ],
    ],
    ['wiki link', '[[Plan]]', [{ kind: 'wikilink', target: 'Plan', key: 'page:plan' }]],
    [
      'wiki link with a label',
      '[[ Plan | the plan ]]',
      [{ kind: 'wikilink', target: 'Plan', label: 'the plan', key: 'page:plan' }],
    ],
    [
      'wiki link key normalised like titles',
      '[[Čaša  Dva]]',
      [{ kind: 'wikilink', target: 'Čaša  Dva', key: 'page:casa dva' }],
    ],
    ['a blank wiki link target is not a link', '[[ ]]', [text('[[ ]]')]],
    [
      'link',
      '[the *site*](https://example.com "Title")',
      [
        {
          kind: 'link',
          href: 'https://example.com',
          external: true,
          content: [text('the '), { kind: 'em', content: [text('site')] }],
        },
      ],
    ],
    [
      'internal link',
      '[home](#/inbox)',
      [{ kind: 'link', href: '#/inbox', external: false, content: [text('home')] }],
    ],
    [
      'mail link is not external',
      '[mail](MAILTO:a@b.si)',
      [{ kind: 'link', href: 'MAILTO:a@b.si', external: false, content: [text('mail')] }],
    ],
    ['file: links keep only their text', '[secret](file:///etc/passwd)', [text('secret')]],
    ['javascript: links keep only their text', '[click](javascript:alert%281%29)', [text('click')]],
    [
      'an address with parentheses is no link',
      '[click](javascript:alert(1))',
      [text('[click](javascript:alert(1))')],
    ],
    ['relative links keep only their text', '[x](notes/a.md)', [text('x')]],
    ['brackets without an address stay', '[x] y', [text('[x] y')]],
    [
      'nested brackets in link text',
      '[a [b] c](https://x.si)',
      [{ kind: 'link', href: 'https://x.si', external: true, content: [text('a [b] c')] }],
    ],
    [
      'links inside link text are only text',
      '[a [b](https://b.si) @c](https://a.si)',
      [{ kind: 'link', href: 'https://a.si', external: true, content: [text('a b @c')] }],
    ],
    [
      'image as a link',
      '![chart](https://x.si/c.png)',
      [{ kind: 'link', href: 'https://x.si/c.png', external: true, content: [text('chart')] }],
    ],
    [
      'image without alt text',
      '![](https://x.si/c.png)',
      [{ kind: 'link', href: 'https://x.si/c.png', external: true, content: [text('image')] }],
    ],
    [
      'image with a forbidden address is its alt text',
      '![x](data:image/png;base64,AAAA)',
      [text('x')],
    ],
    [
      'bare address',
      'see https://example.com/a?b=c. next',
      [
        text('see '),
        {
          kind: 'link',
          href: 'https://example.com/a?b=c',
          external: true,
          content: [text('https://example.com/a?b=c')],
        },
        text('. next'),
      ],
    ],
    [
      'bare address ends at a parenthesis',
      '(http://x.si)',
      [
        text('('),
        { kind: 'link', href: 'http://x.si', external: true, content: [text('http://x.si')] },
        text(')'),
      ],
    ],
    ['bare address after a letter is text', 'xhttp://x.si', [text('xhttp://x.si')]],
    ['a scheme alone is text', 'http:// ', [text('http:// ')]],
    [
      'mention',
      'hi @Alex-',
      [text('hi '), { kind: 'mention', handle: 'alex', key: 'person:alex' }],
    ],
    [
      'mention in parentheses',
      '(@alex)',
      [text('('), { kind: 'mention', handle: 'alex', key: 'person:alex' }, text(')')],
    ],
    ['an e-mail address is not a mention', 'ana@example.com', [text('ana@example.com')]],
    [
      'tag after a parenthesis',
      '(#Garden)',
      [text('('), { kind: 'tag', tag: 'garden', key: 'tag:garden' }, text(')')],
    ],
    ['a tag starts with a letter', '#2026', [text('#2026')]],
    [
      'invoice reference',
      'paid 12/2024.',
      [
        text('paid '),
        { kind: 'invoice', number: 12, year: 2024, raw: '12/2024', key: 'invoice:12/2024' },
        text('.'),
      ],
    ],
    [
      'two-digit invoice year',
      '7/26',
      [{ kind: 'invoice', number: 7, year: 2026, raw: '7/26', key: 'invoice:7/2026' }],
    ],
    ['a date with two slashes is no invoice', '1/2/2024', [text('1/2/2024')]],
    ['references inside code are code', '`@a #b [[c]]`', [{ kind: 'code', text: '@a #b [[c]]' }]],
    [
      'markup is text',
      '<script>alert(1)</script> <img src=x onerror=alert(1)>',
      [text('<script>alert(1)</script> <img src=x onerror=alert(1)>')],
    ],
  ])('%s', (_, source, expected) => {
    expect(parseInline(source)).toEqual(expected);
  });

  it.each<[string, string, Inline[]]>([
    ['wiki links stay text', '[[Plan]]', [text('[[Plan]]')]],
    ['mentions, tags and invoices are not recognised', '@a #b 1/2024', [text('@a #b 1/2024')]],
    ['internal links lose their address', '[home](#/inbox)', [text('home')]],
    [
      'external links stay',
      '[x](https://x.si)',
      [{ kind: 'link', href: 'https://x.si', external: true, content: [text('x')] }],
    ],
  ])('foreign text: %s', (_, source, expected) => {
    expect(parseInline(source, { foreign: true })).toEqual(expected);
  });
});
