import { KEY_ALPHABET, KEY_LENGTH } from '../../records';
import { AUDIO_INDEX_PLACE, openAudio, sealAudio } from '../crypto/audio-envelope';
import type { CryptoSource } from '../crypto/crypto-source';
import {
  AUDIO_FULL,
  DUPLICATE_AUDIO_PART,
  INVALID_AUDIO_INDEX,
  INVALID_AUDIO_PART,
  INVALID_ENCRYPTED_AUDIO,
} from './messages';

export const AUDIO_LIMIT_BYTES = 134217728;
export const MAX_AUDIO_CHUNKS = 20000;
export const MAX_CHUNK_BYTES = 2097152;
export const MAX_SEGMENT = 999;
export const MAX_CHUNK_NUMBER = 4999;

/** Where one chunk of audio lives: recording, segment and chunk number, its chunk id and plaintext length. */
export interface AudioEntry {
  recording: string;
  seg: number;
  n: number;
  id: string;
  bytes: number;
}

export interface AudioIndex {
  version: 1;
  entries: AudioEntry[];
}

export const emptyAudioIndex = (): AudioIndex => ({ version: 1, entries: [] });

const RECORDING_KEY = new RegExp(`^[${KEY_ALPHABET}]{${KEY_LENGTH}}$`);
const CHUNK_ID = /^[a-z0-9-]{36}$/;

const isBag = (value: unknown): value is Record<string, unknown> =>
  typeof value === 'object' && value !== null && !Array.isArray(value);

const isIntIn = (value: unknown, low: number, high: number): value is number =>
  Number.isInteger(value) && (value as number) >= low && (value as number) <= high;

export const placeOf = (entry: { recording: string; seg: number; n: number }): string =>
  `${entry.recording}/${entry.seg}/${entry.n}`;

/**
 * Checks an index: version 1 with at most 20,000 entries ("Invalid audio index"); each entry well-formed with
 * a unique chunk id ("Invalid audio part"); no place twice ("Duplicate audio part"); at most 128 MiB in all
 * ("Audio storage is full (128 MB). Back up and remove recordings to make space.").
 */
export function validateAudioIndex(value: unknown): AudioIndex {
  if (
    !isBag(value) ||
    value['version'] !== 1 ||
    !Array.isArray(value['entries']) ||
    value['entries'].length > MAX_AUDIO_CHUNKS
  ) {
    throw new Error(INVALID_AUDIO_INDEX);
  }
  const ids = new Set<string>();
  const places = new Set<string>();
  let total = 0;
  for (const entry of value['entries'] as unknown[]) {
    if (
      !isBag(entry) ||
      typeof entry['recording'] !== 'string' ||
      !RECORDING_KEY.test(entry['recording']) ||
      !isIntIn(entry['seg'], 0, MAX_SEGMENT) ||
      !isIntIn(entry['n'], 0, MAX_CHUNK_NUMBER) ||
      typeof entry['id'] !== 'string' ||
      !CHUNK_ID.test(entry['id']) ||
      ids.has(entry['id']) ||
      !isIntIn(entry['bytes'], 1, MAX_CHUNK_BYTES)
    ) {
      throw new Error(INVALID_AUDIO_PART);
    }
    ids.add(entry['id']);
    const place = placeOf(entry as unknown as AudioEntry);
    if (places.has(place)) throw new Error(DUPLICATE_AUDIO_PART);
    places.add(place);
    total += entry['bytes'];
  }
  if (total > AUDIO_LIMIT_BYTES) throw new Error(AUDIO_FULL);
  return value as unknown as AudioIndex;
}

const utf8 = new TextEncoder();
const strictUtf8 = new TextDecoder('utf-8', { fatal: true, ignoreBOM: true });

/** The stored text of an index: its encrypted envelope as JSON. */
export async function sealAudioIndex(
  index: AudioIndex,
  key: CryptoKey,
  crypto?: CryptoSource,
): Promise<string> {
  const entries = index.entries.map(({ recording, seg, n, id, bytes }) => ({
    recording,
    seg,
    n,
    id,
    bytes,
  }));
  const plaintext = utf8.encode(JSON.stringify({ version: 1, entries }));
  return JSON.stringify(await sealAudio(plaintext, AUDIO_INDEX_PLACE, key, crypto));
}

/** The checked index inside stored index text; null (nothing stored yet) is the empty index. */
export async function openAudioIndex(
  text: string | null,
  key: CryptoKey,
  crypto?: CryptoSource,
): Promise<AudioIndex> {
  if (text === null) return emptyAudioIndex();
  let envelope: unknown;
  try {
    envelope = JSON.parse(text);
  } catch {
    throw new Error(INVALID_ENCRYPTED_AUDIO);
  }
  const plaintext = await openAudio(envelope, AUDIO_INDEX_PLACE, key, crypto);
  let parsed: unknown;
  try {
    parsed = JSON.parse(strictUtf8.decode(plaintext));
  } catch {
    throw new Error(INVALID_AUDIO_INDEX);
  }
  return validateAudioIndex(parsed);
}
