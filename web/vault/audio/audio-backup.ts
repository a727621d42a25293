import { type AudioEnvelope, openAudio, sealAudio } from '../crypto/audio-envelope';
import { type CryptoSource, platformCrypto } from '../crypto/crypto-source';
import type { AudioRekeying } from '../crypto/vault-session';
import type { AudioSnapshot } from '../crypto/vault-storage';
import {
  type AudioEntry,
  type AudioIndex,
  MAX_AUDIO_CHUNKS,
  openAudioIndex,
  sealAudioIndex,
} from './audio-index';
import type { AudioStore } from './audio-store';
import {
  AUDIO_BACKUP_INCOMPLETE,
  INVALID_AUDIO_BACKUP,
  TRUNCATED_AUDIO_PART,
  UNEXPECTED_AUDIO_PART,
} from './messages';

interface ListedSnapshot {
  index: AudioIndex;
  /** Each chunk with its index entry, in the snapshot's order. */
  parts: { entry: AudioEntry; value: unknown }[];
}

const isBag = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);

/**
 * The checks that need no chunk decrypted: the frame ("Invalid audio backup"), the index under the key (the
 * index rules), as many chunks as entries ("Audio backup is incomplete"), every chunk id in the index and
 * only once ("Unexpected audio part").
 */
async function listSnapshot(
  snapshot: unknown,
  key: CryptoKey,
  crypto: CryptoSource,
): Promise<ListedSnapshot> {
  if (
    !isBag(snapshot) ||
    !(snapshot['index'] === null || typeof snapshot['index'] === 'string') ||
    !Array.isArray(snapshot['chunks']) ||
    snapshot['chunks'].length > MAX_AUDIO_CHUNKS
  ) {
    throw new Error(INVALID_AUDIO_BACKUP);
  }
  const index = await openAudioIndex(snapshot['index'] as string | null, key, crypto);
  const chunks = snapshot['chunks'] as unknown[];
  if (chunks.length !== index.entries.length) throw new Error(AUDIO_BACKUP_INCOMPLETE);
  const byId = new Map(index.entries.map((entry) => [entry.id, entry]));
  const seen = new Set<string>();
  const parts = chunks.map((chunk) => {
    const id = isBag(chunk) ? chunk['id'] : undefined;
    const entry = typeof id === 'string' ? byId.get(id) : undefined;
    if (entry === undefined || seen.has(entry.id)) throw new Error(UNEXPECTED_AUDIO_PART);
    seen.add(entry.id);
    return { entry, value: (chunk as Record<string, unknown>)['value'] };
  });
  return { index, parts };
}

async function openPart(
  part: { entry: AudioEntry; value: unknown },
  key: CryptoKey,
  crypto: CryptoSource,
): Promise<Uint8Array<ArrayBuffer>> {
  const bytes = await openAudio(part.value, part.entry.id, key, crypto);
  if (bytes.length !== part.entry.bytes) throw new Error(TRUNCATED_AUDIO_PART);
  return bytes;
}

/**
 * Checks the audio of a backup or a snapshot against a key, and returns it typed: the frame, the index, the
 * chunk set, and every chunk decrypting to exactly its entry's byte count ("Truncated audio part").
 */
export async function checkAudioSnapshot(
  snapshot: unknown,
  key: CryptoKey,
  crypto: CryptoSource = platformCrypto(),
): Promise<AudioSnapshot> {
  const { parts } = await listSnapshot(snapshot, key, crypto);
  for (const part of parts) await openPart(part, key, crypto);
  const checked = snapshot as { index: string | null };
  return {
    index: checked.index,
    chunks: parts.map(({ entry, value }) => ({ id: entry.id, value: value as AudioEnvelope })),
  };
}

/**
 * The snapshot under another key: checked under `from` on the way, every chunk decrypted once and encrypted
 * under `to` with the same chunk id and a fresh vector, and the index likewise.
 */
export async function reencryptAudioSnapshot(
  snapshot: unknown,
  from: CryptoKey,
  to: CryptoKey,
  crypto: CryptoSource = platformCrypto(),
): Promise<AudioSnapshot> {
  const { index, parts } = await listSnapshot(snapshot, from, crypto);
  const chunks: AudioSnapshot['chunks'] = [];
  for (const part of parts) {
    const bytes = await openPart(part, from, crypto);
    chunks.push({ id: part.entry.id, value: await sealAudio(bytes, part.entry.id, to, crypto) });
  }
  const text = (snapshot as { index: string | null }).index;
  return { index: text === null ? null : await sealAudioIndex(index, to, crypto), chunks };
}

/** What a passphrase change needs from the audio store. */
export function audioRekeying(store: AudioStore, crypto?: CryptoSource): AudioRekeying {
  return {
    snapshot: () => store.snapshot(),
    reencrypt: (snapshot, from, to) => reencryptAudioSnapshot(snapshot, from, to, crypto),
  };
}
