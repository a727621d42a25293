import { describe, expect, it } from 'vitest';
import {
  excerptWav,
  type ExcerptPorts,
  type ExcerptRequest,
  type ExcerptSource,
} from './excerpt-export';

const ID = 'item:01j0000000000000000000000e';
const RATE = 48_000;

// Each piece decodes to samples that say which piece and frame they are: piece p, frame f → p + f / 1e6.
function decoded(piece: number, ms: number, channels: 1 | 2, shortBy = 0) {
  const length = (ms / 1000) * RATE - shortBy;
  const left = Float32Array.from({ length }, (_, f) => (piece + f / 1e6) / 10);
  return { channels: channels === 1 ? [left] : [left, left.map((value) => -value)] };
}

interface Setup {
  readonly pieces?: { ms: number; bytes?: number; blob?: boolean }[];
  readonly channels?: 1 | 2;
  readonly shortBy?: number;
  readonly changes?: boolean;
  readonly id?: string | null;
  readonly ready?: boolean;
}

function setup(options: Setup = {}) {
  const shapes = options.pieces ?? [{ ms: 1000 }, { ms: 1000 }];
  let from = 0;
  const blobs = new Map<Blob, number>();
  const pieces = shapes.map((shape, index) => {
    const blob = new Blob([new Uint8Array(shape.bytes ?? 10)]);
    blobs.set(blob, index);
    const piece = { ms: shape.ms, from, blob: shape.blob === false ? null : blob };
    from += shape.ms;
    return piece;
  });
  const source: ExcerptSource = {
    id: options.id === undefined ? ID : options.id,
    ready: options.ready ?? true,
    pieces,
  };
  const decodedPieces: number[] = [];
  let reads = 0;
  const ports: ExcerptPorts = {
    flush: () => Promise.resolve(),
    recordJson: () => {
      reads += 1;
      return options.changes && reads > 1 ? '{"changed":true}' : '{}';
    },
    decode: (blob, rate) => {
      expect(rate).toBe(RATE);
      const index = blobs.get(blob)!;
      decodedPieces.push(index);
      return Promise.resolve(
        decoded(index, shapes[index]!.ms, options.channels ?? 2, options.shortBy ?? 0),
      );
    },
  };
  return { source, ports, decodedPieces };
}

const request = (start: number, end: number): ExcerptRequest => ({
  recordId: ID,
  label: 'Intro',
  start,
  end,
});

function samples(bytes: Uint8Array) {
  const view = new DataView(bytes.buffer);
  const size = view.getUint32(40, true);
  const pcm = new Int16Array(bytes.slice(44, 44 + size).buffer);
  return {
    channels: view.getUint16(22, true),
    rate: view.getUint32(24, true),
    byteRate: view.getUint32(28, true),
    blockAlign: view.getUint16(32, true),
    frames: pcm.length / 2,
    left: pcm.filter((_, at) => at % 2 === 0),
    right: pcm.filter((_, at) => at % 2 === 1),
    comment: new TextDecoder().decode(
      bytes.subarray(44 + size + 20, 44 + size + 20 + view.getUint32(44 + size + 16, true) - 1),
    ),
  };
}

describe('excerptWav', () => {
  it('decodes only the overlapping pieces and joins their frames across the boundary', async () => {
    const { source, ports, decodedPieces } = setup({
      pieces: [{ ms: 1000 }, { ms: 1000 }, { ms: 1000 }],
    });
    const bytes = await excerptWav(request(900, 1100), source, ports);
    expect(decodedPieces).toEqual([0, 1]);
    const wav = samples(bytes!);
    expect(wav).toMatchObject({
      channels: 2,
      rate: 48000,
      byteRate: 192000,
      blockAlign: 4,
      frames: 9600,
    });
    expect(wav.comment).toBe(`Sorn Voice source ${ID}; range 900-1100 ms; Intro`);
    // The first frame is frame 43,200 of piece 0; frame 4,800 of the file is frame 0 of piece 1.
    expect(wav.left[0]).toBe(Math.round(((0 + 43200 / 1e6) / 10) * 32767));
    expect(wav.left[4800]).toBe(Math.round((1 / 10) * 32767));
    expect(wav.right[4800]).toBe(-wav.left[4800]!);
  });

  it('writes mono audio as two equal channels', async () => {
    const { source, ports } = setup({ channels: 1 });
    const wav = samples((await excerptWav(request(0, 500), source, ports))!);
    expect(wav.channels).toBe(2);
    expect([...wav.right]).toEqual([...wav.left]);
  });

  it.each<[string, Setup, number, string]>([
    ['another recording in the player', { id: 'item:other' }, 1000, 'up to 10 minutes and 32 MiB'],
    ['a player not ready', { ready: false }, 1000, 'up to 10 minutes and 32 MiB'],
    ['no pieces', { pieces: [] }, 1000, 'up to 10 minutes and 32 MiB'],
    ['a piece without audio', { pieces: [{ ms: 1000, blob: false }] }, 1000, 'up to 10 minutes'],
    ['a piece without length', { pieces: [{ ms: 0 }, { ms: 1000 }] }, 1000, 'up to 10 minutes'],
    ['11 minutes', { pieces: [{ ms: 600_000 }, { ms: 60_000 }] }, 1000, 'up to 10 minutes'],
    [
      'more than 32 MiB',
      {
        pieces: [
          { ms: 1000, bytes: 33_554_432 },
          { ms: 1000, bytes: 1 },
        ],
      },
      1000,
      'up to 10 minutes',
    ],
    [
      'decoded audio two frames short',
      { shortBy: 2 },
      1000,
      'Decoded audio is shorter than the saved range. Choose a shorter range.',
    ],
    ['a range past every piece', {}, 3000, 'Recording changed. Review the range and retry.'],
    [
      'a record changed while decoding',
      { changes: true },
      1000,
      'Recording changed. Review the range and retry.',
    ],
  ])('refuses %s', async (_name, options, end, message) => {
    const { source, ports } = setup(options);
    const start = end === 3000 ? 2500 : 0;
    await expect(excerptWav(request(start, end), source, ports)).rejects.toThrow(message);
  });

  it('accepts decoded audio one frame short', async () => {
    const { source, ports } = setup({ shortBy: 1 });
    expect(samples((await excerptWav(request(0, 1000), source, ports))!).frames).toBe(47999);
  });

  it('gives nothing when abandoned while decoding', async () => {
    const { source, ports } = setup();
    expect(await excerptWav(request(0, 1000), source, ports, () => true)).toBeNull();
  });
});
