import { beforeEach, describe, expect, it } from 'vitest';
import type { AudioEnvelope } from '../crypto/audio-envelope';
import {
  newProfile,
  openWindow,
  putEntries,
  storedEntries,
  UNSTORABLE,
} from '../testing/databases';
import type { VaultDatabase } from './vault-database';

const SAVE_REFUSED = 'Another window changed this vault. Lock and unlock to reload it.';
const AUDIO_REFUSED = 'Another window changed the vault. Lock and unlock before recording again.';
const CHUNK: AudioEnvelope = { v: 1, iv: 'AAAAAAAAAAAAAAAA', data: 'AAAAAAAAAAAAAAAAAAAAAA==' };
const ID_A = '11111111-1111-4111-8111-111111111111';
const ID_B = '22222222-2222-4222-8222-222222222222';

async function deviceKey() {
  const key = await crypto.subtle.generateKey({ name: 'AES-GCM', length: 256 }, false, [
    'encrypt',
    'decrypt',
  ]);
  return { key, salt: 'c2FsdHNhbHRzYWx0c2FsdA==' };
}

let profile: IDBFactory;
let first: VaultDatabase;
let second: VaultDatabase;

beforeEach(async () => {
  profile = newProfile();
  first = await openWindow(profile);
  second = await openWindow(profile);
  return () => {
    first.close();
    second.close();
  };
});

describe('reading', () => {
  it('answers null before the first vault and the text after', async () => {
    expect(await first.readCurrent()).toBeNull();
    expect(await first.readDeviceAccess()).toBeNull();
    await first.writeCurrent({ expected: null, text: 'T1' });
    expect(await second.readCurrent()).toBe('T1');
  });

  it('treats a stored non-text vault as unreadable', async () => {
    await putEntries(profile, { current: { not: 'text' } });
    await expect(first.readCurrent()).rejects.toThrow('Cannot read local storage');
  });

  it('returns the device key as a working key object', async () => {
    const access = await deviceKey();
    await first.writeCurrent({ expected: null, text: 'T1', deviceAccess: access });
    const read = await second.readDeviceAccess();
    expect(read?.salt).toBe(access.salt);
    expect(read?.key.extractable).toBe(false);
    const iv = new Uint8Array(12);
    const sealed = await crypto.subtle.encrypt(
      { name: 'AES-GCM', iv },
      access.key,
      new Uint8Array([7]),
    );
    const opened = await crypto.subtle.decrypt({ name: 'AES-GCM', iv }, read!.key, sealed);
    expect([...new Uint8Array(opened)]).toEqual([7]);
  });
});

