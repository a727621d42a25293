import { describe, expect, it } from 'vitest';
import { BODY_CUT, CUT_NOTICE, parseMarkdown } from './blocks';
import type { Block, Inline } from './nodes';

const text = (value: string): Inline => ({ kind: 'text', text: value });
const p = (value: string): Block => ({ kind: 'p', content: [text(value)] });
const item = (
  value: string,
  line: number,
  checked: boolean | null = null,
  children: Block[] = [],
) => ({
  checked,
  content: [text(value)],
  children,
  line,
});
const bullets = (...items: ReturnType<typeof item>[]): Block => ({
  kind: 'list',
  ordered: false,
  start: 1,
  items,
});

describe('block markdown', () => {
  it.each<[string, string, Block[]]>([
    ['paragraphs split at blank lines', 'a\nb\n\nc', [p('a b'), p('c')]],
    [
      'two trailing blanks make a hard break',
      'a  \nb',
      [{ kind: 'p', content: [text('a'), { kind: 'br' }, text('b')] }],
    ],
    ['CRLF and CR line ends', 'a\r\n\r\nb\rc', [p('a'), p('b c')]],
    [
      'headings',
      '# One\n###### Six ##\n####### seven',
      [
        { kind: 'heading', level: 1, content: [text('One')], id: 'h-one' },
        { kind: 'heading', level: 6, content: [text('Six')], id: 'h-six' },
        p('####### seven'),
      ],
    ],
    [
      'a closing run of # needs a blank before it',
      '## C#\n## #',
      [
        { kind: 'heading', level: 2, content: [text('C#')], id: 'h-c' },
        { kind: 'heading', level: 2, content: [], id: 'h-section' },
      ],
    ],
    [
      'repeated heading ids are numbered',
      '# Intro\n# Intro\n# Intro',
      [
        { kind: 'heading', level: 1, content: [text('Intro')], id: 'h-intro' },
        { kind: 'heading', level: 1, content: [text('Intro')], id: 'h-intro-2' },
        { kind: 'heading', level: 1, content: [text('Intro')], id: 'h-intro-3' },
      ],
    ],
    [
      'a hash without a blank is a tag',
      '#plan',
      [{ kind: 'p', content: [{ kind: 'tag', tag: 'plan', key: 'tag:plan' }] }],
    ],
    ['rules', '---\n* * *\n_ _ _', [{ kind: 'hr' }, { kind: 'hr' }, { kind: 'hr' }]],
    [
      'fenced code is verbatim',
      '```ts\n# not a heading\n  **x**\n```\nafter',
      [{ kind: 'code', language: 'ts', text: '# not a heading\n  **x**' }, p('after')],
    ],
    [
      'tilde fence without a close runs to the end',
      '~~~\na\n```\nb',
      [{ kind: 'code', language: '', text: 'a\n```\nb' }],
    ],
    [
      'a one-line triple backquote span is no fence',
      '```code```',
      [{ kind: 'p', content: [{ kind: 'code', text: 'code' }] }],
    ],
    [
      'quote of blocks',
      '> # T\n> a\n>b',
      [
        {
          kind: 'quote',
          blocks: [{ kind: 'heading', level: 1, content: [text('T')], id: 'h-t' }, p('a b')],
        },
      ],
    ],
    [
      'callout',
      '> [!tip]- Mind *this*\n> body',
      [
        {
          kind: 'callout',
          callout: 'TIP',
          title: [text('Mind '), { kind: 'em', content: [text('this')] }],
          blocks: [p('body')],
        },
      ],
    ],
    [
      'table with alignments, padded and cut rows',
      '| a | b \\| c | d |\n|:--|--:|:-:|\n| 1 |\n|1|2|3|4',
      [
        {
          kind: 'table',
          align: ['left', 'right', 'center'],
          head: [[text('a')], [text('b | c')], [text('d')]],
          rows: [
            [[text('1')], [], []],
            [[text('1')], [text('2')], [text('3')]],
          ],
        },
      ],
    ],
    ['a bar without an alignment line is a paragraph', 'a | b\nc', [p('a | b c')]],
    [
      'two bullets across a blank line are one list',
      '- a\n\n- b',
      [bullets(item('a', 0), item('b', 2))],
    ],
    [
      '")" item then a bullet are two lists',
      '1) a\n- b',
      [{ kind: 'list', ordered: true, start: 1, items: [item('a', 0)] }, bullets(item('b', 1))],
    ],
    [
      'an ordered list starts at its first number',
      '3. c\n4) d',
      [{ kind: 'list', ordered: true, start: 3, items: [item('c', 0), item('d', 1)] }],
    ],
    [
      'task items, upper-case X is checked',
      '- [ ] open\n- [x] done\n- [X] DONE\n- [y] no',
      [
        bullets(
          item('open', 0, false),
          item('done', 1, true),
          item('DONE', 2, true),
          item('[y] no', 3),
        ),
      ],
    ],
    ['a line that is no item joins the item text', '- a\nb', [bullets(item('a b', 0))]],
    [
      'indented lines are child blocks',
      '- a\n  - b\n\n    more\n- c',
      [bullets(item('a', 0, null, [bullets(item('b', 1, null, [p('more')]))]), item('c', 4))],
    ],
    [
      'a heading ends a list',
      '- a\n# H',
      [bullets(item('a', 0)), { kind: 'heading', level: 1, content: [text('H')], id: 'h-h' }],
    ],
    ['a list item interrupts a paragraph', 'a\n- b', [p('a'), bullets(item('b', 1))]],
  ])('%s', (_, source, expected) => {
    expect(parseMarkdown(source)).toEqual(expected);
  });

  it('nests quotes only eight deep', () => {
    const blocks = parseMarkdown(`${'>'.repeat(40)} deep`);
    let depth = 0;
    let current: readonly Block[] = blocks;
    while (current[0]?.kind === 'quote') {
      current = current[0].blocks;
      depth += 1;
    }
    expect(depth).toBe(7);
    expect(current).toEqual([p(`${'>'.repeat(32)} deep`)]);
  });

  it('nests lists only eight deep', () => {
    const source = Array.from({ length: 20 }, (_, level) => `${'  '.repeat(level)}- ${level}`).join(
      '\n',
    );
    let depth = 1;
    let list = parseMarkdown(source)[0];
    while (list?.kind === 'list' && list.items[0]?.children[0]?.kind === 'list') {
      list = list.items[0].children[0];
      depth += 1;
    }
    expect(depth).toBe(8);
  });

  it('cuts a body of 2 MB at 1 MB with a notice', () => {
    const body = 'x'.repeat(BODY_CUT - 1) + 'yz'.repeat(BODY_CUT / 2);
    const blocks = parseMarkdown(body);
    expect(blocks).toEqual([p(`${'x'.repeat(BODY_CUT - 1)}y`), p(CUT_NOTICE)]);
  });

  it('does not split a surrogate pair at the cut', () => {
    const body = 'x'.repeat(BODY_CUT - 1) + '😀'.repeat(10);
    expect(parseMarkdown(body)[0]).toEqual(p('x'.repeat(BODY_CUT - 1)));
  });

  it('reads foreign bodies without references', () => {
    expect(parseMarkdown('- [[Plan]] @ana #home', { foreign: true })).toEqual([
      bullets(item('[[Plan]] @ana #home', 0)),
    ]);
  });
});
