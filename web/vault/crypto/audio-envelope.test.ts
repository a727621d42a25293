import { createCipheriv } from 'node:crypto';
import { beforeAll, describe, expect, it } from 'vitest';
import {
  type AudioEnvelope,
  AudioDecryptError,
  openAudio,
  resealAudio,
  sealAudio,
} from './audio-envelope';
import { fixedRandom } from '../testing/crypto-fixtures';

const INVALID = 'Invalid encrypted audio';

async function rawKey(seed: number): Promise<{ raw: Uint8Array<ArrayBuffer>; key: CryptoKey }> {
  const raw = Uint8Array.from({ length: 32 }, (_, i) => (seed + i * 13) & 0xff);
  const key = await crypto.subtle.importKey('raw', raw, 'AES-GCM', false, ['encrypt', 'decrypt']);
  return { raw, key };
}

const chunkA = '3f0b3c1e-8a54-4d0c-9b43-2f6d1f4f8a01';
const chunkB = '9d6a0e52-1c7b-4e3f-a2d8-64b0c5e7f912';
const audio = Uint8Array.from({ length: 4096 }, (_, i) => (i * 31) & 0xff);
const index = new TextEncoder().encode('{"version":1,"entries":[]}');

let key: CryptoKey;
let raw: Uint8Array<ArrayBuffer>;
beforeAll(async () => {
  ({ key, raw } = await rawKey(1));
});

function flipBit(base64: string, byteIndex: number): string {
  const bytes = Buffer.from(base64, 'base64');
  const at = byteIndex < 0 ? bytes.length + byteIndex : byteIndex;
  bytes[at] = (bytes[at] as number) ^ 0x80;
  return bytes.toString('base64');
}

describe('audio envelopes', () => {
  it('round-trips a chunk and the index at their places', async () => {
    expect(await openAudio(await sealAudio(audio, chunkA, key), chunkA, key)).toEqual(audio);
    expect(await openAudio(await sealAudio(index, 'index', key), 'index', key)).toEqual(index);
  });

  it('uses a fresh vector for every envelope', async () => {
    const [first, second] = [
      await sealAudio(audio, chunkA, key),
      await sealAudio(audio, chunkA, key),
    ];
    expect(first.iv).not.toBe(second.iv);
    expect(first.data).not.toBe(second.data);
  });

  describe('binding and tampering', () => {
    let chunk: AudioEnvelope;
    let sealedIndex: AudioEnvelope;
    beforeAll(async () => {
      chunk = await sealAudio(audio, chunkA, key);
      sealedIndex = await sealAudio(index, 'index', key);
    });

    it.each([
      ['a chunk moved to another chunk id', () => openAudio(chunk, chunkB, key)],
      ['a chunk read as the index', () => openAudio(chunk, 'index', key)],
      ['the index read as a chunk', () => openAudio(sealedIndex, chunkA, key)],
      ['an altered iv', () => openAudio({ ...chunk, iv: flipBit(chunk.iv, 0) }, chunkA, key)],
      ['altered data', () => openAudio({ ...chunk, data: flipBit(chunk.data, 100) }, chunkA, key)],
      ['an altered tag', () => openAudio({ ...chunk, data: flipBit(chunk.data, -1) }, chunkA, key)],
      ['another key', async () => openAudio(chunk, chunkA, (await rawKey(2)).key)],
    ])('%s fails to decrypt', async (_, open) => {
      await expect(open()).rejects.toThrow(AudioDecryptError);
    });
  });

  it.each([
    ['not an object', 'x'],
    ['null', null],
    ['version 2', { v: 2, iv: 'AAAAAAAAAAAAAAAA', data: 'AAAA' }],
    ['an iv that is not text', { v: 1, iv: 12, data: 'AAAA' }],
    ['data that is not text', { v: 1, iv: 'AAAAAAAAAAAAAAAA', data: null }],
    ['an 11-byte iv', { v: 1, iv: Buffer.alloc(11).toString('base64'), data: 'AAAA' }],
    ['URL-safe base64 data', { v: 1, iv: 'AAAAAAAAAAAAAAAA', data: 'AA-_' }],
    ['data over 8388608 characters', { v: 1, iv: 'AAAAAAAAAAAAAAAA', data: 'A'.repeat(8388612) }],
  ])('refuses an envelope with %s', async (_, envelope) => {
    await expect(openAudio(envelope, chunkA, key)).rejects.toThrow(INVALID);
  });

  it.each([['INDEX'], ['chunk'], [chunkA.toUpperCase()], [`${chunkA}0`]])(
    'refuses the place %j',
    async (place) => {
      await expect(sealAudio(audio, place, key)).rejects.toThrow('Invalid audio part');
    },
  );

  it('re-encrypts under a new key at the same place', async () => {
    const other = (await rawKey(7)).key;
    const before = await sealAudio(audio, chunkA, key);
    const after = await resealAudio(before, chunkA, key, other);
    expect(after.iv).not.toBe(before.iv);
    expect(await openAudio(after, chunkA, other)).toEqual(audio);
    await expect(openAudio(after, chunkA, key)).rejects.toThrow(AudioDecryptError);
  });

  it('matches the standard primitives for a known key and vector', async () => {
    const ivBytes = Uint8Array.from({ length: 12 }, (_, i) => 0x30 + i);
    const sealed = await sealAudio(
      audio,
      chunkA,
      key,
      fixedRandom((i) => 0x30 + i),
    );
    // The label is part of the stored format: changing it makes all stored audio unreadable.
    const cipher = createCipheriv('aes-256-gcm', raw, ivBytes);
    cipher.setAAD(Buffer.from(`vandu-voice-audio-v1:${chunkA}`, 'utf8'));
    const body = Buffer.concat([cipher.update(audio), cipher.final(), cipher.getAuthTag()]);
    expect(sealed).toEqual({
      v: 1,
      iv: Buffer.from(ivBytes).toString('base64'),
      data: body.toString('base64'),
    });
  });
});
