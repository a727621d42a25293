/**
 * The part of Web Crypto this folder uses. Every function takes it as an optional last argument so that tests
 * can inject a fixed random source; it defaults to the platform's `globalThis.crypto`.
 */
export type CryptoSource = Pick<Crypto, 'subtle' | 'getRandomValues'>;

export function platformCrypto(): CryptoSource {
  return globalThis.crypto;
}

export function randomBytes(length: number, crypto: CryptoSource): Uint8Array<ArrayBuffer> {
  return crypto.getRandomValues(new Uint8Array(length));
}
