// What the day hub shows of the day's note: its first three content lines, without headings and markup.

const HEADING = /^\s{0,3}#{1,6}\s/;
const MARKUP = /^\s*(?:>\s*)*(?:[-*+]\s+|\d+[.)]\s+)?(?:\[[ xX]\]\s+)?/;

export function notePreviewLines(text: string, count = 3): string[] {
  const lines: string[] = [];
  for (const raw of text.split('\n')) {
    if (lines.length >= count) break;
    if (HEADING.test(raw)) continue;
    const line = raw.replace(MARKUP, '').replace(/[*_`]/g, '').trim();
    if (line !== '') lines.push(line);
  }
  return lines;
}

/** The placeholder of the quick-add field of the lane. */
export function laneFieldPlaceholder(
  view: string,
  anchor: string,
  today: string,
  dayWordOf: (day: string) => string,
): string {
  if (view !== 'day') return 'Add a todo…';
  if (anchor === today) return 'Add a todo for today…';
  return `Add a todo for ${dayWordOf(anchor)}…`;
}
