// Flipping a task box from the read view: only the mark on the item's own line changes, so the rest of the body
// (line ends included) is written back exactly as it was.

const TASK_LINE = /^([ \t]*(?:[-*+]|[0-9]{1,9}[.)])[ \t]+\[)([ xX])(\])/;

/** The body with the task box on line `line` (0-based) flipped; unchanged when that line holds no task box. */
export function toggleTaskBox(body: string, line: number): string {
  const parts = body.split(/(\r\n|\r|\n)/);
  const index = line * 2;
  const text = parts[index];
  if (line < 0 || text === undefined) return body;
  const match = TASK_LINE.exec(text);
  if (!match) return body;
  const mark = match[2] === ' ' ? 'x' : ' ';
  parts[index] = `${match[1] ?? ''}${mark}${text.slice((match[1] ?? '').length + 1)}`;
  return parts.join('');
}
