// Test helpers for backups: a vault under a passphrase with a few stored audio chunks, over a private
// in-memory IndexedDB.
import type { IDBFactory } from 'fake-indexeddb';
import { AudioStore } from '../audio/audio-store';
import { envelopeText } from '../crypto/envelope';
import { newVaultKey } from '../crypto/keys';
import { sealVault } from '../crypto/vault-seal';
import type { VaultDatabase } from '../database/vault-database';
import { validateStoredDocument } from '../document/stored-document';
import { freshVaultDocument, type VaultDocument } from '../document/vault-document';
import { newProfile, openWindow } from './databases';

export const RECORDING = '01hzx3k7q9n5v8w2c4t6y0b1db';

export function noteDocument(title: string): VaultDocument {
  const document = freshVaultDocument();
  document.recs.push({
    id: 'item:01hzx3k7q9n5v8w2c4t6y0b1da',
    type: 'item',
    slug: 'note-01hzx3k7q9n5v8w2c4t6y0b1da',
    title,
    aliases: [],
    archived: null,
    created: '2026-10-20T10:00:00',
    createdBy: 'manual',
    updated: '2026-10-20T10:00:00',
    updatedBy: 'manual',
    body: { folder: 'folder:notes-inbox' },
  });
  return document;
}

export interface PassphraseVault {
  profile: IDBFactory;
  database: VaultDatabase;
  key: CryptoKey;
  salt: string;
  /** The stored `current` text. */
  text: string;
  audio: AudioStore;
}

/** A vault under `passphrase` holding a note titled `title` and `chunks` audio chunks of 3 to 5 bytes. */
export async function passphraseVault(
  passphrase: string,
  title: string,
  chunks = 2,
): Promise<PassphraseVault> {
  const profile = newProfile();
  const database = await openWindow(profile);
  const { key, salt } = await newVaultKey(passphrase);
  const text = envelopeText(
    await sealVault(noteDocument(title), key, salt, { validate: validateStoredDocument }),
  );
  await database.writeCurrent({ expected: null, text });
  const audio = await AudioStore.open({ database, key, vaultText: () => text });
  for (let n = 0; n < chunks; n++)
    await audio.put(RECORDING, 0, n, new Uint8Array(3 + n).fill(n + 1));
  return { profile, database, key, salt, text, audio };
}

/** A chosen file holding `bytes` (or text). */
export const backupFile = (content: Uint8Array<ArrayBuffer> | string): Blob =>
  new Blob([content], { type: 'application/json' });
