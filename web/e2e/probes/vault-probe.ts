// Loaded into a plain page in Chromium by the end-to-end tests and the browser benchmark: drives the real
// IndexedDB and Web Crypto through the vault's own modules. Each page is one window of the app; everything it
// answers is plain data so that it crosses into the test unchanged.
import { type StoredRecord } from '../../records';
import { execOp } from '../../records/ops/index';
import type { OpCall } from '../../records/ops/types';
import { AudioStore } from '../../vault/audio/audio-store';
import {
  type AudioEntry,
  sealAudioIndex,
  sealAudioIndexTexts,
  validateAudioIndex,
} from '../../vault/audio/audio-index';
import { AudioLedger } from '../../vault/audio/audio-ledger';
import { sealAudio } from '../../vault/crypto/audio-envelope';
import { decodeBase64, encodeBase64, platformBase64 } from '../../vault/crypto/base64';
import {
  checkEnvelope,
  envelopeBytes,
  envelopeText,
  vaultAdditionalData,
} from '../../vault/crypto/envelope';
import { deriveVaultKey, newSalt, newVaultKey } from '../../vault/crypto/keys';
import { createVault, unlockVault } from '../../vault/crypto/vault-open';
import { sealVault } from '../../vault/crypto/vault-seal';
import { VaultSession } from '../../vault/crypto/vault-session';
import { VAULT_STORE } from '../../vault/database/layout';
import { openVaultDatabase } from '../../vault/database/open-database';
import { VaultDatabase } from '../../vault/database/vault-database';
import {
  currentDocument,
  type StoredDocument,
  validateStoredDocument,
} from '../../vault/document/stored-document';
import { validateVaultDocument } from '../../vault/document/validate-document';
import { freshVaultDocument, type VaultDocument } from '../../vault/document/vault-document';
import { LocalVaultStore } from '../../vault/store/local-vault-store';
import { interleavedRounds } from './interleaved-rounds';

const validate = { validate: validateStoredDocument };

interface OpenWindow {
  database: VaultDatabase;
  session: VaultSession<StoredDocument>;
  audio: AudioStore;
  store: LocalVaultStore;
}

let open: OpenWindow | null = null;
let serial = 0;

function requireOpen(): OpenWindow {
  if (!open) throw new Error('no vault open in this page');
  return open;
}

const message = (error: unknown): string =>
  error instanceof Error ? error.message : String(error);

export function noteRecord(id: string, title: string): StoredRecord {
  return {
    id,
    type: 'item',
    slug: id.slice(5),
    title,
    aliases: [],
    archived: null,
    created: '2026-10-20T10:00:00',
    createdBy: 'tamsel',
    updated: '2026-10-20T10:00:00',
    updatedBy: 'tamsel',
    body: { folder: 'folder:notes-inbox' },
  };
}

/** A first vault made without a passphrase (device key), holding one note with the given title. */
async function createWithNote(id: string, title: string): Promise<void> {
  const database = new VaultDatabase(await openVaultDatabase());
  const document = freshVaultDocument();
  document.recs.push(noteRecord(id, title));
  await createVault(database, document, null, validate);
  database.close();
}

/** Opens the stored vault as the app's start does with protection off; answers the note titles. */
async function openStored(): Promise<Record<string, string>> {
  const database = new VaultDatabase(await openVaultDatabase());
  const text = await database.readCurrent();
  if (text === null) throw new Error('no vault stored');
  const unlocked = await unlockVault(
    text,
    { passphrase: '', deviceAccess: await database.readDeviceAccess() },
    validate,
  );
  const session = new VaultSession<StoredDocument>(database, validateStoredDocument);
  session.hold({
    key: unlocked.key,
    salt: unlocked.salt,
    expected: text,
    legacyText: unlocked.legacyText,
  });
  const audio = await AudioStore.open({
    database,
    key: unlocked.key,
    vaultText: () => session.expected,
  });
  const store = new LocalVaultStore({
    document: currentDocument(unlocked.document),
    persist: session.saveVault,
    audio,
    execOp: async () => execOp,
  });
  open = { database, session, audio, store };
  return titles();
}

