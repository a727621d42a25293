import type { QuickParse } from '../quick-add/index';

// The typed line cut into runs for the highlight layer behind the input: plain text, recognised phrases (by kind)
// and the suggested name.

export interface Span {
  readonly text: string;
  /** A chip kind, `suggestion`, or nothing for plain text. */
  readonly kind?: string;
}

export function spansOf(text: string, parse: QuickParse | undefined): Span[] {
  const marks = [
    ...(parse?.chips ?? []).map((chip) => ({ start: chip.start, end: chip.end, kind: chip.kind })),
    ...(parse?.suggestion
      ? [{ start: parse.suggestion.start, end: parse.suggestion.end, kind: 'suggestion' }]
      : []),
  ].sort((a, b) => a.start - b.start);
  const spans: Span[] = [];
  let at = 0;
  for (const mark of marks) {
    if (mark.start < at || mark.end > text.length) continue;
    if (mark.start > at) spans.push({ text: text.slice(at, mark.start) });
    spans.push({ text: text.slice(mark.start, mark.end), kind: mark.kind });
    at = mark.end;
  }
  if (at < text.length) spans.push({ text: text.slice(at) });
  return spans;
}
