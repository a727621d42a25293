import type { StoredRecord } from '../../records/index';

// Small records for tests of the notes operations and views, on top of the baseline vault.

const STAMP = {
  aliases: [],
  archived: null,
  created: '2026-10-01T09:00:00',
  createdBy: 'tamsel',
  updated: '2026-10-01T09:00:00',
  updatedBy: 'tamsel',
} as const;

export function folder(
  slug: string,
  title: string,
  parent: string | null,
  extra: Partial<Record<string, unknown>> = {},
): StoredRecord {
  return {
    ...STAMP,
    id: `folder:${slug}`,
    type: 'folder',
    slug,
    title,
    tree: 'notes',
    parent,
    dir: slug,
    locked: false,
    ...extra,
  };
}

export function note(
  key: string,
  title: string,
  folderId: string,
  extra: Partial<Record<string, unknown>> = {},
): StoredRecord {
  const { body, ...rest } = extra;
  return {
    ...STAMP,
    id: `note:${key}`,
    type: 'item',
    slug: key,
    title,
    body: { folder: folderId, ...(typeof body === 'object' && body !== null ? body : {}) },
    ...rest,
  };
}

export function page(
  type: string,
  key: string,
  title: string,
  folderId: string,
  extra: Partial<Record<string, unknown>> = {},
): StoredRecord {
  return { ...STAMP, id: `${type}:${key}`, type, slug: key, title, folder: folderId, ...extra };
}
