import { describe, expect, it } from 'vitest';
import { AUDIO_INDEX_PLACE, openAudio } from '../crypto/audio-envelope';
import {
  type AudioEntry,
  audioEntryText,
  openAudioIndex,
  sealAudioIndexTexts,
  validateAudioIndex,
} from './audio-index';

const REC = '01hzx3k7q9n5v8w2c4t6y0b1da';
const uuid = (i: number) => `00000000-0000-4000-8000-${String(i).padStart(12, '0')}`;
const entry = (i: number, extra: Partial<AudioEntry> = {}): AudioEntry => ({
  recording: REC,
  seg: Math.floor(i / 5000),
  n: i % 5000,
  id: uuid(i),
  bytes: 1,
  ...extra,
});
const index = (entries: unknown[]) => ({ version: 1, entries });

describe('validateAudioIndex', () => {
  it('accepts exactly 128 MiB and refuses one byte more', () => {
    const full = Array.from({ length: 64 }, (_, i) => entry(i, { bytes: 2097152 }));
    expect(() => validateAudioIndex(index(full))).not.toThrow();
    expect(() => validateAudioIndex(index([...full, entry(64)]))).toThrow(
      new Error('Audio storage is full (128 MB). Back up and remove recordings to make space.'),
    );
  });

  it('accepts 20,000 entries and refuses 20,001', () => {
    const most = Array.from({ length: 20000 }, (_, i) => entry(i));
    expect(validateAudioIndex(index(most)).entries).toHaveLength(20000);
    expect(() => validateAudioIndex(index([...most, entry(20000)]))).toThrow(
      new Error('Invalid audio index'),
    );
  });

  it.each([
    ['another version', { version: 2, entries: [] }, 'Invalid audio index'],
    ['entries that are not a list', { version: 1, entries: {} }, 'Invalid audio index'],
    ['an entry that is not an object', index([7]), 'Invalid audio part'],
    ['a chunk of 2 MiB and one byte', index([entry(0, { bytes: 2097153 })]), 'Invalid audio part'],
    ['an empty chunk', index([entry(0, { bytes: 0 })]), 'Invalid audio part'],
    ['a fractional byte count', index([entry(0, { bytes: 1.5 })]), 'Invalid audio part'],
    [
      'an upper-case chunk id',
      index([entry(0, { id: uuid(0).toUpperCase().replace('0', 'A') })]),
      'Invalid audio part',
    ],
    ['a short chunk id', index([entry(0, { id: 'abc' })]), 'Invalid audio part'],
    ['a chunk id twice', index([entry(0), entry(1, { id: uuid(0) })]), 'Invalid audio part'],
    ['a place twice', index([entry(0), entry(1, { n: 0 })]), 'Duplicate audio part'],
    ['segment 1000', index([entry(0, { seg: 1000 })]), 'Invalid audio part'],
    ['chunk number 5000', index([entry(0, { n: 5000 })]), 'Invalid audio part'],
    [
      'a recording key with a letter outside the alphabet',
      index([entry(0, { recording: `${REC.slice(1)}u` })]),
      'Invalid audio part',
    ],
  ])('refuses %s', (_, value, message) => {
    expect(() => validateAudioIndex(value)).toThrow(new Error(message));
  });
});

describe('sealAudioIndexTexts', () => {
  const key = () =>
    crypto.subtle.generateKey({ name: 'AES-GCM', length: 256 }, false, ['encrypt', 'decrypt']);
  const plaintextOf = async (text: string, secret: CryptoKey) =>
    new TextDecoder().decode(await openAudio(JSON.parse(text), AUDIO_INDEX_PLACE, secret));

  it('seals the text JSON.stringify gives for the index, and the same envelope text', async () => {
    const secret = await key();
    const entries = [entry(0), entry(1, { bytes: 2097152 })];
    const text = await sealAudioIndexTexts(entries.map(audioEntryText), secret);
    expect(await plaintextOf(text, secret)).toBe(JSON.stringify({ version: 1, entries }));
    expect(text).toBe(JSON.stringify(JSON.parse(text)));
    expect((await openAudioIndex(text, secret)).entries).toEqual(entries);
  });

  it('encodes text beyond ASCII as UTF-8', async () => {
    const secret = await key();
    const text = await sealAudioIndexTexts(['{"note":"čas é 𝄞"}'], secret);
    expect(await plaintextOf(text, secret)).toBe('{"version":1,"entries":[{"note":"čas é 𝄞"}]}');
  });
});
