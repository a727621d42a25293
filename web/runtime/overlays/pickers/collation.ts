// Titles are sorted the Slovenian way (č after c, š after s, ž after z).

const collator = new Intl.Collator('sl', { sensitivity: 'base', numeric: true });

export const compareTitles = (a: string, b: string): number => collator.compare(a, b);
