import { describe, expect, it } from 'vitest';
import { durationOf, metaLine, statusLine } from './recording-lines';

const TODAY = '2026-03-10';
const memo = { kind: 'memo', started: '2026-03-05T14:07:09', ms: 9400, segments: [] };

describe('metaLine', () => {
  it.each([
    [memo, false, 'Voice memo · Thu 5. 3. 14:07 · 0:09'],
    [memo, true, 'Voice memo · Thu 5. 3. 14:07'],
    [
      { ...memo, started: '2025-12-31T23:59:00' },
      false,
      'Voice memo · Wed 31. 12. 2025 23:59 · 0:09',
    ],
    [
      { ...memo, kind: 'meeting', consent: { text: 'Everyone agreed to recording' } },
      false,
      'Meeting · Thu 5. 3. 14:07 · 0:09 · consent confirmed',
    ],
    [
      { ...memo, ms: 0, segments: [{ ms: 4000 }, { ms: 61_000 }] },
      false,
      'Voice memo · Thu 5. 3. 14:07 · 1:05',
    ],
  ])('%j (live: %s)', (audio, live, line) => {
    expect(metaLine(audio, TODAY, live)).toBe(line);
  });
});

describe('statusLine', () => {
  it.each([
    ['recording', 'Recording', 'danger', 'dot'],
    ['uploading', 'Uploading', null, null],
    ['stored', 'Not transcribed', null, null],
    ['queued', 'Queued', null, null],
    ['transcribing', 'Transcribing', null, null],
    ['failed', 'Transcription failed', 'danger', 'alert'],
    ['local', 'On this device only', null, null],
  ])('%s reads %s', (status, word, tone, mark) => {
    expect(statusLine({ ...memo, status })).toEqual({ word, tone, mark });
  });

  it.each([
    [9400, 0, 'Interrupted · 0:09 saved'],
    [0, 12_000, 'Interrupted · 0:12 saved'],
    [20_000, 12_000, 'Interrupted · 0:20 saved'],
  ])('an interrupted recording of %i ms with %i ms stored', (ms, saved, word) => {
    expect(statusLine({ ...memo, ms, status: 'interrupted' }, saved)).toEqual({
      word,
      tone: 'warning',
      mark: 'alert',
    });
  });

  it('has no line for an unknown status', () => {
    expect(statusLine({ ...memo, status: 'lost' })).toBeNull();
  });
});

describe('durationOf', () => {
  it.each([
    [{ ms: 5 }, 5],
    [{ ms: 0, segments: [{ ms: 1 }, { ms: 'x' }, { ms: 2 }] }, 3],
    [{}, 0],
  ])('%j lasts %i ms', (audio, ms) => {
    expect(durationOf(audio)).toBe(ms);
  });
});
