// Bodies as one line of plain text, for lists and search results. Only a bounded start of the body is parsed,
// so a long note costs no more than a short one.

import { parseMarkdown } from './blocks';
import type { Block, Inline, ParseOptions } from './nodes';

export const PREVIEW_LENGTH = 400;

/** The text a reader sees in inline nodes; references read as written, a line break as a blank. */
export function inlineText(nodes: readonly Inline[]): string {
  let text = '';
  for (const node of nodes) {
    switch (node.kind) {
      case 'text':
      case 'code':
        text += node.text;
        break;
      case 'br':
        text += ' ';
        break;
      case 'strong':
      case 'em':
      case 'del':
      case 'link':
        text += inlineText(node.content);
        break;
      case 'wikilink':
        text += node.label ?? node.target;
        break;
      case 'mention':
        text += `@${node.handle}`;
        break;
      case 'tag':
        text += `#${node.tag}`;
        break;
      case 'invoice':
        text += node.raw;
        break;
    }
  }
  return text;
}

/** Collects block texts in reading order; answers false once more than `limit` characters are held. */
class Collector {
  readonly parts: string[] = [];
  #length = 0;
  readonly #limit: number;

  constructor(limit: number) {
    this.#limit = limit;
  }

  add(text: string): boolean {
    this.parts.push(text);
    this.#length += text.length + 1;
    return this.#length <= this.#limit;
  }

  blocks(blocks: readonly Block[]): boolean {
    for (const block of blocks) if (!this.block(block)) return false;
    return true;
  }

  block(block: Block): boolean {
    switch (block.kind) {
      case 'heading':
      case 'p':
        return this.add(inlineText(block.content));
      case 'code':
        return this.add(block.text);
      case 'quote':
        return this.blocks(block.blocks);
      case 'callout':
        return this.add(inlineText(block.title)) && this.blocks(block.blocks);
      case 'list':
        for (const item of block.items)
          if (!this.add(inlineText(item.content)) || !this.blocks(item.children)) return false;
        return true;
      case 'table':
        for (const row of [block.head, ...block.rows])
          if (!this.add(row.map(inlineText).join(' · '))) return false;
        return true;
      case 'hr':
        return true;
    }
  }
}

/** At most `length` characters of the body's text, white space collapsed. */
export function previewText(
  body: string,
  length = PREVIEW_LENGTH,
  options: ParseOptions = {},
): string {
  const limit = Math.max(0, length);
  const source = body.slice(0, Math.max(8 * limit, 4000));
  const collector = new Collector(limit);
  collector.blocks(parseMarkdown(source, options));
  return collector.parts.join(' ').replace(/\s+/g, ' ').trim().slice(0, limit);
}