function titles(): Record<string, string> {
  const found: Record<string, string> = {};
  for (const record of requireOpen().store.backend.init().recs.values())
    if (record.type === 'item') found[record.id] = String(record.title);
  return found;
}

function call(op: string, args: Record<string, unknown>): OpCall {
  serial += 1;
  return {
    opId: `probe-${Date.now()}-${String(serial).padStart(6, '0')}`,
    op,
    args,
    at: '2026-10-20T10:00:00',
    actor: { who: 'tamsel', device: 'probe' },
  };
}

/** Renames a record through the store; answers "applied" or the refusal's text. */
async function rename(id: string, title: string): Promise<string> {
  const outcome = await requireOpen().store.backend.submit(call('item.rename', { id, title }));
  return outcome.status === 'applied' ? 'applied' : outcome.error.message;
}

/** Every stored entry of the `vault` store, each as its kind and, for text, the text. */
async function storedEntries(): Promise<Record<string, { kind: string; text?: string }>> {
  const db = await openVaultDatabase();
  const store = db.transaction(VAULT_STORE, 'readonly').objectStore(VAULT_STORE);
  const [keys, values] = await Promise.all([
    new Promise<IDBValidKey[]>((done) => {
      const request = store.getAllKeys();
      request.onsuccess = () => done(request.result);
    }),
    new Promise<unknown[]>((done) => {
      const request = store.getAll();
      request.onsuccess = () => done(request.result);
    }),
  ]);
  db.close();
  const entries: Record<string, { kind: string; text?: string }> = {};
  keys.forEach((key, at) => {
    const value = values[at];
    entries[String(key)] =
      typeof value === 'string'
        ? { kind: 'text', text: value }
        : { kind: value instanceof Object && 'key' in value ? 'device-access' : typeof value };
  });
  return entries;
}

async function attempt(work: () => Promise<unknown>): Promise<string> {
  try {
    await work();
    return 'ok';
  } catch (error) {
    return message(error);
  }
}

const bytes = (length: number, fill: number): Uint8Array<ArrayBuffer> =>
  new Uint8Array(length).fill(fill);

/** Stores a chunk through the media authority; answers "ok" or the failure's text. */
function putAudio(
  recording: string,
  seg: number,
  n: number,
  length: number,
  fill: number,
): Promise<string> {
  const media = requireOpen().store.backend.mediaAuthority()?.media;
  return attempt(async () => {
    if (!media) throw new Error('no media authority');
    await media.put(recording, seg, n, bytes(length, fill));
  });
}

/** A chunk's bytes as a list, or the failure's text. */
async function getAudio(recording: string, seg: number, n: number): Promise<number[] | string> {
  try {
    const chunk = await requireOpen().store.backend.mediaAuthority()?.media.get(recording, seg, n);
    return chunk ? [...chunk] : 'none';
  } catch (error) {
    return message(error);
  }
}

/** Copies one stored chunk envelope over another chunk's entry (as a tampering program would). */
async function moveChunk(fromId: string, toId: string): Promise<void> {
  const db = await openVaultDatabase();
  const transaction = db.transaction(VAULT_STORE, 'readwrite');
  const store = transaction.objectStore(VAULT_STORE);
  const request = store.get(`chunk:${fromId}`);
  request.onsuccess = () => store.put(request.result, `chunk:${toId}`);
  await new Promise<void>((done) => (transaction.oncomplete = () => done()));
  db.close();
}

/** The chunk ids of the stored audio, in index order. */
async function chunkIds(): Promise<string[]> {
  return (await requireOpen().audio.snapshot()).chunks.map((chunk) => chunk.id);
}

/** A replace-all whose audio cannot be stored: answers its failure; nothing may change. */
function failingReplace(): Promise<string> {
  const { database, session } = requireOpen();
  const unstorable = { v: 1, iv: 'x', data: 'x', cannot: () => undefined } as never;
  return attempt(() =>
    database.replaceAll({
      expected: session.expected,
      text: 'replacement',
      audio: {
        index: null,
        chunks: [{ id: '00000000-0000-4000-8000-000000000000', value: unstorable }],
      },
    }),
  );
}

function closeWindow(): void {
  if (!open) return;
  open.store.close();
  open.audio.close();
  open.database.close();
  open = null;
}

