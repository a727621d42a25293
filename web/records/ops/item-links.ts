import type { StoredRecord } from '../model/record';
import { hasFacet } from '../selectors/facets';
import { isPlainObject } from './args';
import { invalid } from './op-error';

// An item's links to people, a project, a place and a subject (optionally a moment inside a recording). Updates
// merge key by key; every value must name a record of the right type.

export const LINK_KEYS = ['people', 'project', 'place', 'about', 'aboutAt'] as const;
const LINK_KEY_SET: ReadonlySet<string> = new Set(LINK_KEYS);
const TYPED_KEYS: Readonly<Record<string, string>> = {
  people: 'person',
  project: 'project',
  place: 'place',
};
const MAIL_THREAD = /^mail:t_[a-z2-7]{16,64}$/;
export const LINKED_NOT_FOUND = 'Linked record not found';

export type Links = Readonly<Record<string, unknown>>;

/** What link merging reads of the working state. */
export interface LinkReader {
  get(id: string): StoredRecord | undefined;
  resolve(id: string): StoredRecord | undefined;
}

function resolveTarget(reader: LinkReader, key: string, value: unknown): string {
  const record = typeof value === 'string' && value !== '' ? reader.resolve(value) : undefined;
  if (!record) throw invalid(LINKED_NOT_FOUND, key);
  const type = TYPED_KEYS[key];
  if (type !== undefined && record.type !== type) throw invalid(`That can't be the ${key}`, key);
  return record.id;
}

/** The links after merging `update` into `current`; undefined when none remain. */
export function mergeLinks(
  reader: LinkReader,
  current: Links | undefined,
  update: unknown,
): Record<string, unknown> | undefined {
  if (!isPlainObject(update)) throw invalid('Links must be an object', 'links');
  const merged: Record<string, unknown> = { ...(current ?? {}) };
  for (const [key, value] of Object.entries(update)) {
    if (!LINK_KEY_SET.has(key)) throw invalid(`${key} is not a link`, key);
    if (value === undefined) continue;
    if (value === null || (Array.isArray(value) && value.length === 0)) {
      delete merged[key];
      continue;
    }
    if (key === 'aboutAt') {
      if (typeof value !== 'number' || !Number.isInteger(value) || value < 0) {
        throw invalid('Bad time in the recording', key);
      }
      merged[key] = value;
      continue;
    }
    if (typeof value === 'number') throw invalid(`${key} is not a time`, key);
    if (key === 'about' && typeof value === 'string' && value.startsWith('mail:')) {
      if (!MAIL_THREAD.test(value)) throw invalid(LINKED_NOT_FOUND, key);
      merged[key] = value;
      continue;
    }
    const values: unknown[] = Array.isArray(value) ? value : [value];
    const ids = values.map((item) => resolveTarget(reader, key, item));
    merged[key] = key === 'people' ? [...new Set(ids)] : ids[0];
  }
  if (update.about === null && update.aboutAt === undefined) delete merged.aboutAt;
  if (merged.aboutAt !== undefined) {
    const about = typeof merged.about === 'string' ? reader.get(merged.about) : undefined;
    if (!hasFacet(about, 'audio')) throw invalid('A time only goes with a recording', 'aboutAt');
  }
  return Object.keys(merged).length > 0 ? merged : undefined;
}
