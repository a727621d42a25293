import { recordsOfType, slugify, type WorkspaceState } from '../../records/index';

// Handles (@name) of people and organisations and tags (#name) of projects and places. Each sign is one name
// space, compared without case.

export type KeyField = 'handle' | 'tag';

const KEY_TYPES: Readonly<Record<KeyField, readonly string[]>> = {
  handle: ['person', 'org'],
  tag: ['project', 'place'],
};

export const KEY_PATTERN = /^[a-z][a-z0-9-]*$/;

/** The field a type's key lives in, or undefined for types without one. */
export function keyFieldOf(type: string): KeyField | undefined {
  if (type === 'person' || type === 'org') return 'handle';
  if (type === 'project' || type === 'place') return 'tag';
  return undefined;
}

export const signOf = (field: KeyField): string => (field === 'handle' ? '@' : '#');

/** The record of the name space using the key (any case), other than the excluded one. */
export function keyOwner(
  state: WorkspaceState,
  field: KeyField,
  key: string,
  excludeId?: string,
): string | undefined {
  const wanted = key.toLowerCase();
  for (const type of KEY_TYPES[field]) {
    for (const record of recordsOfType(state, type)) {
      const value = record[field];
      if (record.id !== excludeId && typeof value === 'string' && value.toLowerCase() === wanted) {
        return record.id;
      }
    }
  }
  return undefined;
}

/** The key itself when free, else its first free "-2", "-3", … form. */
export function uniqueKey(state: WorkspaceState, field: KeyField, base: string): string {
  if (!keyOwner(state, field, base)) return base;
  for (let n = 2; ; n++) {
    const candidate = `${base}-${n}`;
    if (!keyOwner(state, field, candidate)) return candidate;
  }
}

const COMPANY_SUFFIX = /(^|[\s,])(d\.o\.o\.|s\.p\.|d\.d\.|llc|ltd|inc)(?=$|[\s,.])/giu;

/** A key made from words of the title; tags must start with a letter, so a leading digit gets the type's name. */
export function keyBase(type: string, title: string): string {
  const words = title.trim().split(/\s+/);
  const source = type === 'org' ? title.replace(COMPANY_SUFFIX, '$1') : (words[0] ?? '');
  const slug = slugify(source);
  if (keyFieldOf(type) === 'tag' && !/^[a-z]/.test(slug)) return `${type}-${slug}`;
  return slug;
}
