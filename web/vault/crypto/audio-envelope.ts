import { decodeBase64, encodeBase64, isBase64Alphabet } from './base64';
import { type CryptoSource, platformCrypto, randomBytes } from './crypto-source';
import { IV_BYTES } from './envelope';
import { INVALID_AUDIO_PART, INVALID_ENCRYPTED_AUDIO } from './messages';

/** An encrypted audio chunk or audio index as stored: `{ v: 1, iv, data }`. */
export interface AudioEnvelope {
  v: 1;
  iv: string;
  data: string;
}

/** Longest `data` text accepted or produced, in base64 characters (8 MiB). */
export const MAX_AUDIO_DATA_TEXT = 8388608;
/** Where the index is stored; a chunk's place is its id. */
export const AUDIO_INDEX_PLACE = 'index';

/**
 * Label at the head of the additional data of every audio envelope, followed by the envelope's place (the
 * chunk id, or "index"). Binding the place means an envelope copied under another key does not decrypt.
 * Distinct from the vault label so that no vault ciphertext can pass for audio or the reverse. Changing it
 * makes all stored audio unreadable.
 */
export const AUDIO_AAD_LABEL = 'vandu-voice-audio-v1:';

const CHUNK_ID = /^[a-z0-9-]{36}$/;
const utf8 = new TextEncoder();

/**
 * Failure to decrypt an audio envelope: a wrong key, altered data, or an envelope moved to another place.
 */
export class AudioDecryptError extends Error {
  constructor() {
    super(INVALID_ENCRYPTED_AUDIO);
    this.name = 'AudioDecryptError';
  }
}

/** The additional data for a place: "index" or a chunk id (36 lower-case letters, digits and hyphens). */
export function audioAdditionalData(place: string): Uint8Array<ArrayBuffer> {
  if (place !== AUDIO_INDEX_PLACE && !CHUNK_ID.test(place)) throw new Error(INVALID_AUDIO_PART);
  return utf8.encode(AUDIO_AAD_LABEL + place);
}

/** Encrypts audio bytes (a chunk) or UTF-8 index text for its place, with a fresh 12-byte vector. */
export async function sealAudio(
  plaintext: Uint8Array<ArrayBuffer>,
  place: string,
  key: CryptoKey,
  crypto: CryptoSource = platformCrypto(),
): Promise<AudioEnvelope> {
  const additionalData = audioAdditionalData(place);
  const iv = randomBytes(IV_BYTES, crypto);
  const sealed = await crypto.subtle.encrypt(
    { name: 'AES-GCM', iv, additionalData, tagLength: 128 },
    key,
    plaintext,
  );
  const data = encodeBase64(new Uint8Array(sealed));
  // A reader refuses longer data, so writing it would lose the audio.
  if (data.length > MAX_AUDIO_DATA_TEXT) throw new Error(INVALID_AUDIO_PART);
  return { v: 1, iv: encodeBase64(iv), data };
}

/**
 * An envelope as JSON text, the same text JSON.stringify gives. Both texts are base64, which JSON carries
 * unescaped, so the megabytes of an index's data are joined rather than scanned for characters to escape.
 */
export function audioEnvelopeText(envelope: AudioEnvelope): string {
  if (!isBase64Alphabet(envelope.iv) || !isBase64Alphabet(envelope.data))
    return JSON.stringify(envelope);
  return `{"v":${envelope.v},"iv":"${envelope.iv}","data":"${envelope.data}"}`;
}

function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

/**
 * Decrypts a stored audio envelope for its place. A value that is not `{ v: 1, iv, data }` with a 12-byte
 * vector and at most 8 MiB of base64 data throws "Invalid encrypted audio"; so does (as `AudioDecryptError`)
 * a wrong key, altered data or an envelope stored under another place.
 */
export async function openAudio(
  envelope: unknown,
  place: string,
  key: CryptoKey,
  crypto: CryptoSource = platformCrypto(),
): Promise<Uint8Array<ArrayBuffer>> {
  if (
    !isRecord(envelope) ||
    envelope['v'] !== 1 ||
    typeof envelope['iv'] !== 'string' ||
    typeof envelope['data'] !== 'string' ||
    envelope['data'].length > MAX_AUDIO_DATA_TEXT
  ) {
    throw new Error(INVALID_ENCRYPTED_AUDIO);
  }
  const iv = decodeBase64(envelope['iv']);
  const data = decodeBase64(envelope['data']);
  if (iv === null || iv.length !== IV_BYTES || data === null)
    throw new Error(INVALID_ENCRYPTED_AUDIO);
  const additionalData = audioAdditionalData(place);
  try {
    return new Uint8Array(
      await crypto.subtle.decrypt(
        { name: 'AES-GCM', iv, additionalData, tagLength: 128 },
        key,
        data,
      ),
    );
  } catch {
    throw new AudioDecryptError();
  }
}

/** Re-encrypts an audio envelope from one key to another at the same place, with a fresh vector. */
export async function resealAudio(
  envelope: unknown,
  place: string,
  from: CryptoKey,
  to: CryptoKey,
  crypto: CryptoSource = platformCrypto(),
): Promise<AudioEnvelope> {
  return sealAudio(await openAudio(envelope, place, from, crypto), place, to, crypto);
}