// The browser benchmark: a vault of the largest size, one small change, and the floor of any save.

interface BenchRig {
  floor(): Promise<void>;
  commit(): Promise<void>;
  put(): Promise<void>;
  /** What storing a chunk costs at least: one AES-GCM seal of its bytes and one put of them. */
  chunkFloor(): Promise<void>;
  /**
   * What a chunk commit costs at least, as it stores the chunk and the whole index: one AES-GCM seal of the
   * index's plaintext and one of the chunk, and one put of both.
   */
  commitFloor(): Promise<void>;
}

let rig: BenchRig | null = null;

/** A full audio index: 20,000 entries of one recording. */
function benchAudioEntries(): AudioEntry[] {
  return Array.from({ length: 20000 }, (_, i) => ({
    recording: '01hzx3k7q9n5v8w2c4t6y0b1da',
    seg: Math.floor(i / 5000),
    n: i % 5000,
    id: `00000000-0000-4000-8000-${String(i).padStart(12, '0')}`,
    bytes: 6000,
  }));
}

/** Writes the largest vault and an audio index of 20,000 entries; answers the document's size. */
async function benchSetup(): Promise<{ jsonBytes: number; records: number }> {
  const utf8 = new TextEncoder();
  const document = largestDocument();
  const jsonBytes = utf8.encode(JSON.stringify(document)).length;
  const key = await crypto.subtle.generateKey({ name: 'AES-GCM', length: 256 }, false, [
    'encrypt',
    'decrypt',
  ]);
  const salt = newSalt();
  const database = new VaultDatabase(await openVaultDatabase());
  const text = envelopeText(
    await sealVault(document, key, salt, { validate: validateVaultDocument }),
  );
  await database.writeCurrent({ expected: await database.readCurrent(), text });
  const session = new VaultSession<StoredDocument>(database, validateStoredDocument);
  session.hold({ key, salt, expected: text, legacyText: null });
  const store = new LocalVaultStore({
    document,
    persist: session.saveVault,
    audio: null,
    execOp: async () => execOp,
  });
  store.backend.init();
  const floorDb = await openBenchDatabase();

  const entries = benchAudioEntries();
  await database.writeAudio({
    expectedCurrent: session.expected,
    expectedIndex: await database.readAudioIndex(),
    indexText: await sealAudioIndex({ version: 1, entries }, key),
    remove: [],
  });
  const audio = await AudioStore.open({ database, key, vaultText: () => session.expected });
  // Four seconds of 128 kbit/s audio.
  const chunk = crypto.getRandomValues(new Uint8Array(64 * 1024));
  let place = 0;

  const indexPlaintext = new TextEncoder().encode(JSON.stringify({ version: 1, entries }));

  rig = {
    // What any save of this document costs at least: its JSON encoding, AES-GCM of those bytes, one put.
    async floor() {
      const plaintext = utf8.encode(JSON.stringify(document));
      const iv = crypto.getRandomValues(new Uint8Array(12));
      const sealed = await crypto.subtle.encrypt({ name: 'AES-GCM', iv }, key, plaintext);
      const transaction = floorDb.transaction('floor', 'readwrite', { durability: 'strict' });
      transaction.objectStore('floor').put(new Uint8Array(sealed), 'current');
      await new Promise<void>((done, fail) => {
        transaction.oncomplete = () => done();
        transaction.onabort = () => fail(transaction.error);
      });
    },
    async commit() {
      const outcome = await store.backend.submit(
        call('item.rename', { id: 'item:bench000007', title: `Renamed ${serial}` }),
      );
      if (outcome.status !== 'applied') throw new Error(outcome.error.message);
    },
    // Replaces one chunk after another: the index stays at 20,000 entries, the most it may hold.
    put: () => audio.put(entries[0]!.recording, 3, place++ % 5000, chunk),
    async chunkFloor() {
      const iv = crypto.getRandomValues(new Uint8Array(12));
      const sealed = await crypto.subtle.encrypt({ name: 'AES-GCM', iv }, key, chunk);
      // The same durability as the audio store's writes.
      const transaction = floorDb.transaction('floor', 'readwrite', { durability: 'default' });
      transaction.objectStore('floor').put(new Uint8Array(sealed), 'chunk');
      await new Promise<void>((done, fail) => {
        transaction.oncomplete = () => done();
        transaction.onabort = () => fail(transaction.error);
      });
    },
    async commitFloor() {
      const seal = (bytes: Uint8Array<ArrayBuffer>) =>
        crypto.subtle.encrypt(
          { name: 'AES-GCM', iv: crypto.getRandomValues(new Uint8Array(12)) },
          key,
          bytes,
        );
      const [sealedIndex, sealedChunk] = await Promise.all([seal(indexPlaintext), seal(chunk)]);
      const transaction = floorDb.transaction('floor', 'readwrite', { durability: 'default' });
      transaction.objectStore('floor').put(new Uint8Array(sealedIndex), 'index');
      transaction.objectStore('floor').put(new Uint8Array(sealedChunk), 'chunk');
      await new Promise<void>((done, fail) => {
        transaction.oncomplete = () => done();
        transaction.onabort = () => fail(transaction.error);
      });
    },
  };
  return { jsonBytes, records: document.recs.length };
}

