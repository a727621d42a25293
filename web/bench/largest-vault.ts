import { baselineRecords, type StoredRecord } from '../records';
import { freshVaultDocument, type VaultDocument } from '../vault/document/vault-document';

// A vault of the largest size the vault takes: 20,000 records (the baseline included), with bodies for every
// tenth note filling the JSON up to just under the 5 MiB limit.

const AT = '2026-10-20T10:00:00';
const TARGET_BYTES = 5_200_000;

export const benchNoteId = (i: number): string => `item:bench${String(i).padStart(6, '0')}`;

/** A note in the shape the record schema asks for. */
export function benchNote(i: number): StoredRecord {
  const key = `bench${String(i).padStart(6, '0')}`;
  return {
    id: `item:${key}`,
    type: 'item',
    slug: key,
    title: `Note ${i}`,
    aliases: [],
    archived: null,
    created: AT,
    createdBy: 'manual',
    updated: AT,
    updatedBy: 'manual',
    body: { folder: 'folder:notes-inbox' },
  };
}

export function largestVaultDocument(): VaultDocument {
  const utf8 = new TextEncoder();
  const records = 20_000 - baselineRecords().length;
  const document: VaultDocument = freshVaultDocument();
  document.recs.push(...Array.from({ length: records }, (_, i) => benchNote(i)));
  const room = TARGET_BYTES - utf8.encode(JSON.stringify(document)).length;
  const bodyLength = Math.floor(room / Math.floor(records / 10)) - 30;
  for (let i = 0; i < records; i += 10)
    document.bodies.push([benchNoteId(i), 'x'.repeat(bodyLength)]);
  return document;
}
