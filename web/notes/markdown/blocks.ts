// Block-level markdown: fenced code, headings, rules, quotes and callouts, tables, lists with task boxes and
// paragraphs. Lines are read top to bottom once per nesting level; nesting stops at a fixed depth so that a body
// of thousands of ">" cannot exhaust the stack.

import { headingId } from '../../records';
import { readInline } from './inline';
import type { Alignment, Block, Inline, ListItem, ParseOptions } from './nodes';

/** Bodies longer than this are cut before parsing. */
export const BODY_CUT = 1_048_576;
export const CUT_NOTICE = '… (page cut at 1 MB)';
/** What an unparseable body shows instead, from its start. */
export const FALLBACK_LENGTH = 10_000;
const BLOCK_DEPTH = 8;

const BLANK_LINE = /^[ \t\r]*$/;
const FENCE = /^[ \t]{0,3}(`{3,}|~{3,})[ \t]*([\w+#.-]*)[ \t]*$/;
const HEADING = /^[ \t]{0,3}(#{1,6})[ \t](.*)$/;
const CLOSING_HASHES = /(?:^|[ \t])#+[ \t]*$/;
const RULE = /^[ \t]{0,3}([-*_])(?:[ \t]*\1){2,}[ \t]*$/;
const QUOTE = /^[ \t]{0,3}>/;
const QUOTE_PREFIX = /^[ \t]{0,3}> ?/;
const CALLOUT = /^\[!([A-Za-z]{1,20})\][+-]?(.*)$/;
const ITEM = /^([ \t]*)([-*+]|[0-9]{1,9}[.)])[ \t]+(.*)$/;
const TASK = /^\[([ xX])\](?:[ \t]+|$)/;
const ALIGNMENT_CELL = /^:?-+:?$/;
const HARD_BREAK = / {2}$/;

interface Line {
  readonly text: string;
  /** Line number in the whole body. */
  readonly n: number;
}

interface ItemStart {
  readonly indent: number;
  readonly ordered: boolean;
  readonly number: number;
  readonly text: string;
}

/** The blocks of a note body. Never throws: an unparseable body becomes one paragraph of its start. */
export function parseMarkdown(text: string, options: ParseOptions = {}): Block[] {
  const cut = text.length > BODY_CUT;
  const source = (cut ? cutBody(text) : text).replace(/\r\n?/g, '\n');
  try {
    const blocks = readBlocks(source, options);
    if (cut) blocks.push({ kind: 'p', content: [{ kind: 'text', text: CUT_NOTICE }] });
    return blocks;
  } catch {
    return [{ kind: 'p', content: [{ kind: 'text', text: source.slice(0, FALLBACK_LENGTH) }] }];
  }
}

/** The blocks of LF-separated text, without the cut or the fallback; throws what the reader throws. */
export function readBlocks(source: string, options: ParseOptions = {}): Block[] {
  const lines = source.split('\n').map((line, n) => ({ text: line, n }));
  return new BlockReader(options).read(lines, 0);
}

/** The first BODY_CUT characters, without a lone half of a surrogate pair at the end. */
function cutBody(text: string): string {
  const code = text.charCodeAt(BODY_CUT - 1);
  return text.slice(0, code >= 0xd800 && code <= 0xdbff ? BODY_CUT - 1 : BODY_CUT);
}

const isBlank = (line: string): boolean => BLANK_LINE.test(line);

/** Leading blanks as columns; a tab counts four. */
function indentOf(line: string): number {
  let width = 0;
  for (const char of line) {
    if (char === ' ') width += 1;
    else if (char === '\t') width += 4;
    else break;
  }
  return width;
}

/** The line without up to `columns` columns of leading blanks. */
function dedent(line: string, columns: number): string {
  let width = 0;
  let at = 0;
  while (at < line.length && width < columns) {
    const char = line[at];
    if (char === ' ') width += 1;
    else if (char === '\t') width += 4;
    else break;
    at += 1;
  }
  return line.slice(at);
}

function itemStart(line: string): ItemStart | null {
  const match = ITEM.exec(line);
  if (!match) return null;
  const marker = match[2] ?? '-';
  const ordered = marker.length > 1 || (marker >= '0' && marker <= '9');
  return {
    indent: indentOf(match[1] ?? ''),
    ordered,
    number: ordered ? Number.parseInt(marker, 10) : 1,
    text: match[3] ?? '',
  };
}

/** Lines that end a paragraph or a list item's running text. */
function interrupts(line: string): boolean {
  return HEADING.test(line) || FENCE.test(line) || QUOTE.test(line) || itemStart(line) !== null;
}

/** Cells of a table row: one outer bar removed at each end, split at bars that are not escaped, trimmed. */
function splitCells(line: string): string[] {
  let row = line.trim();
  if (row.startsWith('|')) row = row.slice(1);
  if (row.endsWith('|') && !row.endsWith('\\|')) row = row.slice(0, -1);
  const cells: string[] = [];
  let cell = '';
  for (let at = 0; at < row.length; at++) {
    const char = row[at];
    if (char === '\\' && row[at + 1] === '|') {
      cell += '|';
      at += 1;
    } else if (char === '|') {
      cells.push(cell.trim());
      cell = '';
    } else {
      cell += char;
    }
  }
  cells.push(cell.trim());
  return cells;
}

function alignmentOf(line: string): Alignment[] | null {
  if (!line.includes('-')) return null;
  const cells = splitCells(line);
  if (!cells.every((cell) => ALIGNMENT_CELL.test(cell))) return null;
  return cells.map((cell) => {
    const left = cell.startsWith(':');
    const right = cell.endsWith(':');
    return left && right ? 'center' : right ? 'right' : left ? 'left' : null;
  });
}

class BlockReader {
  readonly #options: ParseOptions;
  readonly #usedIds = new Set<string>();

  constructor(options: ParseOptions) {
    this.#options = options;
  }

  read(lines: readonly Line[], depth: number): Block[] {
    const blocks: Block[] = [];
    let at = 0;
    while (at < lines.length) {
      const text = lines[at]?.text ?? '';
      if (isBlank(text)) {
        at += 1;
        continue;
      }
      const fence = FENCE.exec(text);
      if (fence) {
        at = this.#fenced(lines, at, fence[1] ?? '```', fence[2] ?? '', blocks);
        continue;
      }
      const heading = HEADING.exec(text);
      if (heading) {
        blocks.push(this.#heading((heading[1] ?? '#').length, heading[2] ?? ''));
        at += 1;
        continue;
      }
      if (RULE.test(text)) {
        blocks.push({ kind: 'hr' });
        at += 1;
        continue;
      }
      if (QUOTE.test(text)) {
        at = this.#quote(lines, at, depth, blocks);
        continue;
      }
      const align = text.includes('|') ? alignmentOf(lines[at + 1]?.text ?? '') : null;
      if (align) {
        at = this.#table(lines, at, align, blocks);
        continue;
      }
      const item = itemStart(text);
      if (item) {
        at = this.#list(lines, at, item, depth, blocks);
        continue;
      }
      at = this.#paragraph(lines, at, blocks);
    }
    return blocks;
  }

  #inline(text: string): Inline[] {
    return readInline(text, 0, { foreign: this.#options.foreign === true, inLink: false });
  }

  #fenced(
    lines: readonly Line[],
    start: number,
    fence: string,
    language: string,
    out: Block[],
  ): number {
    const closing = new RegExp(`^[ \\t]*${fence[0] === '~' ? '~' : '`'}{${fence.length},}[ \\t]*$`);
    const body: string[] = [];
    let at = start + 1;
    while (at < lines.length) {
      const text = lines[at]?.text ?? '';
      at += 1;
      if (closing.test(text)) break;
      body.push(text);
    }
    out.push({ kind: 'code', language, text: body.join('\n') });
    return at;
  }

  #heading(hashes: number, raw: string): Block {
    const text = raw.trimEnd().replace(CLOSING_HASHES, '').trim();
    return {
      kind: 'heading',
      level: Math.min(6, hashes) as 1 | 2 | 3 | 4 | 5 | 6,
      content: this.#inline(text),
      id: headingId(text, this.#usedIds),
    };
  }

  #quote(lines: readonly Line[], start: number, depth: number, out: Block[]): number {
    const inner: Line[] = [];
    let at = start;
    while (at < lines.length && QUOTE.test(lines[at]?.text ?? '')) {
      const line = lines[at] as Line;
      inner.push({ text: line.text.replace(QUOTE_PREFIX, ''), n: line.n });
      at += 1;
    }
    if (depth + 1 >= BLOCK_DEPTH) {
      out.push({
        kind: 'p',
        content: this.#inline(inner.map((line) => line.text.trim()).join(' ')),
      });
      return at;
    }
    const callout = CALLOUT.exec(inner[0]?.text ?? '');
    if (callout) {
      out.push({
        kind: 'callout',
        callout: (callout[1] ?? '').toUpperCase(),
        title: this.#inline((callout[2] ?? '').trim()),
        blocks: this.read(inner.slice(1), depth + 1),
      });
    } else {
      out.push({ kind: 'quote', blocks: this.read(inner, depth + 1) });
    }
    return at;
  }

  #table(lines: readonly Line[], start: number, align: Alignment[], out: Block[]): number {
    const head = splitCells(lines[start]?.text ?? '');
    const width = head.length;
    const fit = (cells: string[]): Inline[][] =>
      Array.from({ length: width }, (_, index) => this.#inline(cells[index] ?? ''));
    const rows: Inline[][][] = [];
    let at = start + 2;
    while (at < lines.length) {
      const text = lines[at]?.text ?? '';
      if (isBlank(text) || !text.includes('|')) break;
      rows.push(fit(splitCells(text)));
      at += 1;
    }
    out.push({
      kind: 'table',
      align: Array.from({ length: width }, (_, index) => align[index] ?? null),
      head: fit(head),
      rows,
    });
    return at;
  }

  #list(
    lines: readonly Line[],
    start: number,
    first: ItemStart,
    depth: number,
    out: Block[],
  ): number {
    const items: ListItem[] = [];
    let item = first;
    let line = lines[start]?.n ?? 0;
    let text: string[] = [item.text];
    let children: Line[] = [];
    const finish = (): void => {
      items.push(this.#item(text.join(' '), children, line, depth));
    };
    let at = start + 1;
    while (at < lines.length) {
      const current = lines[at] as Line;
      if (isBlank(current.text)) {
        let next = at;
        while (next < lines.length && isBlank(lines[next]?.text ?? '')) next += 1;
        const following = lines[next]?.text;
        if (following === undefined) break;
        const nextItem = itemStart(following);
        const sameList =
          nextItem !== null &&
          nextItem.indent === first.indent &&
          nextItem.ordered === first.ordered;
        if (!sameList && indentOf(following) <= first.indent) break;
        // Blank lines inside an item's child lines keep its paragraphs apart.
        if (!sameList)
          for (let blank = at; blank < next; blank++)
            children.push({ text: '', n: lines[blank]?.n ?? blank });
        at = next;
        continue;
      }
      if (indentOf(current.text) > first.indent) {
        children.push({ text: dedent(current.text, first.indent + 2), n: current.n });
        at += 1;
        continue;
      }
      const next = itemStart(current.text);
      if (next) {
        if (next.indent !== first.indent || next.ordered !== first.ordered) break;
        finish();
        item = next;
        line = current.n;
        text = [item.text];
        children = [];
        at += 1;
        continue;
      }
      if (interrupts(current.text) || RULE.test(current.text)) break;
      text.push(current.text.trim());
      at += 1;
    }
    finish();
    out.push({ kind: 'list', ordered: first.ordered, start: first.number, items });
    return at;
  }

  #item(raw: string, childLines: readonly Line[], line: number, depth: number): ListItem {
    const task = TASK.exec(raw);
    const checked = task ? task[1] !== ' ' : null;
    let text = task ? raw.slice(task[0].length) : raw;
    let children: Block[] = [];
    if (childLines.length > 0) {
      if (depth + 1 < BLOCK_DEPTH) children = this.read(childLines, depth + 1);
      else text = [text, ...childLines.map((child) => child.text.trim())].join(' ').trim();
    }
    return { checked, content: this.#inline(text.trim()), children, line };
  }

  #paragraph(lines: readonly Line[], start: number, out: Block[]): number {
    let joined = (lines[start]?.text ?? '').trim();
    let previous = lines[start]?.text ?? '';
    let at = start + 1;
    while (at < lines.length) {
      const text = lines[at]?.text ?? '';
      if (isBlank(text) || interrupts(text)) break;
      joined += (HARD_BREAK.test(previous) ? '\n' : ' ') + text.trim();
      previous = text;
      at += 1;
    }
    out.push({ kind: 'p', content: this.#inline(joined) });
    return at;
  }
}