/** Times of the parts a save is made of, in the page (a diagnostic for the benchmark). */
async function benchParts(): Promise<Record<string, number>> {
  const utf8 = new TextEncoder();
  const document = largestDocument();
  validateVaultDocument(document);
  const key = await crypto.subtle.generateKey({ name: 'AES-GCM', length: 256 }, false, [
    'encrypt',
    'decrypt',
  ]);
  const floorDb = await openBenchDatabase();
  const times: Record<string, number> = {};
  const time = async (label: string, work: () => unknown): Promise<void> => {
    await work();
    const started = performance.now();
    for (let i = 0; i < 5; i++) await work();
    times[label] = (performance.now() - started) / 5;
  };
  const json = JSON.stringify(document);
  const plaintext = utf8.encode(json);
  const iv = new Uint8Array(12);
  const sealed = new Uint8Array(
    await crypto.subtle.encrypt({ name: 'AES-GCM', iv }, key, plaintext),
  );
  const text = encodeBase64(sealed);
  const put = (value: unknown, durability: IDBTransactionDurability) => async () => {
    const transaction = floorDb.transaction('floor', 'readwrite', { durability });
    transaction.objectStore('floor').put(value, 'x');
    await new Promise<void>((done) => (transaction.oncomplete = () => done()));
  };
  const get = async () => {
    const transaction = floorDb.transaction('floor', 'readonly');
    const request = transaction.objectStore('floor').get('x');
    await new Promise<void>((done) => (request.onsuccess = () => done()));
  };
  await time('stringify', () => JSON.stringify(document));
  await time('utf8', () => utf8.encode(json));
  await time('encrypt', () => crypto.subtle.encrypt({ name: 'AES-GCM', iv }, key, plaintext));
  await time('base64', () => encodeBase64(sealed));
  await time('put bytes strict', put(sealed, 'strict'));
  await time('put bytes default', put(sealed, 'default'));
  await time('put bytes relaxed', put(sealed, 'relaxed'));
  await time('put text strict', put(text, 'strict'));
  await time('put text relaxed', put(text, 'relaxed'));
  await time('get text', get);
  await time('validate copy', () =>
    validateVaultDocument({ ...document, recs: [...document.recs] }),
  );
  floorDb.close();
  return times;
}

/**
 * Times of the steps of an audio put beside an index of 20,000 entries, in the page (a diagnostic for the
 * benchmark): working out the new index, sealing it and the chunk, and the reads and writes its transaction
 * makes.
 */
