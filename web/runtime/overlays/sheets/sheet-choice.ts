import type { SheetLoader } from '../../registry/types';
import type { ParsedSheet } from './sheet-address';

// Which component a sheet address shows. Items, and todos and events that are not new, open in the item sheet;
// otherwise the sheet a feature registered for the kind; otherwise a generic sheet of the workspace; otherwise
// the placeholder of a sheet still to come.

/** The generic sheets the workspace itself offers (the object pages bring them). */
export interface BuiltinSheets {
  readonly item?: SheetLoader;
  /** The generic record sheet: events, stays, bills and todos. */
  readonly record?: SheetLoader;
  /** The generic create sheet: kind `new`. */
  readonly create?: SheetLoader;
}

const RECORD_KINDS: ReadonlySet<string> = new Set(['event', 'stay', 'bill', 'todo']);
const ITEM_KINDS: ReadonlySet<string> = new Set(['todo', 'event']);

export type SheetChoice =
  | { readonly source: 'item' | 'registered' | 'record' | 'create'; readonly load: SheetLoader }
  | { readonly source: 'placeholder' };

export function chooseSheet(
  sheet: Pick<ParsedSheet, 'kind' | 'args'>,
  registered: (kind: string) => SheetLoader | undefined,
  builtins: BuiltinSheets,
): SheetChoice {
  const { kind, args } = sheet;
  const itemSheet = builtins.item;
  if (itemSheet && (kind === 'item' || (ITEM_KINDS.has(kind) && args['new'] !== '1')))
    return { source: 'item', load: itemSheet };
  const own = registered(kind);
  if (own) return { source: 'registered', load: own };
  if (RECORD_KINDS.has(kind) && builtins.record) return { source: 'record', load: builtins.record };
  if (kind === 'new' && builtins.create) return { source: 'create', load: builtins.create };
  return { source: 'placeholder' };
}

/** The placeholder's title: the kind with blanks for its dashes and its first letter upper-cased. */
export function placeholderTitle(kind: string): string {
  const words = kind.replaceAll('-', ' ');
  return words.charAt(0).toUpperCase() + words.slice(1);
}

// A slot that starts empty (a sheet then shows its placeholder); the object pages connect their sheets when they
// load, later than the sheet column may first show.
let builtinSheets: BuiltinSheets = {};

export const currentBuiltinSheets = (): BuiltinSheets => builtinSheets;

/** Connects the generic sheets; returns the function that disconnects them. */
export function connectBuiltinSheets(sheets: BuiltinSheets): () => void {
  const before = builtinSheets;
  builtinSheets = { ...before, ...sheets };
  return () => {
    builtinSheets = before;
  };
}