describe('writeCurrent', () => {
  it('refuses a second window once the first has saved, and keeps the first window’s vault', async () => {
    await first.writeCurrent({ expected: null, text: 'T0' });
    await first.writeCurrent({ expected: 'T0', text: 'T1' });
    await expect(second.writeCurrent({ expected: 'T0', text: 'T2' })).rejects.toThrow(SAVE_REFUSED);
    expect((await storedEntries(profile)).get('current')).toBe('T1');
    // The first window's own chain goes on.
    await first.writeCurrent({ expected: 'T1', text: 'T3' });
    expect(await second.readCurrent()).toBe('T3');
  });

  it('keeps refusing a refused window even when the stored text comes back to what it expects', async () => {
    await first.writeCurrent({ expected: null, text: 'T0' });
    await first.writeCurrent({ expected: 'T0', text: 'T1' });
    await expect(second.writeCurrent({ expected: 'T0', text: 'mine' })).rejects.toThrow(
      SAVE_REFUSED,
    );
    // A restore of a backup taken at T0 puts exactly that text back.
    await first.replaceAll({ expected: 'T1', text: 'T0', audio: { index: null, chunks: [] } });
    await expect(second.writeCurrent({ expected: 'T0', text: 'mine' })).rejects.toThrow(
      SAVE_REFUSED,
    );
    await expect(second.setDeviceAccess('T0', null)).rejects.toThrow(
      'The vault changed. Reopen it and try again.',
    );
    expect((await storedEntries(profile)).get('current')).toBe('T0');
    // A window that reads afresh (after lock and unlock: a new page) writes again.
    const reloaded = await openWindow(profile);
    await reloaded.writeCurrent({ expected: await reloaded.readCurrent(), text: 'T4' });
    reloaded.close();
  });

  it('refuses to create a vault where another window created one', async () => {
    await first.writeCurrent({ expected: null, text: 'T0' });
    await expect(second.writeCurrent({ expected: null, text: 'other' })).rejects.toThrow(
      SAVE_REFUSED,
    );
  });

  it('keeps the version-1 text once and never overwrites it', async () => {
    await first.writeCurrent({ expected: null, text: 'T0', legacy: 'V1 envelope' });
    await first.writeCurrent({ expected: 'T0', text: 'T1', legacy: 'another' });
    await first.writeCurrent({ expected: 'T1', text: 'T2', legacy: null });
    expect((await storedEntries(profile)).get('before-orbo-extraction')).toBe('V1 envelope');
  });

  it('sets, keeps and deletes device access with the vault in one write', async () => {
    const access = await deviceKey();
    await first.writeCurrent({ expected: null, text: 'T0', deviceAccess: access });
    await first.writeCurrent({ expected: 'T0', text: 'T1' });
    expect((await first.readDeviceAccess())?.salt).toBe(access.salt);
    await first.writeCurrent({ expected: 'T1', text: 'T2', deviceAccess: null });
    expect((await storedEntries(profile)).has('device-access')).toBe(false);
  });

  it('stores nothing when the write itself fails, and says so', async () => {
    await first.writeCurrent({ expected: null, text: 'T0' });
    const broken = { key: UNSTORABLE as unknown as CryptoKey, salt: 's' };
    await expect(
      first.writeCurrent({ expected: 'T0', text: 'T1', legacy: 'V1', deviceAccess: broken }),
    ).rejects.toThrow('Save failed. Check free space and export a backup.');
    const stored = await storedEntries(profile);
    expect([stored.get('current'), stored.has('before-orbo-extraction')]).toEqual(['T0', false]);
    // A failure is not a refusal: the same expectation still writes.
    await first.writeCurrent({ expected: 'T0', text: 'T1' });
  });

  it('reports a closed connection as a failed save, not a refusal', async () => {
    first.close();
    await expect(first.writeCurrent({ expected: null, text: 'T0' })).rejects.toThrow(
      'Save failed. Check free space and export a backup.',
    );
    await expect(first.readCurrent()).rejects.toThrow('Cannot read local storage');
  });
});

describe('setDeviceAccess', () => {
  it('sets and deletes the entry only while the vault is the expected one', async () => {
    const access = await deviceKey();
    await first.writeCurrent({ expected: null, text: 'T0' });
    await first.setDeviceAccess('T0', access);
    expect((await second.readDeviceAccess())?.salt).toBe(access.salt);
    await first.writeCurrent({ expected: 'T0', text: 'T1' });
    await expect(second.setDeviceAccess('T0', null)).rejects.toThrow(
      'The vault changed. Reopen it and try again.',
    );
    expect((await first.readDeviceAccess())?.salt).toBe(access.salt);
    await first.setDeviceAccess('T1', null);
    expect(await first.readDeviceAccess()).toBeNull();
  });
});

