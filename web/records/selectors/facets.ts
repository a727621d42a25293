import {
  type Facet,
  type ItemRecord,
  PAGE_TYPES,
  type PageType,
  type StoredRecord,
} from '../model/record';

// Questions about one record that need no state.

const PAGE_TYPE_SET: ReadonlySet<string> = new Set(PAGE_TYPES);

export function isItem(record: StoredRecord | undefined | null): record is ItemRecord {
  return record?.type === 'item';
}

/** Whether an item carries a facet; a list facet counts only with at least one entry. Other types have none. */
export function hasFacet(record: StoredRecord | undefined | null, facet: Facet): boolean {
  if (!isItem(record)) return false;
  const value = record[facet];
  if (value === undefined) return false;
  return Array.isArray(value) ? value.length > 0 : true;
}

export function isPageType(type: string): type is PageType {
  return PAGE_TYPE_SET.has(type);
}

export function isPage(record: StoredRecord | undefined | null): boolean {
  return record ? isPageType(record.type) : false;
}

/** Pages and items with a body have a markdown text. */
export function hasText(record: StoredRecord | undefined | null): boolean {
  return isPage(record) || hasFacet(record, 'body');
}

/** What the record shows as: `note`, `todo` or `event` for items, by their first matching facet; else the type. */
export function displayKind(record: StoredRecord): string {
  if (hasFacet(record, 'body')) return 'note';
  if (hasFacet(record, 'task')) return 'todo';
  if (hasFacet(record, 'time')) return 'event';
  return record.type;
}

const KIND_FACETS: Readonly<Record<string, Facet>> = { todo: 'task', event: 'time', note: 'body' };

/** For `todo`, `event` and `note`: whether the record has the matching facet; otherwise type equality. */
export function isKind(record: StoredRecord, kind: string): boolean {
  const facet = Object.hasOwn(KIND_FACETS, kind) ? KIND_FACETS[kind] : undefined;
  return facet ? hasFacet(record, facet) : record.type === kind;
}

const PRIMARY_FACETS: readonly Facet[] = ['body', 'task', 'time', 'reminders'];

export function firstFacet(record: StoredRecord): Facet | undefined {
  return PRIMARY_FACETS.find((facet) => hasFacet(record, facet));
}

function bodyFacetOf(
  record: StoredRecord,
): { readonly slug?: unknown; readonly title?: unknown } | undefined {
  const body = record.body;
  return typeof body === 'object' && body !== null
    ? (body as { slug?: unknown; title?: unknown })
    : undefined;
}

/** The body's title, else the record's title, else an empty text. */
export function noteTitle(record: StoredRecord): string {
  const bodyTitle = bodyFacetOf(record)?.title;
  if (typeof bodyTitle === 'string' && bodyTitle) return bodyTitle;
  return typeof record.title === 'string' ? record.title : '';
}

/** The body's slug, else the record's slug. */
export function slugOf(record: StoredRecord): string {
  const bodySlug = bodyFacetOf(record)?.slug;
  return typeof bodySlug === 'string' && bodySlug ? bodySlug : record.slug;
}
