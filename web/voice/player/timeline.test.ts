import { describe, expect, it } from 'vitest';
import {
  buildPieces,
  cycleSpeed,
  locate,
  markerOffset,
  momentAt,
  positionIn,
  positionText,
  rulerTimes,
  speedText,
  timelineSignature,
  type Piece,
  type PlayableSegment,
} from './timeline';

const blob = new Blob(['x']);
const audio = (...numbers: number[]): Map<number, PlayableSegment> =>
  new Map(numbers.map((n) => [n, { url: `blob:${String(n)}`, blob }]));
const spans = (pieces: readonly Piece[]) => pieces.map((p) => [p.n, p.from, p.ms, p.url]);

describe('buildPieces', () => {
  it('lays the playable segments end to end over the timeline', () => {
    const { pieces, total } = buildPieces(
      [
        { n: 0, ms: 4000 },
        { n: 1, ms: 3000 },
        { n: 2, ms: 2500 },
      ],
      audio(0, 1, 2),
      9000,
    );
    expect(spans(pieces)).toEqual([
      [0, 0, 4000, 'blob:0'],
      [1, 4000, 3000, 'blob:1'],
      [2, 7000, 2500, 'blob:2'],
    ]);
    expect(total).toBe(9500);
  });

  it('leaves out a segment that has no audio, so the rest still plays', () => {
    const { pieces, total } = buildPieces(
      [
        { n: 0, ms: 4000 },
        { n: 1, ms: 3000 },
        { n: 2, ms: 2000 },
      ],
      audio(0, 2),
      9000,
    );
    expect(spans(pieces)).toEqual([
      [0, 0, 4000, 'blob:0'],
      [2, 4000, 2000, 'blob:2'],
    ]);
    expect(total).toBe(6000);
  });

  it('plays stored segments the timeline does not know yet, with the recording’s duration as total', () => {
    const { pieces, total } = buildPieces([], audio(1), 8000);
    expect(spans(pieces)).toEqual([[1, 0, 0, 'blob:1']]);
    expect(total).toBe(8000);
  });

  it('gives nothing without audio', () => {
    expect(buildPieces([{ n: 0, ms: 4000 }], audio(), 4000)).toEqual({ pieces: [], total: 4000 });
  });
});

describe('locate', () => {
  const { pieces } = buildPieces(
    [
      { n: 0, ms: 4000 },
      { n: 1, ms: 3000 },
    ],
    audio(0, 1),
    0,
  );
  it.each([
    [0, { index: 0, offset: 0, pos: 0 }],
    [3999, { index: 0, offset: 3999, pos: 3999 }],
    [4000, { index: 1, offset: 0, pos: 4000 }],
    [6500, { index: 1, offset: 2500, pos: 6500 }],
    [9000, { index: 1, offset: 3000, pos: 7000 }],
    [-5, { index: 0, offset: 0, pos: 0 }],
    [Number.NaN, { index: 0, offset: 0, pos: 0 }],
  ])('%f ms', (ms, expected) => {
    expect(locate(pieces, 7000, ms)).toEqual(expected);
  });

  it('lets a piece of unknown length play past its start', () => {
    const unknown = buildPieces([], audio(0), 8000).pieces;
    expect(locate(unknown, 8000, 5000)).toEqual({ index: 0, offset: 5000, pos: 5000 });
  });
});

describe('positionIn', () => {
  const piece: Piece = { n: 1, from: 4000, ms: 3000, url: 'u', blob };
  it.each([
    [1.5, 5500],
    [10, 7000],
    [Number.POSITIVE_INFINITY, 0],
  ])('%f s into the second piece', (seconds, ms) => {
    expect(positionIn(piece, seconds, 7000)).toBe(ms);
  });
});

describe('speeds', () => {
  it.each([
    [1, 1, 1.25],
    [1.25, 1, 1.5],
    [2, 1, 1],
    [1, -1, 2],
    [1.5, -1, 1.25],
    [3, 1, 1.25],
  ] as const)('%f stepped by %i is %f', (rate, step, next) => {
    expect(cycleSpeed(rate, step)).toBe(next);
  });

  it.each([
    [1, '1×'],
    [1.25, '1,25×'],
    [1.5, '1,5×'],
    [2, '2×'],
  ])('%f reads %s', (rate, text) => {
    expect(speedText(rate)).toBe(text);
  });
});

describe('timeline places', () => {
  it.each([
    [0, 10_000, 400, 4],
    [5000, 10_000, 400, 200],
    [10_000, 10_000, 400, 396],
    [5000, 0, 400, 200],
  ])('a marker at %i of %i ms on %i px sits at %f', (ms, total, width, x) => {
    expect(markerOffset(ms, total, width)).toBe(x);
  });

  it.each([
    [100, 400, 8000, 2000],
    [-20, 400, 8000, 0],
    [500, 400, 8000, 8000],
    [100, 0, 8000, 0],
  ])('a pointer at %i px of %i px over %i ms is %i ms', (x, width, total, ms) => {
    expect(momentAt(x, width, total)).toBe(ms);
  });

  it('reads the position and the ruler', () => {
    expect(positionText(65_000, 3_723_000)).toBe('1:05 of 1:02:03');
    expect(rulerTimes(10_002)).toEqual([0, 2501, 5001, 7502, 10_002]);
  });
});

describe('timelineSignature', () => {
  const base = {
    segments: [
      { n: 0, sha256: 'a', ms: 4000 },
      { n: 1, sha256: 'b', ms: 3000 },
    ],
    marks: [{ ms: 1 }],
  };
  it.each([
    ['a new segment', { ...base, segments: [...base.segments, { n: 2, sha256: 'c', ms: 1 }] }],
    ['a new digest', { ...base, segments: [base.segments[0]!, { n: 1, sha256: 'c', ms: 3000 }] }],
    ['a new length', { ...base, segments: [base.segments[0]!, { n: 1, sha256: 'b', ms: 1 }] }],
    ['a new mark', { ...base, marks: [{ ms: 1 }, { ms: 2 }] }],
  ])('changes with %s', (_, changed) => {
    expect(timelineSignature(changed)).not.toBe(timelineSignature(base));
  });

  it('stays when a mark is only relabelled', () => {
    expect(timelineSignature({ ...base, marks: [{ ms: 1, label: 'x' }] })).toBe(
      timelineSignature(base),
    );
  });
});
