// Anchors of headings inside one rendered text. Ids are ASCII so that they survive in a route's hash unescaped.

const COMBINING_MARKS = /[\u0300-\u036f]/g;
const LIMIT = 60;

// Where the search for a free suffix of each base goes on, per set of used ids. Ids are only ever added, so the
// first free suffix never moves down, and a text with thousands of equal headings does not search from -2 each time.
const nextSuffixes = new WeakMap<Set<string>, Map<string, number>>();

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
  if (!used.has(base)) {
    used.add(base);
    return base;
  }
  let suffixes = nextSuffixes.get(used);
  if (!suffixes) {
    suffixes = new Map();
    nextSuffixes.set(used, suffixes);
  }
  let n = suffixes.get(base) ?? 2;
  while (used.has(`${base}-${n}`)) n++;
  suffixes.set(base, n + 1);
  const id = `${base}-${n}`;
  used.add(id);
  return id;
}
