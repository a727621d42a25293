// The first level-1 heading of a note is its title: typing a new one renames the page when editing ends, and a
// refused rename puts the old title back on that same line.

const FENCE = /^[ \t]{0,3}(`{3,}|~{3,})/;
const TITLE_HEADING = /^([ \t]{0,3})#[ \t]+(.*?)(?:[ \t]+#+)?[ \t]*$/;

export interface TitleHeading {
  readonly title: string;
  /** Offsets of the heading line in the text (end exclusive, before the line end). */
  readonly start: number;
  readonly end: number;
  readonly indent: string;
}

/** The first level-1 heading outside fenced code, or null. */
export function firstTitleHeading(text: string): TitleHeading | null {
  let fence: string | null = null;
  let start = 0;
  while (start <= text.length) {
    const newline = text.indexOf('\n', start);
    const end = newline === -1 ? text.length : newline;
    const line = text.slice(start, end).replace(/\r$/, '');
    const opener = FENCE.exec(line)?.[1];
    if (fence) {
      if (opener && opener[0] === fence[0] && opener.length >= fence.length) fence = null;
    } else if (opener) {
      fence = opener;
    } else {
      const heading = TITLE_HEADING.exec(line);
      if (heading)
        return {
          title: (heading[2] ?? '').trim(),
          start,
          end: start + line.length,
          indent: heading[1] ?? '',
        };
    }
    if (newline === -1) break;
    start = newline + 1;
  }
  return null;
}

/** The text with its first level-1 heading written as "# " + title, its leading blanks kept. */
export function withTitleHeading(text: string, title: string): string {
  const heading = firstTitleHeading(text);
  if (!heading) return text;
  return `${text.slice(0, heading.start)}${heading.indent}# ${title}${text.slice(heading.end)}`;
}

/** Whether the body holds nothing but, at most, a heading repeating the title. */
export function isEmptyBody(text: string, title: string): boolean {
  const trimmed = text.trim();
  if (trimmed === '') return true;
  const heading = firstTitleHeading(trimmed);
  return (
    heading !== null &&
    heading.start === 0 &&
    heading.end === trimmed.length &&
    heading.title === title.trim()
  );
}
