import { baselineRecords, type StoredRecord } from '../../records';

/** The document version this application writes. */
export const DOCUMENT_VERSION = 2;
/** The record schema generation the document's records follow. */
export const SCHEMA_VERSION = 4;
export const MAX_RECORDS = 20000;
export const MAX_BODY_LENGTH = 500000;

/** Bookkeeping of the vault document. Further keys are kept as they are. */
export interface VaultMeta {
  schemaVersion: typeof SCHEMA_VERSION;
  seedVersion: number;
  /** The state revision, moved on by every persisted operation. */
  rev: number;
  /** `baseline` for a vault this application created. */
  origin: string;
  /** The number of persisted operations. */
  writes: number;
  [field: string]: unknown;
}

/** The whole workspace as one JSON document: the plaintext inside the vault envelope. */
export interface VaultDocument {
  version: typeof DOCUMENT_VERSION;
  recs: StoredRecord[];
  /** Record id and markdown text; every id is a record of `recs`. */
  bodies: [string, string][];
  /** The activity log, oldest first, stored and returned unchanged. */
  activity: unknown[];
  meta: VaultMeta;
  /** Interface preferences, including `theme` and the recording bookmarks. */
  prefs: Record<string, unknown>;
}

/** One entry of the older single-list vault. */
export interface LegacyItem {
  id: string;
  done: boolean;
  title: string;
  body: string;
  date: string;
  end: string;
  folder: string;
  updated: string;
  [field: string]: unknown;
}

/** The older single-list vault, still opened and converted on the first save. */
export interface LegacyDocument {
  version: 1;
  items: LegacyItem[];
}

/** A new vault: the baseline records and nothing else. */
export function freshVaultDocument(): VaultDocument {
  return {
    version: DOCUMENT_VERSION,
    recs: baselineRecords(),
    bodies: [],
    activity: [],
    meta: { schemaVersion: SCHEMA_VERSION, seedVersion: 0, rev: 0, origin: 'baseline', writes: 0 },
    prefs: {},
  };
}
