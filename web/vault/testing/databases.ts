// Test helpers: a private in-memory IndexedDB per test, and database connections over it as separate
// windows of one profile would have.
import 'fake-indexeddb/auto';
import { IDBFactory } from 'fake-indexeddb';
import { openVaultDatabase } from '../database/open-database';
import { VaultDatabase } from '../database/vault-database';
import { VAULT_STORE } from '../database/layout';

/** A new empty profile. */
export const newProfile = (): IDBFactory => new IDBFactory();

/** A window's database connection over the profile. */
export async function openWindow(profile: IDBFactory): Promise<VaultDatabase> {
  return new VaultDatabase(await openVaultDatabase(profile));
}

/** Every entry of the `vault` store as stored, read over a connection of its own. */
export async function storedEntries(profile: IDBFactory): Promise<Map<string, unknown>> {
  const db = await openVaultDatabase(profile);
  try {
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
    return new Map(keys.map((key, at) => [String(key), values[at]]));
  } finally {
    db.close();
  }
}

/** Writes entries directly, as another program or an older version would have left them. */
export async function putEntries(
  profile: IDBFactory,
  entries: Record<string, unknown>,
): Promise<void> {
  const db = await openVaultDatabase(profile);
  try {
    const transaction = db.transaction(VAULT_STORE, 'readwrite');
    for (const [key, value] of Object.entries(entries))
      transaction.objectStore(VAULT_STORE).put(value, key);
    await new Promise<void>((done, fail) => {
      transaction.oncomplete = () => done();
      transaction.onabort = () => fail(transaction.error);
    });
  } finally {
    db.close();
  }
}

/** A value the database cannot store (structured clone refuses functions), to make a write fail. */
export const UNSTORABLE = { cannot: (): void => undefined };
