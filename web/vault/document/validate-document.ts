import { buildState, checkRecord, type StoredRecord, type WorkspaceState } from '../../records';
import { BOOKMARKS_PREF, isBookmarkList } from './bookmarks';
import { deepFreeze } from './frozen';
import { INVALID_BODY, INVALID_BOOKMARKS, INVALID_RECORD, INVALID_VAULT } from './messages';
import { checkRecording, hasAudio } from './recording-checks';
import {
  DOCUMENT_VERSION,
  MAX_BODY_LENGTH,
  MAX_RECORDS,
  SCHEMA_VERSION,
  type VaultDocument,
} from './vault-document';

const isBag = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);

// Records that passed every per-record check, deep-frozen right after passing so that they cannot change
// afterwards. Every save validates the whole document again; a record in this set would pass again, so its
// schema and recording checks are not repeated. The checks across records (unique ids, body owners) always
// run in full.
const passed = new WeakSet<object>();
// Whole documents that passed and were frozen from top to bottom: checking one again cannot fail. The store
// checks each new document before handing it to the save, which checks it again on the way to encryption.
const passedDocuments = new WeakSet<object>();

function checkOneRecord(record: unknown): void {
  if (hasAudio(record)) checkRecording(record);
}

function checkRecordShape(record: unknown, seen: Set<string>): StoredRecord {
  if (
    !isBag(record) ||
    typeof record['id'] !== 'string' ||
    seen.has(record['id']) ||
    typeof record['type'] !== 'string' ||
    typeof record['slug'] !== 'string'
  ) {
    throw new Error(INVALID_RECORD);
  }
  seen.add(record['id']);
  return record as StoredRecord;
}

/**
 * Checks a version-2 vault document, in this order, stopping at the first failure: the frame ("Invalid Sorn
 * Voice vault"), the recording bookmarks ("Invalid recording bookmarks"), every recording's facet (the recording
 * checks), every record's common fields and unique id ("Invalid record") and its type's schema ("Invalid
 * record: " and up to three issues), every body ("Invalid body"). A document that passes is frozen, records
 * and all: change a copy.
 */
export function validateVaultDocument(value: unknown): VaultDocument {
  if (isBag(value) && passedDocuments.has(value)) return value as unknown as VaultDocument;
  if (
    !isBag(value) ||
    value['version'] !== DOCUMENT_VERSION ||
    !Array.isArray(value['recs']) ||
    value['recs'].length > MAX_RECORDS ||
    !Array.isArray(value['bodies']) ||
    !Array.isArray(value['activity']) ||
    !isBag(value['meta']) ||
    value['meta']['schemaVersion'] !== SCHEMA_VERSION ||
    !isBag(value['prefs'])
  ) {
    throw new Error(INVALID_VAULT);
  }
  const prefs = value['prefs'];
  if (prefs[BOOKMARKS_PREF] !== undefined && !isBookmarkList(prefs[BOOKMARKS_PREF]))
    throw new Error(INVALID_BOOKMARKS);

  const recs: unknown[] = value['recs'];
  const fresh = recs.filter((record) => !(isBag(record) && passed.has(record)));
  for (const record of fresh) checkOneRecord(record);

  const seen = new Set<string>();
  for (const record of recs) {
    const checked = checkRecordShape(record, seen);
    if (passed.has(checked)) continue;
    const result = checkRecord(checked);
    if (!result.ok) throw new Error(`${INVALID_RECORD}: ${result.error}`);
  }

  for (const body of value['bodies'] as unknown[]) {
    if (
      !Array.isArray(body) ||
      body.length !== 2 ||
      typeof body[0] !== 'string' ||
      !seen.has(body[0]) ||
      typeof body[1] !== 'string' ||
      body[1].length > MAX_BODY_LENGTH
    ) {
      throw new Error(INVALID_BODY);
    }
  }

  for (const record of fresh) passed.add(deepFreeze(record as object));
  passedDocuments.add(deepFreeze(value));
  return value as unknown as VaultDocument;
}

/** The workspace state of a checked document: its records, bodies and revision. */
export function documentState(document: VaultDocument): WorkspaceState {
  const rev = typeof document.meta.rev === 'number' ? document.meta.rev : 0;
  return buildState(document.recs, document.bodies, rev);
}
