import type { StoredRecord, WorkspaceState } from '../model/record';
import { hasFacet, isPage, noteTitle } from '../selectors/facets';
import { memoRecords } from '../state/memo';
import { normalise } from '../text/normalise';
import { invoiceNumberOf } from './invoice-key';

/** What a mention can name, each table from its written form to a record id. */
export interface LookupTables {
  readonly title: ReadonlyMap<string, string>;
  readonly alias: ReadonlyMap<string, string>;
  readonly handle: ReadonlyMap<string, string>;
  readonly tag: ReadonlyMap<string, string>;
  readonly invoice: ReadonlyMap<string, string>;
}

/** Whether `a` was created before `b` (then by id), so it keeps a contested name. */
function older(a: StoredRecord, b: StoredRecord): boolean {
  const createdA = a.created ?? '';
  const createdB = b.created ?? '';
  if (createdA !== createdB) return createdA < createdB;
  return a.id < b.id;
}

function claim(table: Map<string, StoredRecord>, key: string, record: StoredRecord): void {
  // The oldest record keeps a contested name, so a link never jumps to a newer page with the same title.
  if (key === '') return;
  const holder = table.get(key);
  if (!holder || older(record, holder)) table.set(key, record);
}

const idsOf = (table: ReadonlyMap<string, StoredRecord>): Map<string, string> => {
  const ids = new Map<string, string>();
  for (const [key, record] of table) ids.set(key, record.id);
  return ids;
};

/** The names a record can be mentioned by, normalised. */
interface RecordNames {
  readonly title?: string;
  readonly aliases: readonly string[];
  readonly handle?: string;
  readonly tag?: string;
  readonly invoice?: string;
}

// Normalising every title again after each change would dominate rebuilding the tables; record objects that did
// not change keep their names.
const namesCache = new WeakMap<StoredRecord, RecordNames>();

function namesOf(record: StoredRecord): RecordNames {
  const known = namesCache.get(record);
  if (known) return known;
  const titled = isTitled(record);
  const aliases =
    titled && Array.isArray(record.aliases)
      ? record.aliases.filter((name): name is string => typeof name === 'string').map(normalise)
      : [];
  const names: RecordNames = {
    aliases,
    ...(titled ? { title: normalise(titleOf(record)) } : {}),
    ...((record.type === 'person' || record.type === 'org') && typeof record.handle === 'string'
      ? { handle: record.handle.toLowerCase() }
      : {}),
    ...((record.type === 'place' || record.type === 'project') && typeof record.tag === 'string'
      ? { tag: record.tag.toLowerCase() }
      : {}),
  };
  const number = invoiceNumberOf(record);
  const withInvoice = number ? { ...names, invoice: number } : names;
  namesCache.set(record, withInvoice);
  return withInvoice;
}

/** Records whose title names them in `[[...]]` links: pages and items with a body. */
export function isTitled(record: StoredRecord): boolean {
  return isPage(record) || hasFacet(record, 'body');
}

export function titleOf(record: StoredRecord): string {
  return hasFacet(record, 'body')
    ? noteTitle(record)
    : typeof record.title === 'string'
      ? record.title
      : '';
}

/** The lookup tables of a state; built once per record map. */
export function lookup(state: WorkspaceState): LookupTables {
  return memoRecords(state, 'link-lookup', () => {
    const title = new Map<string, StoredRecord>();
    const alias = new Map<string, StoredRecord>();
    const handle = new Map<string, StoredRecord>();
    const tag = new Map<string, StoredRecord>();
    const invoice = new Map<string, StoredRecord>();
    for (const record of state.recs.values()) {
      const names = namesOf(record);
      if (names.title !== undefined) claim(title, names.title, record);
      for (const name of names.aliases) claim(alias, name, record);
      if (names.handle !== undefined) claim(handle, names.handle, record);
      if (names.tag !== undefined) claim(tag, names.tag, record);
      if (names.invoice !== undefined) claim(invoice, names.invoice, record);
    }
    return {
      title: idsOf(title),
      alias: idsOf(alias),
      handle: idsOf(handle),
      tag: idsOf(tag),
      invoice: idsOf(invoice),
    };
  });
}

/** The id of the record a link key names, or null. */
export function resolveLink(state: WorkspaceState, key: string): string | null {
  const colon = key.indexOf(':');
  if (colon < 0) return null;
  const kind = key.slice(0, colon);
  const value = key.slice(colon + 1);
  const tables = lookup(state);
  switch (kind) {
    case 'page':
      return tables.title.get(value) ?? tables.alias.get(value) ?? null;
    case 'person':
      return tables.handle.get(value) ?? null;
    case 'tag':
      return tables.tag.get(value) ?? null;
    case 'invoice':
      return tables.invoice.get(value) ?? null;
    default:
      return null;
  }
}

/** The keys under which a record is mentioned. */
export function keysOf(record: StoredRecord, state: WorkspaceState): string[] {
  const names = namesOf(record);
  const keys: string[] = [];
  if (names.title) keys.push(`page:${names.title}`);
  if (names.aliases.length > 0) {
    const tables = lookup(state);
    for (const alias of names.aliases) {
      // An alias that is some record's title names that record instead.
      if (alias !== '' && !tables.title.has(alias) && tables.alias.get(alias) === record.id)
        keys.push(`page:${alias}`);
    }
  }
  if (names.handle) keys.push(`person:${names.handle}`);
  if (names.tag) keys.push(`tag:${names.tag}`);
  if (names.invoice) keys.push(`invoice:${names.invoice}`);
  return [...new Set(keys)];
}