async function benchAudioParts(): Promise<Record<string, number>> {
  const key = await crypto.subtle.generateKey({ name: 'AES-GCM', length: 256 }, false, [
    'encrypt',
    'decrypt',
  ]);
  const entries = benchAudioEntries();
  const chunk = crypto.getRandomValues(new Uint8Array(64 * 1024));
  const floorDb = await openBenchDatabase();
  const ledger = new AudioLedger(entries);
  const change = ledger.put({ ...entries[5]!, id: '00000000-0000-4000-8000-999999999999' });
  const indexText = await sealAudioIndexTexts(change.texts, key);
  const vaultText = encodeBase64(crypto.getRandomValues(new Uint8Array(65536))).repeat(80);
  const put = (value: unknown, name: string) => async () => {
    const transaction = floorDb.transaction('floor', 'readwrite');
    transaction.objectStore('floor').put(value, name);
    await new Promise<void>((done) => (transaction.oncomplete = () => done()));
  };
  const get = (name: string) => async () => {
    const transaction = floorDb.transaction('floor', 'readonly');
    const request = transaction.objectStore('floor').get(name);
    await new Promise<void>((done) => (request.onsuccess = () => done()));
  };
  await put(vaultText, 'current')();
  const times: Record<string, number> = {};
  const time = async (label: string, work: () => unknown): Promise<void> => {
    await work();
    const started = performance.now();
    for (let i = 0; i < 5; i++) await work();
    times[label] = (performance.now() - started) / 5;
  };
  let serialId = 0;
  const nextId = () => `00000000-0000-4000-8000-9${String(serialId++).padStart(11, '0')}`;
  await time('work out the index (ledger)', () => ledger.put({ ...entries[5]!, id: nextId() }));
  await time('old: check the whole index', () => validateAudioIndex({ version: 1, entries }));
  await time('old: stringify the index', () => JSON.stringify({ version: 1, entries }));
  await time('seal the index (text to envelope text)', () =>
    sealAudioIndexTexts(change.texts, key),
  );
  await time('seal the chunk', () => sealAudio(chunk, nextId(), key));
  await time('put the chunk', put(chunk, 'chunk'));
  await time('put the index text', put(indexText, 'index'));
  await time('get the index text', get('index'));
  await time('get a vault text of 6.7 MB', get('current'));
  floorDb.close();
  return times;
}

/** Base64 through this engine: whether its own converter is used, and each text's bytes or null. */
function base64Round(texts: string[]): {
  platform: boolean;
  decoded: (number[] | null)[];
  encoded: string;
} {
  const decoded = texts.map((text) => {
    const bytes = decodeBase64(text);
    return bytes && Array.from(bytes);
  });
  const encoded = encodeBase64(new Uint8Array([0xfb, 0xff, 0x00, 0x66, 0x6f]));
  return { platform: platformBase64() !== null, decoded, encoded };
}

/** Runs one step of the benchmark and answers its time in milliseconds, measured in the page. */
async function benchRun(step: keyof BenchRig): Promise<number> {
  if (!rig) throw new Error('benchSetup first');
  const started = performance.now();
  await rig[step]();
  return performance.now() - started;
}

/** The save figures in rounds (see `interleavedRounds`), over a fresh `benchSetup`. */
async function benchRounds(rounds: number): Promise<{
  jsonBytes: number;
  records: number;
  times: Record<keyof BenchRig, number[]>;
}> {
  const size = await benchSetup();
  if (!rig) throw new Error('benchSetup made no rig');
  const { floor, commit, put, chunkFloor, commitFloor } = rig;
  const times = await interleavedRounds({ floor, commit, put, chunkFloor, commitFloor }, rounds);
  return { ...size, times };
}

const BENCH_PASSPHRASE = 'correct horse battery staple';

/** Seals the largest vault under the bench passphrase and stores it as the current vault, in place of the rig's. */
async function storeLargestVault() {
  const document = largestDocument();
  const { key, salt } = await newVaultKey(BENCH_PASSPHRASE);
  const database = new VaultDatabase(await openVaultDatabase());
  const text = envelopeText(
    await sealVault(document, key, salt, { validate: validateVaultDocument }),
  );
  await database.writeCurrent({ expected: await database.readCurrent(), text });
  rig = null;
  return { document, key, salt, text, database };
}

/**
 * The unlock of the largest vault in the page, in rounds: the PBKDF2 derivation (600,000 iterations) every unlock
 * pays by design, and the whole open as the app's start does it (read the stored text, derive the key, decrypt,
 * parse, validate). Replaces the stored vault, so the save rounds' rig is stale afterwards.
 */
