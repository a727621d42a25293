import { describe, expect, it } from 'vitest';
import type { WorkspaceState } from '../../records/index';
import type { Actor } from '../../records/ops/index';
import { refusal, run, shapeOf, workspace } from '../../records/ops/testing/test-kit';
import '../../notes/ops/index';
import './index';

const KEY = '01j0000000000000000000000d';
const ID = `item:${KEY}`;
const TRANSCRIPT = `transcript:${KEY}`;
const AT = '2026-03-05T14:07:09';
const TRANSCRIBER = { who: 'rule', device: 'transcriber' };
const BODY =
  '00:00:01.0–00:00:03.5 me: Hello\nnoise\n00:00:05.0–00:00:04.0 them: dropped\n00:00:04.0–00:00:06.0 them: Hi\n';

function recording(): WorkspaceState {
  const state = run(workspace(), 'voice.start', { id: ID, at: AT, kind: 'memo', lang: 'sl' }).state;
  return run(state, 'voice.status', { id: ID, status: 'local' }).state;
}

const transcribe = (state: WorkspaceState, args: Record<string, unknown> = {}) =>
  run(
    state,
    'voice.transcript.set',
    { id: ID, transcript: TRANSCRIPT, body: BODY, at: AT, engine: 'whisper', lang: 'sl', ...args },
    TRANSCRIBER,
  );

const correct = (state: WorkspaceState, i: number, text: string) =>
  run(state, 'voice.correct', { id: ID, i, text, at: AT }).state;

describe('voice.transcript.set', () => {
  it('creates the transcript with only its valid segments and links it from the recording', () => {
    const { state, result } = transcribe(recording());
    expect(state.recs.get(TRANSCRIPT)).toMatchObject({
      id: TRANSCRIPT,
      type: 'transcript',
      slug: KEY,
      title: null,
      item: ID,
      engine: 'whisper',
      lang: 'sl',
      createdAt: AT,
      outside: true,
    });
    expect(state.bodies.get(TRANSCRIPT)).toBe(
      '00:00:01.0–00:00:03.5 me: Hello\n00:00:04.0–00:00:06.0 them: Hi\n',
    );
    expect((state.recs.get(ID)?.audio as Record<string, unknown>).transcript).toBe(TRANSCRIPT);
    expect(result.undoable).toBe(false);
  });

  it('cleans the engine and language, with "unknown" and auto when nothing is left', () => {
    const cleaned = transcribe(recording(), {
      engine: ` big\u0000\u200b  engine ${'e'.repeat(100)}`,
      lang: 'en-GB-oxendict',
    }).state.recs.get(TRANSCRIPT);
    expect([cleaned?.engine, cleaned?.lang]).toEqual([`big engine ${'e'.repeat(69)}`, 'en-GB-ox']);
    const empty = transcribe(recording(), { engine: '\u200b', lang: undefined }).state.recs.get(
      TRANSCRIPT,
    );
    expect([empty?.engine, empty?.lang]).toEqual(['unknown', 'auto']);
  });

  it('replaces an earlier transcript and drops its corrections', () => {
    const corrected = correct(transcribe(recording()).state, 1, 'Hey');
    expect(corrected.recs.get(TRANSCRIPT)?.corrections).toHaveLength(1);
    const state = transcribe(corrected, {
      body: '00:00:00.0–00:00:01.0 s1: new\n',
      engine: 'other',
    }).state;
    expect(state.recs.get(TRANSCRIPT)).toMatchObject({ engine: 'other' });
    expect(state.recs.get(TRANSCRIPT)?.corrections).toBeUndefined();
    expect(state.bodies.get(TRANSCRIPT)).toBe('00:00:00.0–00:00:01.0 s1: new\n');
  });

  it('accepts a body of exactly 1 MB', () => {
    const body = 'x'.repeat(1_048_576 - 2) + 'č';
    expect(transcribe(recording(), { body }).state.bodies.get(TRANSCRIPT)).toBe('');
  });

  it.each<[string, Record<string, unknown>, Actor, object]>([
    ['the owner', {}, { who: 'tamsel', device: 'desk' }, { code: 'forbidden' }],
    ['a rule that is not the transcriber', {}, { who: 'rule' }, { code: 'forbidden' }],
    [
      'an unknown recording',
      { id: 'item:01j0000000000000000000000z' },
      TRANSCRIBER,
      { code: 'not-found', message: 'Recording not found' },
    ],
    [
      'a transcript id of another recording',
      { transcript: 'transcript:01j0000000000000000000000z' },
      TRANSCRIBER,
      { code: 'invalid', message: 'Bad transcript id', field: 'transcript' },
    ],
    [
      'a body over 1 MB',
      { body: 'x'.repeat(1_048_576 - 1) + 'č' },
      TRANSCRIBER,
      { code: 'invalid', message: 'A transcript is up to 1 MB', field: 'body' },
    ],
    [
      'a body that is not text',
      { body: 42 },
      TRANSCRIBER,
      { code: 'invalid', message: 'A transcript is up to 1 MB', field: 'body' },
    ],
    [
      'a bad time',
      { at: '5. 3. 2026' },
      TRANSCRIBER,
      { code: 'invalid', message: 'Bad time', field: 'at' },
    ],
  ])('refuses %s', (_name, args, actor, shape) => {
    const error = refusal(
      recording(),
      'voice.transcript.set',
      { id: ID, transcript: TRANSCRIPT, body: BODY, at: AT, ...args },
      actor,
    );
    expect(shapeOf(error)).toMatchObject(shape);
  });
});

