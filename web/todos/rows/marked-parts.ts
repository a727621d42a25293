// A text cut into the parts that match a search and those that do not, for marking the matches. Case is ignored;
// the text keeps its own spelling.

export interface MarkedPart {
  readonly text: string;
  readonly hit: boolean;
}

export function markedParts(text: string, search: string): MarkedPart[] {
  const wanted = search.trim().toLowerCase();
  const lower = text.toLowerCase();
  if (wanted === '' || lower.length !== text.length) return [{ text, hit: false }];
  const parts: MarkedPart[] = [];
  let from = 0;
  for (let at = lower.indexOf(wanted); at >= 0; at = lower.indexOf(wanted, at + wanted.length)) {
    if (at > from) parts.push({ text: text.slice(from, at), hit: false });
    parts.push({ text: text.slice(at, at + wanted.length), hit: true });
    from = at + wanted.length;
  }
  if (from < text.length) parts.push({ text: text.slice(from), hit: false });
  return parts;
}
