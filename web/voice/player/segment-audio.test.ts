import { describe, expect, it } from 'vitest';
import type { AudioPart, MediaFacade } from '../../vault/index';
import { readRecordingAudio } from './segment-audio';

type Chunk = Uint8Array<ArrayBuffer> | Error | undefined;

/** A store holding `chunks[seg][n]`: bytes, a read error, or a listed chunk that reads as nothing. */
function store(chunks: Chunk[][]): MediaFacade {
  const parts: AudioPart[] = chunks.flatMap((seg, s) =>
    seg.map((chunk, n) => ({ seg: s, n, bytes: chunk instanceof Uint8Array ? chunk.length : 1 })),
  );
  return {
    list: () => Promise.resolve(parts),
    get: (_key, seg, n) => {
      const chunk = chunks[seg]?.[n];
      return chunk instanceof Error ? Promise.reject(chunk) : Promise.resolve(chunk);
    },
    recordings: () => Promise.resolve([]),
    put: () => Promise.reject(new Error('read only')),
    drop: () => Promise.reject(new Error('read only')),
  };
}

const bytes = (...values: number[]): Uint8Array<ArrayBuffer> => Uint8Array.from(values);
const textOf = async (blob: Blob | undefined): Promise<number[]> =>
  blob ? [...new Uint8Array(await blob.arrayBuffer())] : [];

describe('readRecordingAudio', () => {
  it('joins each segment’s chunks in order, typed per segment', async () => {
    const { blobs, problems } = await readRecordingAudio(
      store([[bytes(1, 2), bytes(3)], [bytes(4)]]),
      'key',
      (n) => (n === 0 ? 'audio/webm' : 'audio/mp4'),
    );
    expect(problems).toEqual([]);
    expect(await textOf(blobs.get(0))).toEqual([1, 2, 3]);
    expect(await textOf(blobs.get(1))).toEqual([4]);
    expect([blobs.get(0)?.type, blobs.get(1)?.type]).toEqual(['audio/webm', 'audio/mp4']);
  });

  it.each([
    [
      'a chunk that fails to decrypt',
      new DOMException('', 'OperationError'),
      'Could not read encrypted audio',
    ],
    [
      'a missing chunk',
      new Error('An encrypted audio chunk is missing'),
      'An encrypted audio chunk is missing',
    ],
    ['a short chunk', new Error('Audio chunk is incomplete'), 'Audio chunk is incomplete'],
    [
      'a chunk the index lists but the store does not give',
      undefined,
      'An encrypted audio chunk is missing',
    ],
  ])('reports the segment with %s and keeps the others', async (_, broken, message) => {
    const { blobs, problems } = await readRecordingAudio(
      store([[bytes(1)], [bytes(2), broken, bytes(3)], [bytes(4)]]),
      'key',
      () => 'audio/webm',
    );
    expect(problems).toEqual([{ n: 1, message }]);
    expect([...blobs.keys()]).toEqual([0, 2]);
  });
});
