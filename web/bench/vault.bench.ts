import 'fake-indexeddb/auto';
import { IDBFactory } from 'fake-indexeddb';
import { bench, describe } from 'vitest';
import { execOp } from '../records/ops/index';
import type { OpCall } from '../records/ops/types';
import { AudioStore } from '../vault/audio/audio-store';
import { sealAudioIndex } from '../vault/audio/audio-index';
import { envelopeText } from '../vault/crypto/envelope';
import { newSalt } from '../vault/crypto/keys';
import { sealVault } from '../vault/crypto/vault-seal';
import { VaultSession } from '../vault/crypto/vault-session';
import { openVaultDatabase } from '../vault/database/open-database';
import { VAULT_STORE } from '../vault/database/layout';
import { VaultDatabase } from '../vault/database/vault-database';
import { validateStoredDocument } from '../vault/document/stored-document';
import { validateVaultDocument } from '../vault/document/validate-document';
import type { VaultDocument } from '../vault/document/vault-document';
import { largestVaultDocument } from './largest-vault';
import { LocalVaultStore } from '../vault/store/local-vault-store';

// The cost of saving one small change to a vault of the largest size (20,000 records, close to 5 MiB of JSON)
// against its floor: the JSON encoding, the AES-GCM encryption of the same bytes and one database put, which
// every save needs whatever else it does. And an audio chunk of four seconds stored beside 20,000 index entries.
// Node with the in-memory IndexedDB; the browser's database has other costs.
// Run: cd web && npx vitest bench --run --config vitest.bench.config.ts bench/vault.bench.ts

const AT = '2026-10-20T10:00:00';
const utf8 = new TextEncoder();

const document: VaultDocument = largestVaultDocument();
validateVaultDocument(document);
const jsonBytes = utf8.encode(JSON.stringify(document)).length;

const key = await crypto.subtle.generateKey({ name: 'AES-GCM', length: 256 }, false, [
  'encrypt',
  'decrypt',
]);
const salt = newSalt();
const profile = new IDBFactory();
const database = new VaultDatabase(await openVaultDatabase(profile));
const firstText = envelopeText(
  await sealVault(document, key, salt, { validate: validateVaultDocument }),
);
await database.writeCurrent({ expected: null, text: firstText });
const session = new VaultSession(database, validateStoredDocument);
session.hold({ key, salt, expected: firstText, legacyText: null });
const store = new LocalVaultStore({
  document,
  persist: session.saveVault,
  audio: null,
  execOp: async () => execOp,
});
store.backend.init();

const floorDb = await openVaultDatabase(new IDBFactory());

/** JSON encoding, AES-GCM of the same bytes and one put: what any save of this document costs at least. */
async function floorSave(): Promise<void> {
  const plaintext = utf8.encode(JSON.stringify(document));
  const iv = crypto.getRandomValues(new Uint8Array(12));
  const sealed = await crypto.subtle.encrypt({ name: 'AES-GCM', iv }, key, plaintext);
  const text = Buffer.from(sealed).toString('base64');
  const transaction = floorDb.transaction(VAULT_STORE, 'readwrite');
  transaction.objectStore(VAULT_STORE).put(text, 'current');
  await new Promise<void>((done, fail) => {
    transaction.oncomplete = () => done();
    transaction.onabort = () => fail(transaction.error);
  });
}

let serial = 0;
function rename(): OpCall {
  serial += 1;
  return {
    opId: `bench-save-${String(serial).padStart(8, '0')}`,
    op: 'item.rename',
    args: { id: 'item:bench000007', title: `Renamed ${serial}` },
    at: AT,
    actor: { who: 'tamsel', device: 'bench' },
  };
}

async function commitOne(): Promise<void> {
  const outcome = await store.backend.submit(rename());
  if (outcome.status !== 'applied') throw new Error(outcome.error.message);
}

async function millisecondsPer(run: () => Promise<void>, rounds: number): Promise<number> {
  await run();
  const started = performance.now();
  for (let i = 0; i < rounds; i++) await run();
  return (performance.now() - started) / rounds;
}

// Audio: a store whose index holds 20,000 entries (their chunks need not exist to write a new one).
const CHUNK_BYTES = 64 * 1024; // four seconds of 128 kbit/s audio
const audioProfile = new IDBFactory();
const audioDatabase = new VaultDatabase(await openVaultDatabase(audioProfile));
await audioDatabase.writeCurrent({ expected: null, text: 'vault' });
const entries = Array.from({ length: 20_000 }, (_, i) => ({
  recording: '01hzx3k7q9n5v8w2c4t6y0b1da',
  seg: Math.floor(i / 5000),
  n: i % 5000,
  id: `00000000-0000-4000-8000-${String(i).padStart(12, '0')}`,
  bytes: 6000,
}));
const indexText = await sealAudioIndex({ version: 1, entries }, key);
await audioDatabase.writeAudio({
  expectedCurrent: 'vault',
  expectedIndex: null,
  indexText,
  remove: [],
});
const audio = await AudioStore.open({ database: audioDatabase, key, vaultText: () => 'vault' });
const chunk = crypto.getRandomValues(new Uint8Array(CHUNK_BYTES));
let place = 0;
// Replaces one chunk after another: the index stays at 20,000 entries, the most it may hold.
const putChunk = (): Promise<void> => audio.put(entries[0]!.recording, 3, place++ % 5000, chunk);

const floor = await millisecondsPer(floorSave, 10);
const commit = await millisecondsPer(commitOne, 10);
const put = await millisecondsPer(putChunk, 20);
console.log(
  [
    `vault of ${document.recs.length} records, ${(jsonBytes / 1048576).toFixed(2)} MiB of JSON`,
    `  floor (encode + encrypt + one put): ${floor.toFixed(1)} ms`,
    `  commit of one rename:               ${commit.toFixed(1)} ms (${(commit / floor).toFixed(2)}× the floor)`,
    `audio put of ${CHUNK_BYTES / 1024} KiB beside 20,000 index entries: ${put.toFixed(1)} ms`,
  ].join('\n'),
);

describe(`vault of ${document.recs.length} records`, () => {
  bench('floor: encode, encrypt, one put', floorSave, { iterations: 10 });
  bench('commit of one rename', commitOne, { iterations: 10 });
});

describe('audio beside 20,000 index entries', () => {
  bench('put of a four-second chunk', putChunk, { iterations: 20 });
});
