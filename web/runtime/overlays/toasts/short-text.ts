// Toast texts stay short: one line, at most 32 characters.

export const SHORT_TEXT_LIMIT = 32;

/** White space collapsed and trimmed; longer than 32 code points: the first 31 (trailing spaces removed) and "…". */
export function shortText(text: string): string {
  const collapsed = text.replace(/\s+/g, ' ').trim();
  const points = [...collapsed];
  if (points.length <= SHORT_TEXT_LIMIT) return collapsed;
  return `${points
    .slice(0, SHORT_TEXT_LIMIT - 1)
    .join('')
    .trimEnd()}…`;
}
