import type { AudioSnapshot } from '../crypto/vault-storage';
import { BACKUP_TOO_LARGE, NOT_A_BACKUP } from './messages';

// The backup file: compact UTF-8 JSON with `format`, `version`, `vault` (the envelope text), `index` (the
// encrypted audio index text or null) and `chunks` (each encrypted chunk object with its id), in that order.

export const BACKUP_FORMAT = 'vandu-voice-backup';
export const BACKUP_VERSION = 1;
/** 192 MiB, at export and at restore. */
export const MAX_BACKUP_BYTES = 201326592;
export const BACKUP_MEDIA_TYPE = 'application/json';
/** What the restore dialog's file choice accepts. */
export const BACKUP_ACCEPT = '.vandu,application/json';

/** "sorn-voice-" + the UTC date of `now` (milliseconds since the epoch) + ".vandu". */
export function backupFileName(now: number): string {
  return `sorn-voice-${new Date(now).toISOString().slice(0, 10)}.vandu`;
}

/** The file's bytes; fails with "Backup is too large" beyond 192 MiB. */
export function backupBytes(vault: string, audio: AudioSnapshot): Uint8Array<ArrayBuffer> {
  const text = JSON.stringify({
    format: BACKUP_FORMAT,
    version: BACKUP_VERSION,
    vault,
    index: audio.index,
    chunks: audio.chunks.map((chunk) => ({ id: chunk.id, value: chunk.value })),
  });
  // Every UTF-16 unit takes at least one byte in UTF-8: a text longer than the limit in units is refused
  // without encoding it.
  if (text.length > MAX_BACKUP_BYTES) throw new Error(BACKUP_TOO_LARGE);
  const bytes = new TextEncoder().encode(text);
  if (bytes.length > MAX_BACKUP_BYTES) throw new Error(BACKUP_TOO_LARGE);
  return bytes;
}

/** A parsed backup whose frame is right; the vault and the audio are still unchecked. */
export interface BackupFrame {
  vault: unknown;
  audio: { index: unknown; chunks: unknown };
}

/** Parses file text and checks `format` and `version`; anything else is "Not a Sorn Voice backup". */
export function readBackupFrame(text: string): BackupFrame {
  let parsed: unknown;
  try {
    parsed = JSON.parse(text);
  } catch {
    throw new Error(NOT_A_BACKUP);
  }
  if (typeof parsed !== 'object' || parsed === null || Array.isArray(parsed))
    throw new Error(NOT_A_BACKUP);
  const fields = parsed as Record<string, unknown>;
  if (fields['format'] !== BACKUP_FORMAT || fields['version'] !== BACKUP_VERSION)
    throw new Error(NOT_A_BACKUP);
  return { vault: fields['vault'], audio: { index: fields['index'], chunks: fields['chunks'] } };
}