describe('voice.correct', () => {
  it('keeps one correction per segment, sorted by index, cleaned and undoable', () => {
    let state = transcribe(recording()).state;
    state = correct(state, 1, 'Hey');
    const { state: next, result } = run(state, 'voice.correct', {
      id: ID,
      i: 0,
      text: ' Hello\nyou ',
      at: AT,
    });
    const again = correct(next, 1, 'Hiya');
    expect(again.recs.get(TRANSCRIPT)?.corrections).toEqual([
      { i: 0, text: 'Hello you', at: AT },
      { i: 1, text: 'Hiya', at: AT },
    ]);
    expect(result.undoable).toBe(true);
  });

  it('refuses a 2,001st correction and a correction text past 204,800 bytes', () => {
    const lines = Array.from({ length: 2001 }, () => '00:00:00.0–00:00:01.0 me: x\n').join('');
    const base = transcribe(recording(), { body: lines }).state;
    const full = Array.from({ length: 2000 }, (_, i) => ({ i, text: 'y', at: AT }));
    const withFull = run(
      base,
      'voice.transcript.set',
      { id: ID, transcript: TRANSCRIPT, body: lines, at: AT },
      TRANSCRIBER,
    ).state;
    const record = withFull.recs.get(TRANSCRIPT)!;
    const stuffed = workspace(
      [...withFull.recs.values()].map((each) =>
        each.id === TRANSCRIPT ? { ...record, corrections: full } : each,
      ),
      [[TRANSCRIPT, withFull.bodies.get(TRANSCRIPT)!]],
    );
    expect(
      shapeOf(refusal(stuffed, 'voice.correct', { id: ID, i: 2000, text: 'z', at: AT })),
    ).toEqual({ code: 'invalid', message: 'This transcript holds no more corrections' });
    // Replacing one of the 2,000 is still possible.
    expect(correct(stuffed, 5, 'z').recs.get(TRANSCRIPT)?.corrections).toHaveLength(2000);

    const heavy = Array.from({ length: 409 }, (_, i) => ({ i, text: 'é'.repeat(250), at: AT }));
    const crowded = workspace(
      [...withFull.recs.values()].map((each) =>
        each.id === TRANSCRIPT ? { ...record, corrections: heavy } : each,
      ),
      [[TRANSCRIPT, withFull.bodies.get(TRANSCRIPT)!]],
    );
    expect(correct(crowded, 409, 'x'.repeat(300)).recs.get(TRANSCRIPT)?.corrections).toHaveLength(
      410,
    );
    expect(
      shapeOf(refusal(crowded, 'voice.correct', { id: ID, i: 409, text: 'x'.repeat(301), at: AT })),
    ).toEqual({ code: 'invalid', message: 'This transcript holds no more corrections' });
  });

  it.each<[string, Record<string, unknown>, object]>([
    ['an index past the segments', { i: 2 }, { code: 'invalid', message: 'Bad i', field: 'i' }],
    ['a negative index', { i: -1 }, { code: 'invalid', message: 'Bad i', field: 'i' }],
    ['a fractional index', { i: 0.5 }, { code: 'invalid', message: 'Bad i', field: 'i' }],
    [
      'a text of 501 characters',
      { text: 'x'.repeat(501) },
      { code: 'invalid', message: 'A correction is up to 500 characters', field: 'text' },
    ],
    ['a bad time', { at: 'now' }, { code: 'invalid', message: 'Bad time', field: 'at' }],
  ])('refuses %s', (_name, args, shape) => {
    const state = transcribe(recording()).state;
    expect(
      shapeOf(refusal(state, 'voice.correct', { id: ID, i: 0, text: 'x', at: AT, ...args })),
    ).toEqual(shape);
  });

  it('refuses a recording without a transcript', () => {
    expect(
      shapeOf(refusal(recording(), 'voice.correct', { id: ID, i: 0, text: 'x', at: AT })),
    ).toEqual({ code: 'not-found', message: 'No transcript yet' });
  });
});

describe('a transcribed recording', () => {
  it('is deleted together with its transcript', () => {
    const state = run(transcribe(recording()).state, 'voice.delete', { id: ID, at: AT }).state;
    expect([state.recs.has(ID), state.recs.has(TRANSCRIPT), state.bodies.has(TRANSCRIPT)]).toEqual([
      false,
      false,
      false,
    ]);
  });

  it('keeps its ready status against the owner once the transcriber set it', () => {
    let state = transcribe(recording()).state;
    state = run(state, 'voice.status', { id: ID, status: 'ready' }, TRANSCRIBER).state;
    expect(shapeOf(refusal(state, 'voice.status', { id: ID, status: 'local' }))).toEqual({
      code: 'invalid',
      message: 'This recording is transcribed',
      field: 'status',
    });
  });
});
