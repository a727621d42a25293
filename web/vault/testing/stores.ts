// Test helpers for the local vault store: a vault written to a private in-memory IndexedDB under a random key
// (no passphrase derivation, so tests stay quick), and windows that open it as the vault root would.
import type { IDBFactory } from 'fake-indexeddb';
import { type WorkspaceState } from '../../records';
import { execOp } from '../../records/ops/index';
import { AudioStore } from '../audio/audio-store';
import { checkEnvelope, envelopeText } from '../crypto/envelope';
import { newSalt } from '../crypto/keys';
import { openVault, sealVault } from '../crypto/vault-seal';
import { VaultSession } from '../crypto/vault-session';
import type { VaultDatabase } from '../database/vault-database';
import { type StoredDocument, validateStoredDocument } from '../document/stored-document';
import { validateVaultDocument } from '../document/validate-document';
import { freshVaultDocument, type VaultDocument } from '../document/vault-document';
import { LocalVaultStore } from '../store/local-vault-store';
import { newProfile, openWindow } from './databases';

export const testKey = (): Promise<CryptoKey> =>
  crypto.subtle.generateKey({ name: 'AES-GCM', length: 256 }, false, ['encrypt', 'decrypt']);

/** A vault document holding exactly the records and bodies of a state. */
export function documentOfState(state: WorkspaceState): VaultDocument {
  const document = freshVaultDocument();
  document.recs = [...state.recs.values()];
  document.bodies = [...state.bodies];
  document.meta.rev = state.rev;
  return document;
}

export interface TestVault {
  profile: IDBFactory;
  key: CryptoKey;
  salt: string;
}

/** Writes a first vault holding `document` to a new profile. */
export async function createTestVault(
  document: VaultDocument = freshVaultDocument(),
): Promise<TestVault> {
  const profile = newProfile();
  const [key, salt] = [await testKey(), newSalt()];
  const database = await openWindow(profile);
  const text = envelopeText(
    await sealVault(document, key, salt, { validate: validateVaultDocument }),
  );
  await database.writeCurrent({ expected: null, text });
  database.close();
  return { profile, key, salt };
}

/** The document stored as `current`, decrypted. */
export async function storedDocument(vault: TestVault): Promise<VaultDocument> {
  const database = await openWindow(vault.profile);
  try {
    const text = await database.readCurrent();
    if (text === null) throw new Error('no vault stored');
    return (await openVault(checkEnvelope(text), vault.key, {
      validate: validateStoredDocument,
    })) as VaultDocument;
  } finally {
    database.close();
  }
}

export interface TestWindow {
  database: VaultDatabase;
  session: VaultSession<StoredDocument>;
  audio: AudioStore;
  store: LocalVaultStore;
  /** Stored commits of this window. */
  writes: number;
  /** Makes the next persist fail as a full disk would. */
  failNext: boolean;
  close(): void;
}

/** Opens the stored vault as a window does: read, decrypt, hold the key, open audio, build the store. */
export async function openTestWindow(
  vault: TestVault,
  options: { state?: WorkspaceState; audio?: boolean } = {},
): Promise<TestWindow> {
  const database = await openWindow(vault.profile);
  const text = await database.readCurrent();
  if (text === null) throw new Error('no vault stored');
  const document = (await openVault(checkEnvelope(text), vault.key, {
    validate: validateStoredDocument,
  })) as VaultDocument;
  const session = new VaultSession<StoredDocument>(database, validateStoredDocument);
  session.hold({ key: vault.key, salt: vault.salt, expected: text, legacyText: null });
  const audio = await AudioStore.open({
    database,
    key: vault.key,
    vaultText: () => session.expected,
  });
  const window: TestWindow = {
    database,
    session,
    audio,
    writes: 0,
    failNext: false,
    store: undefined as unknown as LocalVaultStore,
    close() {
      window.store.close();
      audio.close();
      database.close();
    },
  };
  window.store = new LocalVaultStore({
    document: options.state ? documentOfState(options.state) : document,
    ...(options.state ? { state: options.state } : {}),
    persist: async (next) => {
      if (window.failNext) {
        window.failNext = false;
        throw new Error('Save failed. Check free space and export a backup.');
      }
      await session.saveVault(next);
      window.writes += 1;
    },
    audio: options.audio === false ? null : audio,
    execOp: async () => execOp,
  });
  return window;
}
