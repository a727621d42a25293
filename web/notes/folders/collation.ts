// Titles sort as a Slovenian reader expects: č after c, case and accents second.
const collator = new Intl.Collator('sl', { sensitivity: 'base', numeric: true });

export function compareTitles(a: string, b: string): number {
  return collator.compare(a, b);
}
