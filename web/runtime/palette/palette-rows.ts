// What the command palette lists for its input and tab: recordings and other records from their searches, then
// the commands whose words hold every word typed. Pure: the sources are passed in.

/** One row of the palette. Rows that open a record carry its address; commands carry what they run. */
export interface PaletteEntry {
  readonly key: string;
  readonly label: string;
  readonly icon: string;
  readonly group: string;
  readonly detail?: string;
  /** Key text shown at the right. */
  readonly hint?: string;
  readonly keywords?: string;
  /** The address the row opens (pending edits are saved and the settings closed first). */
  readonly href?: string;
  readonly run?: () => unknown;
}

export type PaletteTab = 'all' | 'commands';
export type PaletteScope = 'all' | 'commands';

export const PALETTE_TABS: readonly { readonly id: PaletteTab; readonly label: string }[] = [
  { id: 'all', label: 'All' },
  { id: 'commands', label: '> Commands' },
];

/** A record search: the rows for the words typed, and those shown before anything is typed. */
export interface PaletteSearch {
  readonly search: (words: readonly string[]) => readonly PaletteEntry[];
  readonly recent: () => readonly PaletteEntry[];
}

export interface PaletteSources {
  /** The recordings, newest start first. */
  readonly recordings?: PaletteSearch | undefined;
  /** Every other record that has a page, by its title. */
  readonly records?: PaletteSearch | undefined;
  /** Every command, in the order they are listed. */
  readonly commands: () => readonly PaletteEntry[];
}

/** The group whose commands an empty palette lists under the recent recordings. */
export const GO_TO_GROUP = 'Go to';
export const RECORDINGS_WITH_TEXT = 40;
export const RECORDINGS_WITHOUT_TEXT = 8;
export const RECORDS_WITH_TEXT = 40;

const COMBINING_MARKS = /\p{M}/gu;
// Printable ASCII decomposes to itself, and most titles are nothing else.
const ASCII = /^[ -~]*$/;

/** Compatibility decomposition, combining marks removed, lower case. */
export function foldPaletteText(text: string): string {
  if (ASCII.test(text)) return text.toLowerCase();
  return text.normalize('NFKD').replace(COMBINING_MARKS, '').toLowerCase();
}

/** The space-separated words of a text, folded. */
export function paletteWords(text: string): string[] {
  return foldPaletteText(text)
    .split(/\s+/)
    .filter((word) => word !== '');
}

/** The scope and the text: a leading ">" asks for commands whatever the tab. */
export function paletteScope(
  input: string,
  tab: PaletteTab,
): { scope: PaletteScope; text: string } {
  const start = input.trimStart();
  if (start.startsWith('>')) return { scope: 'commands', text: start.slice(1).trim() };
  return { scope: tab, text: input.trim() };
}

/** Whether every word occurs in the command's label, keywords and detail. */
export function commandMatches(command: PaletteEntry, words: readonly string[]): boolean {
  if (words.length === 0) return true;
  const haystack = foldPaletteText(
    [command.label, command.keywords ?? '', command.detail ?? ''].join(' '),
  );
  return words.every((word) => haystack.includes(word));
}

/** The rows for a scope and its text, in the order they show. */
export function paletteRows(
  input: string,
  tab: PaletteTab,
  sources: PaletteSources,
): PaletteEntry[] {
  const { scope, text } = paletteScope(input, tab);
  const words = paletteWords(text);
  const commands = sources.commands();
  if (scope === 'commands') return commands.filter((command) => commandMatches(command, words));
  if (words.length === 0) {
    return [
      ...(sources.recordings?.recent() ?? []).slice(0, RECORDINGS_WITHOUT_TEXT),
      ...commands.filter((command) => command.group === GO_TO_GROUP),
    ];
  }
  return [
    ...(sources.recordings?.search(words) ?? []).slice(0, RECORDINGS_WITH_TEXT),
    ...(sources.records?.search(words) ?? []).slice(0, RECORDS_WITH_TEXT),
    ...commands.filter((command) => commandMatches(command, words)),
  ];
}

/** The next active row after a step, going round at both ends; -1 without rows. */
export function stepActive(active: number, step: 1 | -1, count: number): number {
  if (count === 0) return -1;
  if (active < 0) return step === 1 ? 0 : count - 1;
  return (active + step + count) % count;
}

/** Where each group heading shows: the indexes of the rows that start a new group. */
export function groupStarts(rows: readonly PaletteEntry[]): Set<number> {
  const starts = new Set<number>();
  rows.forEach((row, at) => {
    if (at === 0 || rows[at - 1]?.group !== row.group) starts.add(at);
  });
  return starts;
}
