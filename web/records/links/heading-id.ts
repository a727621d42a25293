// Anchors of headings inside one rendered text. Ids are ASCII so that they survive in a route's hash unescaped.

const COMBINING_MARKS = /[\u0300-\u036f]/g;
const LIMIT = 60;

/** The anchor id of a heading; `used` collects the ids of the text so far, so repeats get -2, -3, ... */
export function headingId(text: string, used: Set<string>): string {
  const slug = text
    .normalize('NFD')
    .replace(COMBINING_MARKS, '')
    .toLowerCase()
    .replace(/[^a-z0-9]+/g, '-')
    .replace(/^-+|-+$/g, '')
    .slice(0, LIMIT);
  const base = `h-${slug === '' ? 'section' : slug}`;
  let id = base;
  for (let n = 2; used.has(id); n++) id = `${base}-${n}`;
  used.add(id);
  return id;
}
