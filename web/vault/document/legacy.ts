import { slugify, zonedDateTime, type StoredRecord } from '../../records';
import { INVALID_LEGACY_FIELD, INVALID_LEGACY_ITEM, INVALID_LEGACY_VAULT } from './messages';
import { validateVaultDocument } from './validate-document';
import {
  freshVaultDocument,
  MAX_BODY_LENGTH,
  type LegacyDocument,
  type LegacyItem,
  type VaultDocument,
} from './vault-document';

export const MAX_LEGACY_ITEMS = 10000;
const MAX_FIELD_LENGTH = 1000;
const STRING_FIELDS = ['title', 'body', 'date', 'end', 'folder', 'updated'] as const;
const CONVERTED_BY = 'manual';

const isBag = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);

/**
 * Checks a version-1 document: the frame ("Invalid vault"), then per item in order its id and `done`
 * ("Invalid item"), its six text fields and their lengths ("Invalid field"), a title that is not blank and an
 * `updated` that reads as a date ("Invalid item").
 */
export function validateLegacyDocument(value: unknown): LegacyDocument {
  if (
    !isBag(value) ||
    value['version'] !== 1 ||
    !Array.isArray(value['items']) ||
    value['items'].length > MAX_LEGACY_ITEMS
  ) {
    throw new Error(INVALID_LEGACY_VAULT);
  }
  const seen = new Set<string>();
  for (const item of value['items'] as unknown[]) {
    if (
      !isBag(item) ||
      typeof item['id'] !== 'string' ||
      item['id'] === '' ||
      seen.has(item['id']) ||
      typeof item['done'] !== 'boolean'
    ) {
      throw new Error(INVALID_LEGACY_ITEM);
    }
    seen.add(item['id']);
    for (const field of STRING_FIELDS) {
      const text = item[field];
      const limit = field === 'body' ? MAX_BODY_LENGTH : MAX_FIELD_LENGTH;
      if (typeof text !== 'string' || text.length > limit) throw new Error(INVALID_LEGACY_FIELD);
    }
    if (
      (item['title'] as string).trim() === '' ||
      Number.isNaN(Date.parse(item['updated'] as string))
    )
      throw new Error(INVALID_LEGACY_ITEM);
  }
  return value as unknown as LegacyDocument;
}

function convertItem(item: LegacyItem): StoredRecord {
  // Rendered in the workspace's wall-clock zone, to the second and without an offset.
  const stamp = zonedDateTime(Date.parse(item.updated));
  return {
    id: `item:${item.id}`,
    type: 'item',
    slug: `${slugify(item.title)}-${item.id}`,
    title: item.title,
    aliases: [],
    archived: null,
    created: stamp,
    createdBy: CONVERTED_BY,
    updated: stamp,
    updatedBy: CONVERTED_BY,
  };
}

/**
 * The version-2 document of a checked version-1 one: a fresh vault plus one item record per item, in item
 * order. Only the title and time are carried over for voice; `done`, dates, folder and body are not. The
 * result is checked like any version-2 document.
 */
export function convertLegacyDocument(legacy: LegacyDocument): VaultDocument {
  const document = freshVaultDocument();
  document.recs.push(...legacy.items.map(convertItem));
  return validateVaultDocument(document);
}
