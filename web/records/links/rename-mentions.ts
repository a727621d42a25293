import { scanLinks } from './scan-links';

/**
 * The text with every `@old` (kind `mention`) or `#old` (kind `tag`) rewritten to the new value, ignoring case.
 * Code is left alone, and trailing hyphens written after a handle stay where they were.
 */
export function renameMentions(
  text: string,
  kind: 'mention' | 'tag',
  oldValue: string,
  newValue: string,
): string {
  const sigil = kind === 'mention' ? '@' : '#';
  const old = oldValue.toLowerCase();
  const tokens = scanLinks(text).filter(
    (token) => token.kind === kind && token.target.toLowerCase() === old,
  );
  let out = text;
  for (let i = tokens.length - 1; i >= 0; i--) {
    const token = tokens[i];
    if (!token) continue;
    out =
      out.slice(0, token.start) +
      sigil +
      newValue +
      out.slice(token.start + 1 + token.target.length);
  }
  return out;
}
