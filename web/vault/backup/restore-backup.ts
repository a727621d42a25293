import { checkAudioSnapshot } from '../audio/audio-backup';
import { type CryptoSource, platformCrypto } from '../crypto/crypto-source';
import { checkEnvelope } from '../crypto/envelope';
import { deriveVaultKey, type DeviceAccess } from '../crypto/keys';
import { openVault } from '../crypto/vault-seal';
import type { AudioSnapshot, VaultStorage } from '../crypto/vault-storage';
import { validateStoredDocument } from '../document/stored-document';
import { MAX_BACKUP_BYTES, readBackupFrame } from './backup-file';
import { BACKUP_EXCEEDS, NOT_A_BACKUP, UNLOCK_BEFORE_REPLACING } from './messages';

/** A chosen backup file: its size is known before its text is read. */
export interface BackupFile {
  readonly size: number;
  text(): Promise<string>;
}

/** A backup that passed every check under the key of its passphrase. */
export interface CheckedBackup extends DeviceAccess {
  vault: string;
  audio: AudioSnapshot;
}

/**
 * Every check of a backup, before anything is replaced: the size, the frame, the vault envelope, the vault
 * document decrypted and validated under the key derived from the passphrase and the envelope's salt, and the
 * audio (index, chunk set, every chunk decrypting to its recorded size) under the same key.
 */
export async function checkBackup(
  file: BackupFile,
  passphrase: string,
  crypto: CryptoSource = platformCrypto(),
): Promise<CheckedBackup> {
  if (file.size > MAX_BACKUP_BYTES) throw new Error(BACKUP_EXCEEDS);
  const frame = readBackupFrame(await file.text());
  if (typeof frame.vault !== 'string') throw new Error(NOT_A_BACKUP);
  const envelope = checkEnvelope(frame.vault);
  const key = await deriveVaultKey(passphrase, envelope.salt, crypto);
  await openVault(envelope, key, { validate: validateStoredDocument, crypto });
  const audio = await checkAudioSnapshot(frame.audio, key, crypto);
  return { vault: frame.vault, key, salt: envelope.salt, audio };
}

/** What a restore needs of this window. */
export interface RestoreTarget {
  storage: Pick<VaultStorage, 'readCurrent' | 'replaceAll'>;
  /** The vault is open in this window. */
  open(): boolean;
  /** Saves everything pending in the workspace. */
  flush(): Promise<void>;
  /** The `current` text this window last read or wrote; null while locked. */
  expected(): string | null;
  /** Downloads a backup of the current vault; rejects when it could not be made (or was cancelled). */
  backUpCurrent(): Promise<void>;
  /** Password protection is on: the restored vault then asks for the backup's passphrase. */
  protected(): boolean;
  crypto?: CryptoSource;
}

/**
 * Replaces this device's vault and audio with a backup. All checks run first; a vault that exists is backed
 * up before anything is replaced; the replacement is one compare-and-swap transaction against the `current`
 * text read here, so a failure anywhere leaves everything stored as it was. Answers the restored envelope
 * text.
 */
export async function restoreBackup(
  file: BackupFile,
  passphrase: string,
  target: RestoreTarget,
): Promise<string> {
  const backup = await checkBackup(file, passphrase, target.crypto);
  const open = target.open();
  if (open) await target.flush();
  const current = await target.storage.readCurrent();
  if (current !== null && (!open || current !== target.expected()))
    throw new Error(UNLOCK_BEFORE_REPLACING);
  if (current !== null) await target.backUpCurrent();
  await target.storage.replaceAll({
    expected: current,
    text: backup.vault,
    audio: backup.audio,
    deviceAccess: target.protected() ? null : { key: backup.key, salt: backup.salt },
  });
  return backup.vault;
}
