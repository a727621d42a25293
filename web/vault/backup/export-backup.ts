import { reencryptAudioSnapshot } from '../audio/audio-backup';
import { type CryptoSource, platformCrypto } from '../crypto/crypto-source';
import { newVaultKey, type VaultKeyAndSalt } from '../crypto/keys';
import { resealVaultText } from '../crypto/vault-open';
import type { AudioSnapshot } from '../crypto/vault-storage';
import { validateStoredDocument } from '../document/stored-document';
import { backupBytes } from './backup-file';
import { BACKUP_CANCELLED, BACKUP_PASSPHRASE_TITLE, OPEN_FIRST } from './messages';

/** What building a backup needs of the open vault. */
export interface BackupSource {
  /** Saves everything pending in the workspace. */
  flush(): Promise<void>;
  /** The held vault key and salt, or null while locked. */
  held(): VaultKeyAndSalt | null;
  /** Password protection is on: the backup then uses the vault's own passphrase. */
  protected(): boolean;
  readCurrent(): Promise<string | null>;
  /** The stored audio index text and every stored chunk object. */
  audioSnapshot(): Promise<AudioSnapshot>;
  /** Asks for a new passphrase; null when cancelled. */
  askPassphrase(title: string): Promise<string | null>;
  crypto?: CryptoSource;
}

/**
 * The backup file's bytes. With protection on it carries the stored envelope and the stored audio unchanged,
 * under the vault's passphrase. With protection off the user chooses a backup passphrase: the vault and every
 * audio chunk are re-encrypted under a key made from it (the audio checked under the held key on the way).
 */
export async function buildBackup(source: BackupSource): Promise<Uint8Array<ArrayBuffer>> {
  const crypto = source.crypto ?? platformCrypto();
  await source.flush();
  const held = source.held();
  if (held === null) throw new Error(OPEN_FIRST);

  let vault: string;
  let backupKey: CryptoKey = held.key;
  if (source.protected()) {
    const stored = await source.readCurrent();
    if (stored === null) throw new Error(OPEN_FIRST);
    vault = stored;
  } else {
    const passphrase = await source.askPassphrase(BACKUP_PASSPHRASE_TITLE);
    if (passphrase === null) throw new Error(BACKUP_CANCELLED);
    // Edits made while the prompt was open belong in the backup too.
    await source.flush();
    const next = await newVaultKey(passphrase, crypto);
    const stored = await source.readCurrent();
    if (stored === null) throw new Error(OPEN_FIRST);
    vault = await resealVaultText(stored, held.key, next, {
      validate: validateStoredDocument,
      crypto,
    });
    backupKey = next.key;
  }

  let audio = await source.audioSnapshot();
  if (backupKey !== held.key)
    audio = await reencryptAudioSnapshot(audio, held.key, backupKey, crypto);
  return backupBytes(vault, audio);
}
