import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import { parseMarkdown, readBlocks } from './blocks';
import { parseInline } from './inline';
import type { Block, Inline } from './nodes';
import { inlineText, previewText } from './plain-text';
import { anyMarkdown } from './testing/markdown-arbitrary';

const RUNS = { numRuns: 600, seed: 20261214 };

function* inlineNodes(nodes: readonly Inline[]): Generator<Inline> {
  for (const node of nodes) {
    yield node;
    if ('content' in node) yield* inlineNodes(node.content);
  }
}

function* blockInlines(blocks: readonly Block[]): Generator<Inline> {
  for (const block of blocks) {
    switch (block.kind) {
      case 'heading':
      case 'p':
        yield* inlineNodes(block.content);
        break;
      case 'quote':
        yield* blockInlines(block.blocks);
        break;
      case 'callout':
        yield* inlineNodes(block.title);
        yield* blockInlines(block.blocks);
        break;
      case 'list':
        for (const item of block.items) {
          yield* inlineNodes(item.content);
          yield* blockInlines(item.children);
        }
        break;
      case 'table':
        for (const row of [block.head, ...block.rows])
          for (const cell of row) yield* inlineNodes(cell);
        break;
      default:
        break;
    }
  }
}

describe('markdown over random and mutated bodies', () => {
  it('parses every body without an exception, and links only allowed addresses', () => {
    fc.assert(
      fc.property(anyMarkdown, fc.boolean(), (body, foreign) => {
        const blocks = readBlocks(body.replace(/\r\n?/g, '\n'), { foreign });
        expect(parseMarkdown(body, { foreign })).toEqual(blocks);
        for (const node of blockInlines(blocks)) {
          if (node.kind === 'link') expect(node.href).toMatch(/^(?:#\/|https?:|mailto:)/i);
          if (foreign) expect(['wikilink', 'mention', 'tag', 'invoice']).not.toContain(node.kind);
        }
        previewText(body, 50);
      }),
      RUNS,
    );
  });

  it('keeps every character of text without markup in inline content', () => {
    const plain = fc
      .string({ maxLength: 200 })
      .filter((text) => !/[\\`!*_~[\]@#0-9\nh]/.test(text));
    fc.assert(
      fc.property(plain, (text) => {
        expect(inlineText(parseInline(text))).toBe(text);
      }),
      RUNS,
    );
  });

  it('reads inline text of any kind without an exception', () => {
    fc.assert(
      fc.property(anyMarkdown, (text) => {
        parseInline(text);
      }),
      RUNS,
    );
  });
});
