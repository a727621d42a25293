import 'fake-indexeddb/auto';
import { IDBFactory } from 'fake-indexeddb';
import { bench, describe } from 'vitest';
import { ThemeState } from '../runtime/prefs/index';
import { envelopeText } from '../vault/crypto/envelope';
import { deriveVaultKey, newVaultKey } from '../vault/crypto/keys';
import { sealVault } from '../vault/crypto/vault-seal';
import { openVaultDatabase } from '../vault/database/open-database';
import { VaultDatabase } from '../vault/database/vault-database';
import { validateVaultDocument } from '../vault/document/validate-document';
import type { VaultDocument } from '../vault/document/vault-document';
import { largestVaultDocument } from './largest-vault';
import { VaultRoot } from '../vault/root/vault-root.svelte';
import { median } from './median';

// Unlocking a vault of the largest size (20,000 records, close to 5 MiB of JSON) through the vault root: the
// passphrase derivation (PBKDF2, 600,000 iterations) is the floor every unlock pays by design; what matters is
// the time beyond it (reading, decrypting, validating the document and opening the audio index).
// Node with the in-memory IndexedDB. Chromium, through the built app: bench/vault-unlock-browser.bench.ts.
// Run: cd web && npx vitest bench --run --config vitest.bench.config.ts bench/vault-unlock.bench.ts

const PASSPHRASE = 'correct horse battery staple';
const ROUNDS = 7;
const utf8 = new TextEncoder();

const document: VaultDocument = largestVaultDocument();
const jsonBytes = utf8.encode(JSON.stringify(document)).length;

const { key, salt } = await newVaultKey(PASSPHRASE);
const profile = new IDBFactory();
const setup = new VaultDatabase(await openVaultDatabase(profile));
await setup.writeCurrent({
  expected: null,
  text: envelopeText(await sealVault(document, key, salt, { validate: validateVaultDocument })),
});
setup.close();

const element = { setAttribute: () => undefined } as unknown as Element;

/** A fresh vault root over the profile, as a reloaded page starts it, unlocked with the passphrase. */
async function unlock(): Promise<void> {
  const root = new VaultRoot({
    openDatabase: async () => new VaultDatabase(await openVaultDatabase(profile)),
    now: () => Date.now(),
    hidden: () => false,
    reload: () => undefined,
    flush: async () => undefined,
    isRecording: () => false,
    persistStorage: async () => undefined,
    closeWindow: async () => undefined,
    download: () => undefined,
    theme: new ThemeState(element, () => undefined),
  });
  await root.start();
  root.passphrase = PASSPHRASE;
  await root.open(true);
  if (!root.unlocked) throw new Error(`the vault did not open: ${root.error}`);
  root.opened?.audio.close();
}

const derive = async (): Promise<void> => void (await deriveVaultKey(PASSPHRASE, salt));

async function timed(run: () => Promise<void>): Promise<number> {
  const start = performance.now();
  await run();
  return performance.now() - start;
}

const floor: number[] = [];
const unlocks: number[] = [];
await derive();
await unlock();
for (let i = 0; i < ROUNDS; i++) {
  floor.push(await timed(derive));
  unlocks.push(await timed(unlock));
}
console.log(
  [
    `Node: unlock of ${document.recs.length} records, ${(jsonBytes / 1048576).toFixed(2)} MiB of JSON (medians of ${ROUNDS})`,
    `  PBKDF2 floor:            ${median(floor).toFixed(1)} ms`,
    `  unlock through the root: ${median(unlocks).toFixed(1)} ms`,
    `  beyond the floor:        ${(median(unlocks) - median(floor)).toFixed(1)} ms`,
  ].join('\n'),
);

describe('unlock of the largest vault (Node)', () => {
  bench('PBKDF2 floor', derive, { iterations: 3 });
  bench('unlock through the vault root', unlock, { iterations: 3 });
});
