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

const byCreation = (a: StoredRecord, b: StoredRecord): number => {
  const createdA = a.created ?? '';
  const createdB = b.created ?? '';
  if (createdA !== createdB) return createdA < createdB ? -1 : 1;
  return a.id < b.id ? -1 : a.id > b.id ? 1 : 0;
};

function claim(table: Map<string, string>, key: string, id: string): void {
  // The oldest record keeps a contested name, so a link never jumps to a newer page with the same title.
  if (key !== '' && !table.has(key)) table.set(key, id);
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
    const title = new Map<string, string>();
    const alias = new Map<string, string>();
    const handle = new Map<string, string>();
    const tag = new Map<string, string>();
    const invoice = new Map<string, string>();
    const records = [...state.recs.values()].sort(byCreation);
    for (const record of records) {
      if (isTitled(record)) {
        claim(title, normalise(titleOf(record)), record.id);
        if (Array.isArray(record.aliases)) {
          for (const name of record.aliases)
            if (typeof name === 'string') claim(alias, normalise(name), record.id);
        }
      }
      if ((record.type === 'person' || record.type === 'org') && typeof record.handle === 'string')
        claim(handle, record.handle.toLowerCase(), record.id);
      if ((record.type === 'place' || record.type === 'project') && typeof record.tag === 'string')
        claim(tag, record.tag.toLowerCase(), record.id);
      const number = invoiceNumberOf(record);
      if (number) claim(invoice, number, record.id);
    }
    return { title, alias, handle, tag, invoice };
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
  const keys: string[] = [];
  if (isTitled(record)) {
    const title = normalise(titleOf(record));
    if (title !== '') keys.push(`page:${title}`);
    if (Array.isArray(record.aliases)) {
      const tables = lookup(state);
      for (const name of record.aliases) {
        if (typeof name !== 'string') continue;
        const alias = normalise(name);
        // An alias that is some record's title names that record instead.
        if (alias !== '' && !tables.title.has(alias) && tables.alias.get(alias) === record.id)
          keys.push(`page:${alias}`);
      }
    }
  }
  if (
    (record.type === 'person' || record.type === 'org') &&
    typeof record.handle === 'string' &&
    record.handle
  )
    keys.push(`person:${record.handle.toLowerCase()}`);
  if (
    (record.type === 'place' || record.type === 'project') &&
    typeof record.tag === 'string' &&
    record.tag
  )
    keys.push(`tag:${record.tag.toLowerCase()}`);
  const number = invoiceNumberOf(record);
  if (number) keys.push(`invoice:${number}`);
  return [...new Set(keys)];
}
