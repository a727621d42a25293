import { KEY_ALPHABET, KEY_LENGTH } from '../../records';
import {
  AUDIO_INDEX_PLACE,
  audioEnvelopeText,
  openAudio,
  sealAudio,
} from '../crypto/audio-envelope';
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

/** What checking one entry needs to know of the entries listed before it. */
export interface EntriesBefore {
  hasId(id: string): boolean;
  hasPlace(place: string): boolean;
}

/**
 * Checks one entry against those before it: well-formed with a chunk id not used before ("Invalid audio
 * part"), at a place not used before ("Duplicate audio part").
 */
export function checkAudioEntry(entry: unknown, before: EntriesBefore): AudioEntry {
  if (
    !isBag(entry) ||
    typeof entry['recording'] !== 'string' ||
    !RECORDING_KEY.test(entry['recording']) ||
    !isIntIn(entry['seg'], 0, MAX_SEGMENT) ||
    !isIntIn(entry['n'], 0, MAX_CHUNK_NUMBER) ||
    typeof entry['id'] !== 'string' ||
    !CHUNK_ID.test(entry['id']) ||
    before.hasId(entry['id']) ||
    !isIntIn(entry['bytes'], 1, MAX_CHUNK_BYTES)
  ) {
    throw new Error(INVALID_AUDIO_PART);
  }
  const checked = entry as unknown as AudioEntry;
  if (before.hasPlace(placeOf(checked))) throw new Error(DUPLICATE_AUDIO_PART);
  return checked;
}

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
  const before: EntriesBefore = { hasId: (id) => ids.has(id), hasPlace: (p) => places.has(p) };
  let total = 0;
  for (const entry of value['entries'] as unknown[]) {
    const checked = checkAudioEntry(entry, before);
    ids.add(checked.id);
    places.add(placeOf(checked));
    total += checked.bytes;
  }
  if (total > AUDIO_LIMIT_BYTES) throw new Error(AUDIO_FULL);
  return value as unknown as AudioIndex;
}

const utf8 = new TextEncoder();
const strictUtf8 = new TextDecoder('utf-8', { fatal: true, ignoreBOM: true });

/**
 * One entry as the index's JSON text lists it, fields in their stored order. Only the five fields are
 * written, whatever else the object carries.
 */
export function audioEntryText({ recording, seg, n, id, bytes }: AudioEntry): string {
  return JSON.stringify({ recording, seg, n, id, bytes });
}

/**
 * The UTF-8 bytes of a text. A checked index is all ASCII, which this copies byte for byte several times
 * faster than the platform's encoder does with megabytes of text; any other text goes to the encoder.
 */
function asciiBytes(text: string): Uint8Array<ArrayBuffer> {
  const bytes = new Uint8Array(text.length);
  for (let at = 0; at < text.length; at++) {
    const code = text.charCodeAt(at);
    if (code > 0x7f) return utf8.encode(text);
    bytes[at] = code;
  }
  return bytes;
}

/** The stored text of an index given as its entries' texts (`audioEntryText`), in index order. */
export async function sealAudioIndexTexts(
  entryTexts: readonly string[],
  key: CryptoKey,
  crypto?: CryptoSource,
): Promise<string> {
  // The same text JSON.stringify gives for { version: 1, entries }, without walking 20,000 objects again.
  const plaintext = asciiBytes(`{"version":1,"entries":[${entryTexts.join(',')}]}`);
  return audioEnvelopeText(await sealAudio(plaintext, AUDIO_INDEX_PLACE, key, crypto));
}

/** The stored text of an index: its encrypted envelope as JSON. */
export function sealAudioIndex(
  index: AudioIndex,
  key: CryptoKey,
  crypto?: CryptoSource,
): Promise<string> {
  return sealAudioIndexTexts(index.entries.map(audioEntryText), key, crypto);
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
