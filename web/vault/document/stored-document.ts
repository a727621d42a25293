import { convertLegacyDocument, validateLegacyDocument } from './legacy';
import { validateVaultDocument } from './validate-document';
import type { LegacyDocument, VaultDocument } from './vault-document';

/** What a vault envelope may hold: the current document, or the older one awaiting conversion. */
export type StoredDocument = VaultDocument | LegacyDocument;

/** The validator for every vault envelope: version 1 by its rules, anything else as version 2. */
export function validateStoredDocument(value: unknown): StoredDocument {
  const version =
    typeof value === 'object' && value !== null
      ? (value as { version?: unknown }).version
      : undefined;
  return version === 1 ? validateLegacyDocument(value) : validateVaultDocument(value);
}

/** The document to work on: version 2 as it is, version 1 converted. */
export function currentDocument(document: StoredDocument): VaultDocument {
  return document.version === 1 ? convertLegacyDocument(document) : document;
}
