import { decodeBase64, isBase64Alphabet } from './base64';
import {
  BACKUP_TOO_LARGE,
  INVALID_ENCRYPTED_VAULT,
  UNEXPECTED_FIELDS,
  UNSUPPORTED_BACKUP,
} from './messages';

export const ENVELOPE_VERSION = 1;
/** The application kind; an envelope of another kind is refused. */
export const VAULT_APP = 'voice';
export const KDF_NAME = 'PBKDF2-SHA256';
export const KDF_ITERATIONS = 600000;
export const SALT_BYTES = 16;
export const IV_BYTES = 12;
export const TAG_BYTES = 16;
/** Longest envelope text accepted, in UTF-16 code units (8 MiB). */
export const MAX_ENVELOPE_TEXT = 8388608;

/**
 * Label at the head of the additional authenticated data of every vault encryption. It names the envelope
 * format and its version so that a ciphertext cannot be replayed into another format (the audio envelopes use
 * a label of their own). Changing it makes every stored vault unreadable.
 */
export const VAULT_AAD_LABEL = 'vandu-vault-envelope-v1';

/** The stored form of the vault: exactly these seven fields, in this order. */
export interface VaultEnvelope {
  readonly version: typeof ENVELOPE_VERSION;
  readonly app: typeof VAULT_APP;
  readonly kdf: typeof KDF_NAME;
  readonly iterations: typeof KDF_ITERATIONS;
  readonly salt: string;
  readonly iv: string;
  readonly ciphertext: string;
}

const FIELD_LIST = 'app,ciphertext,iterations,iv,kdf,salt,version';

const utf8 = new TextEncoder();

/**
 * The additional data bound to a vault encryption: label, app, kdf, iterations and salt text joined by ":".
 * Opening rebuilds it from the envelope's own `app` and `salt`, so altering either makes decryption fail.
 */
export function vaultAdditionalData(app: string, salt: string): Uint8Array<ArrayBuffer> {
  return utf8.encode([VAULT_AAD_LABEL, app, KDF_NAME, String(KDF_ITERATIONS), salt].join(':'));
}

/** Compact JSON text of an envelope with its fields in the fixed order, whatever order the object has. */
export function envelopeText(envelope: VaultEnvelope): string {
  const { version, app, kdf, iterations, salt, iv, ciphertext } = envelope;
  if (!isBase64Alphabet(ciphertext)) {
    return JSON.stringify({ version, app, kdf, iterations, salt, iv, ciphertext });
  }
  // JSON.stringify copies a ciphertext of several megabytes character by character, looking for characters to
  // escape that base64 never has; the same text is built around an empty ciphertext and the ciphertext joined in.
  const around = JSON.stringify({ version, app, kdf, iterations, salt, iv, ciphertext: '' });
  return `${around.slice(0, -'""}'.length)}"${ciphertext}"}`;
}

// The head of every envelope text this app writes: the fixed fields in their fixed order, then the salt.
const SALT_HEAD = `{"version":${ENVELOPE_VERSION},"app":"${VAULT_APP}","kdf":"${KDF_NAME}","iterations":${KDF_ITERATIONS},"salt":"`;
// Base64 of the 16 salt bytes.
const SALT_TEXT_LENGTH = 24;

/**
 * The salt text an envelope text seems to carry, read from its head without parsing the rest, or null when
 * the text does not start as this app writes it. Only a guess for starting work early: whatever it is used
 * for must be checked against `checkEnvelope` of the same text before it counts.
 */
export function envelopeSaltHint(text: string): string | null {
  if (!text.startsWith(SALT_HEAD)) return null;
  const end = SALT_HEAD.length + SALT_TEXT_LENGTH;
  if (text.charAt(end) !== '"') return null;
  const salt = text.slice(SALT_HEAD.length, end);
  return isBase64Alphabet(salt) ? salt : null;
}

/** The decoded vector and ciphertext of an envelope. */
export interface EnvelopeBytes {
  iv: Uint8Array<ArrayBuffer>;
  ciphertext: Uint8Array<ArrayBuffer>;
}

// Envelopes that passed `checkEnvelope`, with their decoded bytes, so that opening right after checking does
// not decode a ciphertext of several megabytes a second time. Weak: an envelope dropped by its caller is freed.
const checked = new WeakMap<VaultEnvelope, EnvelopeBytes>();

function isRecord(value: unknown): value is Record<string, unknown> {
  return typeof value === 'object' && value !== null && !Array.isArray(value);
}

// Decoding is strict, so a field of any other shape fails there with the same message.
function isBase64Field(value: unknown): value is string {
  return typeof value === 'string';
}

function decodeFields(salt: unknown, iv: unknown, ciphertext: unknown): EnvelopeBytes {
  if (!isBase64Field(salt) || !isBase64Field(iv) || !isBase64Field(ciphertext)) {
    throw new Error(INVALID_ENCRYPTED_VAULT);
  }
  const saltBytes = decodeBase64(salt);
  const ivBytes = decodeBase64(iv);
  const cipherBytes = decodeBase64(ciphertext);
  if (
    saltBytes === null ||
    saltBytes.length !== SALT_BYTES ||
    ivBytes === null ||
    ivBytes.length !== IV_BYTES ||
    cipherBytes === null ||
    cipherBytes.length < TAG_BYTES
  ) {
    throw new Error(INVALID_ENCRYPTED_VAULT);
  }
  return { iv: ivBytes, ciphertext: cipherBytes };
}

/**
 * Parses and checks envelope text, stopping at the first failure, in this order: size ("Backup exceeds 8 MB"),
 * JSON syntax (the parser's own SyntaxError), format and parameters ("Unsupported backup for this app"), the
 * exact field set ("Unexpected backup fields"), base64 shape and decoded sizes ("Invalid encrypted vault").
 * Serves the stored `current` entry and the `vault` field of a backup alike.
 */
export function checkEnvelope(text: string): VaultEnvelope {
  if (text.length > MAX_ENVELOPE_TEXT) throw new Error(BACKUP_TOO_LARGE);
  const parsed: unknown = JSON.parse(text);
  if (
    !isRecord(parsed) ||
    parsed['version'] !== ENVELOPE_VERSION ||
    parsed['app'] !== VAULT_APP ||
    parsed['kdf'] !== KDF_NAME ||
    parsed['iterations'] !== KDF_ITERATIONS
  ) {
    throw new Error(UNSUPPORTED_BACKUP);
  }
  if (Object.keys(parsed).sort().join(',') !== FIELD_LIST) throw new Error(UNEXPECTED_FIELDS);
  const { salt, iv, ciphertext } = parsed;
  const bytes = decodeFields(salt, iv, ciphertext);
  const envelope: VaultEnvelope = {
    version: ENVELOPE_VERSION,
    app: VAULT_APP,
    kdf: KDF_NAME,
    iterations: KDF_ITERATIONS,
    salt: salt as string,
    iv: iv as string,
    ciphertext: ciphertext as string,
  };
  // Frozen so that the remembered bytes can never disagree with the fields.
  checked.set(Object.freeze(envelope), bytes);
  return envelope;
}

/**
 * The decoded vector and ciphertext of an envelope object; throws "Invalid encrypted vault" when an envelope
 * built elsewhere does not decode to the required sizes.
 */
export function envelopeBytes(envelope: VaultEnvelope): EnvelopeBytes {
  return checked.get(envelope) ?? decodeFields(envelope.salt, envelope.iv, envelope.ciphertext);
}