async function benchUnlockRounds(
  rounds: number,
): Promise<{ jsonBytes: number; records: number; times: Record<'floor' | 'unlock', number[]> }> {
  const { document, salt, database } = await storeLargestVault();
  const jsonBytes = new TextEncoder().encode(JSON.stringify(document)).length;
  const times = await interleavedRounds(
    {
      floor: () => deriveVaultKey(BENCH_PASSPHRASE, salt),
      async unlock() {
        const stored = await database.readCurrent();
        if (stored === null) throw new Error('no vault stored');
        await unlockVault(stored, { passphrase: BENCH_PASSPHRASE, deviceAccess: null }, validate);
      },
    },
    rounds,
  );
  database.close();
  return { jsonBytes, records: document.recs.length, times };
}

/**
 * Times of the steps of an unlock of the largest vault, in the page (a diagnostic beside `benchUnlockRounds`):
 * reading the stored text, checking the envelope and decoding its bytes, PBKDF2, AES-GCM, UTF-8, JSON and the
 * document's validation. Means of five after one warm-up. Replaces the stored vault, as the unlock rounds do.
 */
async function benchUnlockParts(): Promise<Record<string, number>> {
  const { key, salt, text, database } = await storeLargestVault();
  const envelope = checkEnvelope(text);
  const { iv, ciphertext } = envelopeBytes(envelope);
  const decrypt = () =>
    crypto.subtle.decrypt(
      { name: 'AES-GCM', iv, additionalData: vaultAdditionalData(envelope.app, envelope.salt) },
      key,
      ciphertext,
    );
  const plaintext = await decrypt();
  const json = new TextDecoder('utf-8', { fatal: true }).decode(plaintext);
  const times: Record<string, number> = {};
  const time = async (label: string, work: () => unknown): Promise<void> => {
    await work();
    const started = performance.now();
    for (let i = 0; i < 5; i++) await work();
    times[label] = (performance.now() - started) / 5;
  };
  await time('read the stored text', () => database.readCurrent());
  await time('check the envelope', () => envelopeBytes(checkEnvelope(text)));
  await time('PBKDF2', () => deriveVaultKey(BENCH_PASSPHRASE, salt));
  await time('AES-GCM decrypt', decrypt);
  await time('UTF-8 decode', () => new TextDecoder('utf-8', { fatal: true }).decode(plaintext));
  await time('JSON.parse', () => JSON.parse(json));
  await time('JSON.parse, then validate', () =>
    validateStoredDocument(JSON.parse(json) as unknown),
  );
  database.close();
  return times;
}

function openBenchDatabase(): Promise<IDBDatabase> {
  return new Promise((done, fail) => {
    const request = indexedDB.open('bench-floor', 1);
    request.onupgradeneeded = () => request.result.createObjectStore('floor');
    request.onsuccess = () => done(request.result);
    request.onerror = () => fail(request.error);
  });
}

/** 20,000 records in all and close to 5 MiB of JSON, as the largest vault may be. */
function largestDocument(): VaultDocument {
  const document = freshVaultDocument();
  const count = 20000 - document.recs.length;
  for (let i = 0; i < count; i++) {
    const key = `bench${String(i).padStart(6, '0')}`;
    document.recs.push({ ...noteRecord(`item:${key}`, `Note ${i}`), slug: key });
  }
  const room = 5_200_000 - new TextEncoder().encode(JSON.stringify(document)).length;
  const bodies = Math.floor(count / 10);
  const length = Math.max(0, Math.floor(room / bodies) - 30);
  for (let i = 0; i < count; i += 10)
    document.bodies.push([`item:bench${String(i).padStart(6, '0')}`, 'x'.repeat(length)]);
  return document;
}

const probe = {
  createWithNote,
  openStored,
  titles,
  rename,
  storedEntries,
  putAudio,
  getAudio,
  moveChunk,
  chunkIds,
  failingReplace,
  closeWindow,
  benchSetup,
  benchRun,
  benchRounds,
  benchUnlockRounds,
  benchUnlockParts,
  benchParts,
  benchAudioParts,
  base64Round,
};

export type VaultProbe = typeof probe;

(globalThis as unknown as { vaultProbe: VaultProbe }).vaultProbe = probe;
document.documentElement.dataset['probe'] = 'ready';
