import { sha1 } from '@noble/hashes/legacy.js';
import { bytesToHex } from '@noble/hashes/utils.js';

const encoder = new TextEncoder();

/**
 * The git blob id of a text: SHA-1 over "blob <byte length>\0" and the UTF-8 bytes. Synchronous, because states
 * hash every body while they are built and Web Crypto only offers promises.
 */
export function contentHash(text: string): string {
  const bytes = encoder.encode(text);
  const header = encoder.encode(`blob ${bytes.length}\0`);
  const blob = new Uint8Array(header.length + bytes.length);
  blob.set(header, 0);
  blob.set(bytes, header.length);
  return bytesToHex(sha1(blob));
}
