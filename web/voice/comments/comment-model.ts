import { normalise } from '../../records/index';
import { clockText, commentLine } from '../format/clock-text';

// A recording's comments, read from its body and its marks: typed comments are body lines that begin with a
// bracketed time, marks were set while recording, and the rest of the body is free-form notes.

export interface Comment {
  readonly ms: number;
  /** The time as written (typed comments) or formatted (marks). */
  readonly at: string;
  readonly text: string;
  readonly key: string;
  readonly kind: 'line' | 'mark';
  /** The body line of a typed comment, or the index of a mark. */
  readonly place: number;
  /** The full line, or the mark's JSON text: what an edit expects to find unchanged. */
  readonly expected: string;
  /** A mark set without a label: listed as "Comment", exported as "Mark". */
  readonly bare: boolean;
}

/** The id of a comment's element in the list, which a timeline marker focuses. */
export const commentElementId = (key: string): string =>
  `orbo-comment-${key.replace(/[^a-z0-9-]/gi, '-')}`;

/** The text a mark without a label carries into lists and exports. */
export const UNLABELLED_MARK = 'Mark';

const COMMENT_LINE = /^\[(?:(\d{1,2}):)?(\d{1,2}):(\d{2})\]\s+(.+)$/;
const HEADING_LINE = /^# (.+)$/;

export interface ParsedLine {
  readonly ms: number;
  readonly at: string;
  readonly text: string;
}

/** The comment a body line holds (the line trimmed first), or null. */
export function parseCommentLine(line: string): ParsedLine | null {
  const match = COMMENT_LINE.exec(line.trim());
  if (!match) return null;
  const [, hours, minutes, seconds, text] = match;
  const ms = ((Number(hours ?? 0) * 60 + Number(minutes)) * 60 + Number(seconds)) * 1000;
  const at = hours === undefined ? `${minutes}:${seconds}` : `${hours}:${minutes}:${seconds}`;
  return { ms, at, text: text ?? '' };
}

export const bodyLines = (body: string): string[] => body.split('\n');

export interface MarkLike {
  readonly ms?: unknown;
  readonly label?: unknown;
}

/** Typed comments in body order, then marks, sorted by time; typed comments first at equal times. */
export function commentList(body: string, marks: readonly MarkLike[]): Comment[] {
  const typed: Comment[] = [];
  bodyLines(body).forEach((line, index) => {
    const parsed = parseCommentLine(line);
    if (!parsed) return;
    typed.push({
      ...parsed,
      key: `typed:${String(typed.length)}`,
      kind: 'line',
      place: index,
      expected: line,
      bare: false,
    });
  });
  const marked = marks.map((mark, index): Comment => {
    const ms = typeof mark.ms === 'number' && Number.isFinite(mark.ms) ? mark.ms : 0;
    const labelled = typeof mark.label === 'string' && mark.label !== '';
    return {
      ms,
      at: clockText(ms),
      text: labelled ? (mark.label as string) : UNLABELLED_MARK,
      bare: !labelled,
      key: `mark:${String(index)}`,
      kind: 'mark',
      place: index,
      expected: JSON.stringify(mark),
    };
  });
  return [...typed, ...marked].sort((a, b) => a.ms - b.ms);
}

/** The index of the body's heading line when its first non-blank line is a heading, else -1. */
function headingIndex(lines: readonly string[]): number {
  const first = lines.findIndex((line) => line.trim() !== '');
  return first >= 0 && HEADING_LINE.test(lines[first]!.trim()) ? first : -1;
}

/** Whether the body's heading repeats the title, so that the page shows it once, as the title. */
export function hidesHeading(body: string, title: string): boolean {
  const lines = bodyLines(body);
  const at = headingIndex(lines);
  if (at < 0) return false;
  const text = HEADING_LINE.exec(lines[at]!.trim())?.[1] ?? '';
  return normalise(text) === normalise(title);
}

/** The body without its heading (when hidden) and without comment lines, trimmed. */
export function freeNotes(body: string, hideHeading: boolean): string {
  const lines = bodyLines(body);
  const heading = hideHeading ? headingIndex(lines) : -1;
  return lines
    .filter((line, index) => index !== heading && parseCommentLine(line) === null)
    .join('\n')
    .trim();
}

/** Marks, typed comments, and the notes counted as one when there are any. */
export function commentCount(body: string, marks: readonly MarkLike[], title: string): number {
  const typed = bodyLines(body).filter((line) => parseCommentLine(line) !== null).length;
  const notes = freeNotes(body, hidesHeading(body, title)) === '' ? 0 : 1;
  return marks.length + typed + notes;
}

/** The body with a new comment line after a blank line. */
export function withComment(body: string, ms: number, text: string): string {
  return `${body.trimEnd()}\n\n${commentLine(ms, text)}\n`;
}

const collapse = (text: string): string => text.replace(/\s+/g, ' ').trim();

/** The comment line with its text replaced; its bracketed time and the whitespace after it stay. */
export function replaceLineText(line: string, text: string): string {
  const prefix = /^\s*\[[^\]]*\]\s+/.exec(line)?.[0] ?? '';
  return `${prefix}${collapse(text)}`;
}

/** A body of the heading (when hidden), the new notes and every comment line, blank lines between them. */
export function withNotes(body: string, hideHeading: boolean, notes: string): string {
  const lines = bodyLines(body);
  const heading = hideHeading ? headingIndex(lines) : -1;
  const parts = [
    heading >= 0 ? lines[heading]!.trim() : '',
    notes.trim(),
    ...lines.filter((line) => parseCommentLine(line) !== null).map((line) => line.trim()),
  ].filter((part) => part !== '');
  return `${parts.join('\n\n')}\n`;
}

export { collapse as collapseWhitespace };
