// Mentions written in text: `[[Page]]` wiki links, `@handle`, `#tag` and invoice numbers such as `12/2026`.
// Code is not prose: fenced blocks and inline code spans are skipped, so pasted snippets never link anything.

import { normalise } from '../text/normalise';

export type LinkKind = 'wikilink' | 'mention' | 'tag' | 'invoice';

/** One mention found in a text. `start`/`end` are offsets into the scanned text (end exclusive). */
export interface LinkToken {
  readonly kind: LinkKind;
  readonly raw: string;
  readonly key: string;
  readonly target: string;
  readonly start: number;
  readonly end: number;
  readonly label?: string;
}

const FENCE_OPEN = / {0,3}(`{3,}|~{3,})/y;
const BACKQUOTE = 0x60;
const WIKILINK = /\[\[([^[\]\r\n|]{1,200})(?:\|([^[\]\r\n]{1,200}))?\]\]/y;
const MENTION = /@([\p{L}0-9][\p{L}0-9-]{0,63})/uy;
const TAG = /#(\p{L}[\p{L}0-9-]{0,63})/uy;
const INVOICE = /([0-9]{1,3})\/(20[0-9]{2}|[0-9]{2})(?![\p{L}0-9_/])/uy;

// What may not stand right before each sigil: otherwise e-mail addresses, URLs, entities and dates would link.
const NOT_BEFORE_MENTION = /[\p{L}0-9_@.&/-]/u;
const NOT_BEFORE_TAG = /[\p{L}0-9_#&/-]/u;
const NOT_BEFORE_INVOICE = /[\p{L}0-9_/.]/u;

function allowedAfter(text: string, at: number, forbidden: RegExp): boolean {
  if (at === 0) return true;
  // A lone surrogate half never matches \p{L}; read the whole code point before the sigil.
  const before = String.fromCodePoint(text.codePointAt(at - 1) ?? 0);
  const lowSurrogate = /[\uDC00-\uDFFF]/.test(before) && at >= 2;
  const point = lowSurrogate ? String.fromCodePoint(text.codePointAt(at - 2) ?? 0) : before;
  return !forbidden.test(point);
}

function trimTrailingHyphens(value: string): string {
  return value.replace(/-+$/, '');
}

/**
 * The token starting exactly at `at`, or null. The characters before `at` decide whether a sigil may start one;
 * the markdown reader asks position by position so that rendered links and backlinks follow the same rules.
 */
export function tokenAt(text: string, at: number): LinkToken | null {
  const first = text[at];
  if (first === '[') {
    WIKILINK.lastIndex = at;
    const match = WIKILINK.exec(text);
    if (match) {
      const target = (match[1] ?? '').trim();
      if (target !== '') {
        const label = match[2]?.trim();
        const end = at + match[0].length;
        return {
          kind: 'wikilink',
          raw: match[0],
          key: `page:${normalise(target)}`,
          target,
          start: at,
          end,
          ...(label ? { label } : {}),
        };
      }
    }
    return null;
  }
  if (first === '@') {
    if (!allowedAfter(text, at, NOT_BEFORE_MENTION)) return null;
    MENTION.lastIndex = at;
    const match = MENTION.exec(text);
    if (!match) return null;
    const target = trimTrailingHyphens(match[1] ?? '');
    return {
      kind: 'mention',
      raw: match[0],
      key: `person:${target.toLowerCase()}`,
      target,
      start: at,
      end: at + match[0].length,
    };
  }
  if (first === '#') {
    if (!allowedAfter(text, at, NOT_BEFORE_TAG)) return null;
    TAG.lastIndex = at;
    const match = TAG.exec(text);
    if (!match) return null;
    const target = trimTrailingHyphens(match[1] ?? '');
    return {
      kind: 'tag',
      raw: match[0],
      key: `tag:${target.toLowerCase()}`,
      target,
      start: at,
      end: at + match[0].length,
    };
  }
  if (first !== undefined && first >= '0' && first <= '9') {
    if (!allowedAfter(text, at, NOT_BEFORE_INVOICE)) return null;
    INVOICE.lastIndex = at;
    const match = INVOICE.exec(text);
    if (!match) return null;
    const year = match[2] ?? '';
    const target = `${match[1] ?? ''}/${year.length === 2 ? `20${year}` : year}`;
    return {
      kind: 'invoice',
      raw: match[0],
      key: `invoice:${target}`,
      target,
      start: at,
      end: at + match[0].length,
    };
  }
  return null;
}

/** Whether a token can start with this character: `[`, `@`, `#` or a digit. */
function mayStartToken(code: number): boolean {
  return code === 0x5b || code === 0x40 || code === 0x23 || (code >= 0x30 && code <= 0x39);
}

/** Tokens of `text` between `from` and `to`; the sigil rules still see the characters before `from`. */
function scanPiece(text: string, from: number, to: number, out: LinkToken[]): void {
  let at = from;
  while (at < to) {
    if (!mayStartToken(text.charCodeAt(at))) {
      at += 1;
      continue;
    }
    const token = tokenAt(text, at);
    // Only a wiki link can run past its piece (into inline code); the other patterns stop at a backquote.
    if (token && token.end <= to) {
      out.push(token);
      at = token.end;
    } else {
      at += 1;
    }
  }
}

/** The end of the run of backquotes starting at `at`, within the line. */
function runEndOf(text: string, at: number, lineEnd: number): number {
  let end = at;
  while (end < lineEnd && text.charCodeAt(end) === BACKQUOTE) end += 1;
  return end;
}

/** The next backquote in [from, to), or -1. A bounded loop: indexOf would search on past the line. */
function nextBackquote(text: string, from: number, to: number): number {
  for (let at = from; at < to; at++) if (text.charCodeAt(at) === BACKQUOTE) return at;
  return -1;
}

/** Scans one line outside fenced blocks, skipping inline code spans. */
function scanLine(text: string, lineStart: number, lineEnd: number, out: LinkToken[]): void {
  let pieceStart = lineStart;
  let at = lineStart;
  for (;;) {
    const quote = nextBackquote(text, at, lineEnd);
    if (quote === -1) break;
    const runEnd = runEndOf(text, quote, lineEnd);
    const runLength = runEnd - quote;
    const close = closingRun(text, runEnd, lineEnd, runLength);
    if (close === -1) {
      // An unclosed span is plain text: keep scanning after the backquotes.
      at = runEnd;
      continue;
    }
    scanPiece(text, pieceStart, quote, out);
    at = close + runLength;
    pieceStart = at;
  }
  scanPiece(text, pieceStart, lineEnd, out);
}

/** Start of the next run of exactly `length` backquotes in [from, to), or -1. */
function closingRun(text: string, from: number, to: number, length: number): number {
  let at = from;
  for (;;) {
    const quote = nextBackquote(text, at, to);
    if (quote === -1) return -1;
    const runEnd = runEndOf(text, quote, to);
    if (runEnd - quote === length) return quote;
    at = runEnd;
  }
}

/** The link tokens of `text`, in order of appearance. */
export function scanLinks(text: string): LinkToken[] {
  const out: LinkToken[] = [];
  let fence: { char: string; length: number } | null = null;
  let lineStart = 0;
  while (lineStart <= text.length) {
    const newline = text.indexOf('\n', lineStart);
    const lineEnd = newline === -1 ? text.length : newline;
    FENCE_OPEN.lastIndex = lineStart;
    const opener = FENCE_OPEN.exec(text)?.[1];
    if (fence) {
      if (opener && opener[0] === fence.char && opener.length >= fence.length) fence = null;
    } else if (opener) {
      fence = { char: opener[0] ?? '`', length: opener.length };
    } else {
      scanLine(text, lineStart, lineEnd, out);
    }
    if (newline === -1) break;
    lineStart = newline + 1;
  }
  return out;
}
