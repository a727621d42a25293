// Inline markdown: code spans, images (shown as links, never embedded), wiki links, links, bare web addresses,
// mentions, tags, invoice references and emphasis. One pass from left to right; every search for a closing
// marker remembers where it failed, so a hostile line costs time in proportion to its length.

import { linkTokenAt } from '../../records';
import { allowedAddress } from './addresses';
import type { Inline, ParseOptions } from './nodes';

/** Emphasis and link text nest at most this deep; deeper markers stay literal. */
export const INLINE_DEPTH = 4;

const ESCAPABLE = new Set(['\\', '`', '*', '_', '[', ']', '#', '@', '!', '~', '|', '>', '-']);
const LINK_TEXT_LIMIT = 500;
const ADDRESS_LIMIT = 2000;
const LINK_TAIL = /\([ \t]*([^\s()]{0,2000})(?:[ \t]+"[^"\n]{0,500}")?[ \t]*\)/y;
const IMAGE_TAIL = /\(([^\s()]{1,2000})\)/y;
const WORD_CHAR = /[\p{L}\p{N}_]/u;
const LETTER_OR_DIGIT = /[\p{L}\p{N}]/u;
const BLANK = /\s/;
const BARE_STOP = /[\s<>()[\]]/;
const BARE_TRAILING = /[.,;:!?'"]+$/;
/** Characters that may start something other than plain text. */
const SPECIAL = /[\\\n`![h@#*_~0-9]/;

interface Mode {
  readonly foreign: boolean;
  /** Inside link text: no nested links and no references, since an anchor may not hold another. */
  readonly inLink: boolean;
}

/** The inline nodes of `text`. A line feed is a hard line break. */
export function parseInline(text: string, options: ParseOptions = {}): Inline[] {
  return readInline(text, 0, { foreign: options.foreign === true, inLink: false });
}

export function readInline(text: string, depth: number, mode: Mode): Inline[] {
  return new InlineReader(text, depth, mode).read();
}

class InlineReader {
  readonly #text: string;
  readonly #depth: number;
  readonly #mode: Mode;
  readonly #out: Inline[] = [];
  #plain = '';
  /** For each searched marker, the position from which it no longer occurs. */
  readonly #absentFrom = new Map<string, number>();
  #closingBracket: Int32Array | null = null;

  constructor(text: string, depth: number, mode: Mode) {
    this.#text = text;
    this.#depth = depth;
    this.#mode = mode;
  }

  read(): Inline[] {
    const text = this.#text;
    let at = 0;
    let runStart = 0;
    while (at < text.length) {
      if (!SPECIAL.test(text[at] ?? '')) {
        at += 1;
        continue;
      }
      this.#plain += text.slice(runStart, at);
      runStart = at;
      const next = this.#special(at);
      if (next === at) {
        at += 1;
        continue;
      }
      at = next;
      runStart = at;
    }
    this.#plain += text.slice(runStart);
    this.#flush();
    return this.#out;
  }

  /** Reads the construct at `at` and answers where reading goes on; `at` itself when it is plain text. */
  #special(at: number): number {
    const text = this.#text;
    const char = text[at];
    switch (char) {
      case '\\':
        return this.#escape(at);
      case '\n':
        this.#push({ kind: 'br' });
        return at + 1;
      case '`':
        return this.#codeSpan(at);
      case '!':
        return text[at + 1] === '[' ? this.#image(at) : at;
      case '[':
        return this.#bracket(at);
      case 'h':
        return this.#bareAddress(at);
      case '@':
      case '#':
        return this.#reference(at);
      case '*':
      case '_':
      case '~':
        return this.#emphasis(at);
      default:
        return char !== undefined && char >= '0' && char <= '9' ? this.#reference(at) : at;
    }
  }

  #escape(at: number): number {
    const next = this.#text[at + 1];
    if (next === undefined || !ESCAPABLE.has(next)) return at;
    this.#plain += next;
    return at + 2;
  }

  #codeSpan(at: number): number {
    const text = this.#text;
    let runEnd = at;
    while (text[runEnd] === '`') runEnd += 1;
    const fence = text.slice(at, runEnd);
    const close = this.#closingRun(fence, runEnd);
    if (close < 0) {
      this.#plain += fence;
      return runEnd;
    }
    let code = text.slice(runEnd, close);
    if (code.length >= 2 && code.startsWith(' ') && code.endsWith(' ')) code = code.slice(1, -1);
    this.#push({ kind: 'code', text: code });
    return close + fence.length;
  }

  /** The start of the next run of exactly `fence` from `from`, or -1. */
  #closingRun(fence: string, from: number): number {
    const text = this.#text;
    let at = from;
    for (;;) {
      const found = this.#find(fence, at);
      if (found < 0) return -1;
      let end = found + fence.length;
      if (text[end] !== '`') return found;
      while (text[end] === '`') end += 1;
      at = end;
    }
  }

  /** indexOf that remembers a miss, so that later searches for the same marker answer at once. */
  #find(marker: string, from: number): number {
    const absent = this.#absentFrom.get(marker);
    if (absent !== undefined && from >= absent) return -1;
    const found = this.#text.indexOf(marker, from);
    if (found < 0) this.#absentFrom.set(marker, from);
    return found;
  }

  /** The `]` that closes the `[` at `at`, within the link text limit, or -1. */
  #closeOf(at: number): number {
    if (!this.#closingBracket) this.#closingBracket = matchBrackets(this.#text);
    const close = this.#closingBracket[at] ?? -1;
    return close >= 0 && close - at - 1 <= LINK_TEXT_LIMIT ? close : -1;
  }

  #image(at: number): number {
    const text = this.#text;
    const close = this.#closeOf(at + 1);
    if (close < 0) return at;
    IMAGE_TAIL.lastIndex = close + 1;
    const tail = IMAGE_TAIL.exec(text);
    if (!tail) return at;
    const alt = text.slice(at + 2, close);
    const address = allowedAddress(tail[1] ?? '');
    if (address && !this.#mode.inLink && !(address.internal && this.#mode.foreign)) {
      this.#push({
        kind: 'link',
        href: address.href,
        external: address.external,
        content: [{ kind: 'text', text: alt === '' ? 'image' : alt }],
      });
    } else {
      this.#plain += alt;
    }
    return close + 1 + tail[0].length;
  }

  #bracket(at: number): number {
    const text = this.#text;
    if (text[at + 1] === '[') {
      const token = linkTokenAt(text, at);
      if (token?.kind === 'wikilink') {
        if (this.#mode.foreign || this.#mode.inLink) this.#plain += token.raw;
        else
          this.#push({
            kind: 'wikilink',
            target: token.target,
            ...(token.label !== undefined ? { label: token.label } : {}),
            key: token.key,
          });
        return token.end;
      }
    }
    const close = this.#closeOf(at);
    if (close < 0) return at;
    LINK_TAIL.lastIndex = close + 1;
    const tail = LINK_TAIL.exec(text);
    if (!tail) return at;
    const inner = text.slice(at + 1, close);
    const content: Inline[] =
      this.#depth >= INLINE_DEPTH
        ? [{ kind: 'text', text: inner }]
        : readInline(inner, this.#depth + 1, { ...this.#mode, inLink: true });
    const address = allowedAddress(tail[1] ?? '');
    if (address && !this.#mode.inLink && !(address.internal && this.#mode.foreign)) {
      this.#push({ kind: 'link', href: address.href, external: address.external, content });
    } else {
      for (const node of content) this.#push(node);
    }
    return close + 1 + tail[0].length;
  }

  #bareAddress(at: number): number {
    const text = this.#text;
    if (this.#mode.inLink) return at;
    const scheme = text.startsWith('https://', at) ? 8 : text.startsWith('http://', at) ? 7 : 0;
    if (scheme === 0) return at;
    if (at > 0 && WORD_CHAR.test(text[at - 1] ?? '')) return at;
    let end = at + scheme;
    const limit = Math.min(text.length, at + ADDRESS_LIMIT);
    while (end < limit && !BARE_STOP.test(text[end] ?? '')) end += 1;
    const address = text.slice(at, end).replace(BARE_TRAILING, '');
    if (address.length <= scheme) return at;
    this.#push({
      kind: 'link',
      href: address,
      external: true,
      content: [{ kind: 'text', text: address }],
    });
    return at + address.length;
  }

  #reference(at: number): number {
    if (this.#mode.foreign || this.#mode.inLink) return at;
    const token = linkTokenAt(this.#text, at);
    if (!token) return at;
    switch (token.kind) {
      case 'mention':
        this.#push({ kind: 'mention', handle: token.target.toLowerCase(), key: token.key });
        break;
      case 'tag':
        this.#push({ kind: 'tag', tag: token.target.toLowerCase(), key: token.key });
        break;
      case 'invoice': {
        const [number = '0', year = '0'] = token.target.split('/');
        this.#push({
          kind: 'invoice',
          number: Number(number),
          year: Number(year),
          raw: token.raw,
          key: token.key,
        });
        break;
      }
      default:
        return at;
    }
    return token.end;
  }

  #emphasis(at: number): number {
    const text = this.#text;
    const char = text[at] ?? '';
    const double = text[at + 1] === char;
    if (char === '~' && !double) return at;
    const marker = double ? char + char : char;
    const contentStart = at + marker.length;
    const literal = (): number => {
      this.#plain += marker;
      return contentStart;
    };
    if (this.#depth >= INLINE_DEPTH) return literal();
    // snake_case and 2_000 stay as written.
    if (char === '_' && at > 0 && LETTER_OR_DIGIT.test(text[at - 1] ?? '')) return literal();
    const first = text[contentStart];
    if (first === undefined || BLANK.test(first)) return literal();
    const close = this.#find(marker, contentStart + 1);
    if (close < 0 || BLANK.test(text[close - 1] ?? '')) return literal();
    if (char === '_' && LETTER_OR_DIGIT.test(text[close + marker.length] ?? '')) return literal();
    const content = readInline(text.slice(contentStart, close), this.#depth + 1, this.#mode);
    const kind = char === '~' ? 'del' : double ? 'strong' : 'em';
    this.#push({ kind, content });
    return close + marker.length;
  }

  #flush(): void {
    if (this.#plain === '') return;
    const last = this.#out[this.#out.length - 1];
    if (last?.kind === 'text')
      this.#out[this.#out.length - 1] = { kind: 'text', text: last.text + this.#plain };
    else this.#out.push({ kind: 'text', text: this.#plain });
    this.#plain = '';
  }

  #push(node: Inline): void {
    if (node.kind === 'text') {
      this.#plain += node.text;
      return;
    }
    this.#flush();
    this.#out.push(node);
  }
}

/** For every `[`, the `]` that closes it (nesting counted, escaped brackets skipped), else -1. One pass. */
function matchBrackets(text: string): Int32Array {
  const close = new Int32Array(text.length).fill(-1);
  const open: number[] = [];
  for (let at = 0; at < text.length; at++) {
    const char = text[at];
    if (char === '\\') at += 1;
    else if (char === '[') open.push(at);
    else if (char === ']') {
      const start = open.pop();
      if (start !== undefined) close[start] = at;
    }
  }
  return close;
}
