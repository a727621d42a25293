// A transcript's body: one spoken segment per line, "00:00:01.0–00:00:03.5 me: text". The text is what a
// transcription service wrote; lines that do not follow the form are not segments and take no index, so a
// correction's index always names the same segment for the same body.

export const MAX_TRANSCRIPT_CHARACTERS = 1_048_576;

export type Speaker = 'me' | 'them' | `s${1 | 2 | 3 | 4 | 5 | 6 | 7 | 8 | 9}`;

export interface Segment {
  /** Start and end in tenths of a second. */
  readonly start: number;
  readonly end: number;
  readonly speaker: Speaker;
  readonly text: string;
}

export interface Correction {
  readonly i: number;
  readonly text: string;
  readonly at: string;
}

const TIME = '(\\d{2}):(\\d{2}):(\\d{2})\\.(\\d)';
const SEGMENT_LINE = new RegExp(`^${TIME}–${TIME} (me|them|s[1-9]): (.*)$`);

const tenths = (h: string, m: string, s: string, t: string): number =>
  ((Number(h) * 60 + Number(m)) * 60 + Number(s)) * 10 + Number(t);

/** The segment a line holds, or null; a trailing carriage return is ignored. */
export function parseSegmentLine(line: string): Segment | null {
  const match = SEGMENT_LINE.exec(line.endsWith('\r') ? line.slice(0, -1) : line);
  if (!match) return null;
  const [, h1, m1, s1, t1, h2, m2, s2, t2, speaker, text] = match as unknown as string[];
  const start = tenths(h1!, m1!, s1!, t1!);
  const end = tenths(h2!, m2!, s2!, t2!);
  if (end < start) return null;
  return { start, end, speaker: speaker as Speaker, text: text ?? '' };
}

/** The body's segments in order, read from its first 1,048,576 characters. */
export function parseSegments(body: string): Segment[] {
  return body
    .slice(0, MAX_TRANSCRIPT_CHARACTERS)
    .split('\n')
    .flatMap((line) => parseSegmentLine(line) ?? []);
}

const two = (value: number): string => String(value).padStart(2, '0');

/** 00:01:02.5 for 625 tenths. */
export function segmentTime(value: number): string {
  const seconds = Math.floor(value / 10);
  return `${two(Math.floor(seconds / 3600))}:${two(Math.floor(seconds / 60) % 60)}:${two(seconds % 60)}.${String(value % 10)}`;
}

/** The body of these segments: one line each, line breaks inside a text made spaces. */
export function writeSegments(segments: readonly Segment[]): string {
  return segments
    .map(
      (segment) =>
        `${segmentTime(segment.start)}–${segmentTime(segment.end)} ${segment.speaker}: ${segment.text.replace(/\r\n|[\r\n]/g, ' ')}\n`,
    )
    .join('');
}

/** "Me", "Them" or "Speaker 3". */
export function speakerName(speaker: Speaker): string {
  if (speaker === 'me') return 'Me';
  if (speaker === 'them') return 'Them';
  return `Speaker ${speaker.slice(1)}`;
}

/** The segment's text as shown: its correction's text when it has one. */
export function shownText(
  segment: Segment,
  index: number,
  corrections: readonly Correction[],
): string {
  return corrections.find((correction) => correction.i === index)?.text ?? segment.text;
}