describe('replaceAll', () => {
  beforeEach(async () => {
    await putEntries(profile, {
      current: 'T0',
      'audio-index': 'old index',
      [`chunk:${ID_A}`]: CHUNK,
      [`chunk:${ID_B}`]: CHUNK,
      // Keys that only look alike are not chunks.
      chunkz: 'kept',
      'chunk;': 'kept',
    });
  });

  it('replaces every chunk, the index and the vault in one transaction', async () => {
    const access = await deviceKey();
    await first.replaceAll({
      expected: 'T0',
      text: 'T1',
      audio: {
        index: 'new index',
        chunks: [{ id: ID_B, value: { ...CHUNK, iv: 'BBBBBBBBBBBBBBBB' } }],
      },
      legacy: 'V1',
      deviceAccess: access,
    });
    const stored = await storedEntries(profile);
    expect([...stored.keys()].sort()).toEqual([
      'audio-index',
      'before-orbo-extraction',
      `chunk:${ID_B}`,
      'chunk;',
      'chunkz',
      'current',
      'device-access',
    ]);
    expect(stored.get('audio-index')).toBe('new index');
    expect(stored.get(`chunk:${ID_B}`)).toEqual({ ...CHUNK, iv: 'BBBBBBBBBBBBBBBB' });
    expect(stored.get('current')).toBe('T1');
  });

  it('deletes the index when the new audio has none', async () => {
    await first.replaceAll({ expected: 'T0', text: 'T1', audio: { index: null, chunks: [] } });
    const stored = await storedEntries(profile);
    expect([stored.has('audio-index'), stored.has(`chunk:${ID_A}`)]).toEqual([false, false]);
  });

  it.each([
    [
      'refused when another window wrote',
      { expected: 'stale', chunks: [] },
      'Another window changed the vault',
    ],
    [
      'failing half-way',
      { expected: 'T0', chunks: [{ id: ID_A, value: UNSTORABLE }] },
      'Restore failed. The existing vault was kept.',
    ],
  ])('changes nothing when %s', async (_, { expected, chunks }, message) => {
    const before = await storedEntries(profile);
    await expect(
      first.replaceAll({
        expected,
        text: 'T1',
        audio: {
          index: 'new',
          chunks: chunks as unknown as { id: string; value: AudioEnvelope }[],
        },
        deviceAccess: null,
      }),
    ).rejects.toThrow(message);
    expect(await storedEntries(profile)).toEqual(before);
  });
});

describe('writeAudio', () => {
  beforeEach(async () => {
    await putEntries(profile, { current: 'T0', 'audio-index': 'I0', [`chunk:${ID_A}`]: CHUNK });
  });

  const write = (expectedCurrent: string, expectedIndex: string | null, check?: () => void) => ({
    expectedCurrent,
    expectedIndex,
    indexText: 'I1',
    chunk: { id: ID_B, value: CHUNK },
    remove: [ID_A],
    ...(check ? { check } : {}),
  });

  it('writes the index and the chunk and deletes the replaced chunk together', async () => {
    await first.writeAudio(write('T0', 'I0'));
    const stored = await storedEntries(profile);
    expect([
      stored.get('audio-index'),
      stored.has(`chunk:${ID_A}`),
      stored.has(`chunk:${ID_B}`),
    ]).toEqual(['I1', false, true]);
  });

  it.each([
    ['the vault text', 'T9', 'I0'],
    ['the index text', 'T0', 'I9'],
    ['an index where none was expected', 'T0', null],
  ])('refuses when %s differs, and keeps refusing', async (_, current, index) => {
    const before = await storedEntries(profile);
    await expect(first.writeAudio(write(current, index))).rejects.toThrow(AUDIO_REFUSED);
    await putEntries(profile, { current, 'audio-index': index ?? undefined });
    await expect(first.writeAudio(write(current, index))).rejects.toThrow(AUDIO_REFUSED);
    expect((await storedEntries(profile)).has(`chunk:${ID_B}`)).toBe(before.has(`chunk:${ID_B}`));
  });

  it('does not hold an index refusal against vault saves', async () => {
    await expect(first.writeAudio(write('T0', 'I9'))).rejects.toThrow(AUDIO_REFUSED);
    await first.writeCurrent({ expected: 'T0', text: 'T1' });
  });

  it('abandons the write when the caller’s check throws', async () => {
    const before = await storedEntries(profile);
    await expect(
      first.writeAudio(
        write('T0', 'I0', () => {
          throw new Error('binding gone');
        }),
      ),
    ).rejects.toThrow('Audio was not saved. Check available space and keep this window open.');
    expect(await storedEntries(profile)).toEqual(before);
    await first.writeAudio(write('T0', 'I0'));
  });

  it('reads chunks back, one by one or together', async () => {
    expect(await first.readChunk(ID_A)).toEqual(CHUNK);
    expect(await first.readChunk(ID_B)).toBeUndefined();
    expect(await first.readChunks([ID_B, ID_A])).toEqual([undefined, CHUNK]);
    expect(await first.readAudioIndex()).toBe('I0');
  });
});
