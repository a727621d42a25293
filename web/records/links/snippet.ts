import type { LinkToken } from './scan-links';
import { scanLinks } from './scan-links';

/** The line around the first matching mention: `before`, the `match` itself, `after`, and how many more match. */
export interface Snippet {
  readonly before: string;
  readonly match: string;
  readonly after: string;
  readonly more: number;
}

const BEFORE_LIMIT = 60;
const AFTER_LIMIT = 80;
// List bullets, quote marks, heading marks and task boxes say nothing about the mention.
const LINE_DECORATION = /^(?:[ \t>*#-]|\[[ xX]\])*/;

function matchText(token: LinkToken): string {
  if (token.label) return token.label;
  return token.kind === 'wikilink' ? token.raw.slice(2, -2) : token.raw;
}

/** The snippet of `text` for a record mentioned under any of `keys`. */
export function snippetOf(text: string, keys: ReadonlySet<string>): Snippet {
  const matching = scanLinks(text).filter((token) => keys.has(token.key));
  const first = matching[0];
  if (!first) return { before: text.slice(0, AFTER_LIMIT), match: '', after: '', more: 0 };
  const lineStart = text.lastIndexOf('\n', first.start - 1) + 1;
  const newline = text.indexOf('\n', first.end);
  const lineEnd = newline === -1 ? text.length : newline;
  let before = text.slice(lineStart, first.start).replace(LINE_DECORATION, '');
  if (before.length > BEFORE_LIMIT) before = `…${before.slice(-(BEFORE_LIMIT - 1))}`;
  let after = text.slice(first.end, lineEnd).replace(/\r$/, '');
  if (after.length > AFTER_LIMIT) after = `${after.slice(0, AFTER_LIMIT - 1)}…`;
  return { before, match: matchText(first), after, more: matching.length - 1 };
}
