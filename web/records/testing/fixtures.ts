import type { StoredRecord } from '../model/record';

// Small record factories for tests: valid common fields, and whatever the test cares about on top.

const AT = '2026-10-19T09:00:00';

export function common(id: string, type: string, slug: string, title: string | null = null) {
  return {
    id,
    type,
    slug,
    title,
    aliases: [],
    archived: null,
    created: AT,
    createdBy: 'tamsel@test',
    updated: AT,
    updatedBy: 'tamsel@test',
  };
}

export function folder(slug: string, extra: Record<string, unknown> = {}): StoredRecord {
  return {
    ...common(`folder:${slug}`, 'folder', slug, slug),
    tree: 'notes',
    parent: null,
    dir: slug,
    locked: false,
    ...extra,
  };
}

export function note(
  key: string,
  title: string,
  extra: Record<string, unknown> = {},
): StoredRecord {
  return {
    ...common(`item:${key}`, 'item', key, title),
    body: { folder: 'folder:notes-inbox' },
    ...extra,
  };
}

export function todo(
  key: string,
  title: string,
  extra: Record<string, unknown> = {},
): StoredRecord {
  return {
    ...common(`todo:${key}`, 'item', key, title),
    task: { status: 'todo', done: null },
    ...extra,
  };
}

export function person(
  slug: string,
  title: string,
  extra: Record<string, unknown> = {},
): StoredRecord {
  return {
    ...common(`person:${slug}`, 'person', slug, title),
    folder: 'folder:wiki-people',
    handle: slug,
    tags: [],
    ...extra,
  };
}

export function org(
  slug: string,
  title: string,
  extra: Record<string, unknown> = {},
): StoredRecord {
  return {
    ...common(`org:${slug}`, 'org', slug, title),
    folder: 'folder:wiki-people-organizations',
    handle: slug,
    ...extra,
  };
}

export function project(
  slug: string,
  title: string,
  extra: Record<string, unknown> = {},
): StoredRecord {
  return {
    ...common(`project:${slug}`, 'project', slug, title),
    folder: 'folder:wiki-projects',
    tag: slug,
    status: 'Active',
    ...extra,
  };
}

export function place(
  slug: string,
  title: string,
  extra: Record<string, unknown> = {},
): StoredRecord {
  return {
    ...common(`place:${slug}`, 'place', slug, title),
    folder: 'folder:wiki-places',
    tag: slug,
    kind: 'Home',
    address: '',
    color: 'teal',
    sharedMeters: false,
    units: [],
    readings: [],
    utilitiesToTenant: false,
    monthlyBills: [],
    ...extra,
  };
}
