import { describe, expect, it } from 'vitest';
import { gapLine, markerShare } from './bar-text';

describe('gapLine', () => {
  it.each([
    [0, null],
    [1, 'Microphone stopped. The saved audio is kept.'],
    [5000, 'Microphone stopped for 0:05. The saved audio is kept.'],
  ])('a gap of %s reads %s', (gap, text) => {
    expect(gapLine(gap)).toBe(text);
  });
});

describe('markerShare', () => {
  it.each([
    [0, 10_000, 0],
    [5000, 10_000, 0.5],
    [12_000, 10_000, 1],
    [1, 0, 0],
  ])('a comment at %s ms of %s sits at %s', (ms, total, share) => {
    expect(markerShare(ms, total)).toBe(share);
  });
});
