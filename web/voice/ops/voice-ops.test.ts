import { describe, expect, it } from 'vitest';
import type { StoredRecord, WorkspaceState } from '../../records/index';
import { refusal, run, shapeOf, workspace } from '../../records/ops/testing/test-kit';
import './index';
import { CONSENT, VOICE_MEMOS_FOLDER } from './index';

const KEY = '01j0000000000000000000000a';
const ID = `item:${KEY}`;
const AT = '2026-03-05T14:07:09';
const HASH = 'a'.repeat(64);

function started(
  state: WorkspaceState = workspace(),
  args: Record<string, unknown> = {},
): WorkspaceState {
  return run(state, 'voice.start', { id: ID, at: AT, kind: 'memo', lang: 'sl', ...args }).state;
}

const audioOf = (state: WorkspaceState, id = ID): Record<string, unknown> =>
  state.recs.get(id)?.audio as Record<string, unknown>;

function segment(n: number, extra: Record<string, unknown> = {}): Record<string, unknown> {
  return { id: ID, n, sha256: HASH, bytes: 1000, mime: 'audio/webm', ms: 4000, ...extra };
}

describe('voice.start', () => {
  it('creates a memo in a new "Voice memos" folder with its heading and an empty timeline', () => {
    const { state, result } = run(workspace(), 'voice.start', {
      id: ID,
      at: AT,
      kind: 'memo',
      lang: 'sl',
    });
    const record = state.recs.get(ID);
    expect(record).toMatchObject({
      type: 'item',
      title: 'Voice memo · 5. 3. 14:07',
      body: { folder: VOICE_MEMOS_FOLDER },
      audio: {
        kind: 'memo',
        started: AT,
        ms: 0,
        segments: [],
        marks: [],
        status: 'recording',
        lang: 'sl',
      },
    });
    expect((record?.audio as Record<string, unknown>).consent).toBeUndefined();
    expect(state.bodies.get(ID)).toBe('# Voice memo · 5. 3. 14:07\n\n');
    expect(state.recs.get(VOICE_MEMOS_FOLDER)).toMatchObject({
      type: 'folder',
      tree: 'notes',
      parent: null,
      title: 'Voice memos',
    });
    expect(result.undoable).toBe(false);
    expect(result.activity.map((entry) => entry.text)).toContain(
      'Recorded Voice memo · 5. 3. 14:07',
    );
  });

  it('files later memos in the existing folder and gives them unique slugs', () => {
    const first = started();
    const other = `item:${KEY.slice(0, -1)}b`;
    const { state } = run(first, 'voice.start', { id: other, at: AT, kind: 'memo', lang: 'en' });
    const folders = [...state.recs.values()].filter((record) => record.title === 'Voice memos');
    expect(folders).toHaveLength(1);
    expect(state.recs.get(other)?.slug).not.toBe(state.recs.get(ID)?.slug);
  });

  it('uses a top-level notes folder titled "Voice memos" made by hand', () => {
    const own: StoredRecord = {
      ...(workspace().recs.get('folder:notes-ideas') as StoredRecord),
      id: 'folder:mine',
      slug: 'mine',
      title: 'Voice memos',
      dir: 'mine',
    };
    const state = started(workspace([own]));
    expect(state.recs.get(ID)?.body).toEqual({ folder: 'folder:mine' });
    expect(state.recs.has(VOICE_MEMOS_FOLDER)).toBe(false);
  });

  it('files a meeting with consent in the meetings folder', () => {
    const consent = { at: AT, text: CONSENT };
    const state = started(workspace(), { kind: 'meeting', consent });
    expect(state.recs.get(ID)).toMatchObject({
      title: 'Meeting · 5. 3. 14:07',
      body: { folder: 'folder:notes-meetings' },
      audio: { kind: 'meeting', consent },
    });
  });

  it('names a meeting about a record after it and links the record', () => {
    const state = started(workspace(), {
      kind: 'meeting',
      consent: { at: AT, text: CONSENT },
      about: 'person:me',
    });
    expect(state.recs.get(ID)).toMatchObject({ title: 'Me', links: { about: 'person:me' } });
  });

  it('falls back to the inbox for a meeting when no folder has the meetings role', () => {
    const base = workspace();
    const meetings = base.recs.get('folder:notes-meetings') as StoredRecord;
    const { role: _role, ...plain } = meetings;
    const state = started(workspace([plain]), {
      kind: 'meeting',
      consent: { at: AT, text: CONSENT },
    });
    expect(state.recs.get(ID)?.body).toEqual({ folder: 'folder:notes-inbox' });
  });

  it.each([
    [{ id: 'item:short' }, 'invalid', 'Bad id', 'id'],
    [{ id: `todo:${KEY}` }, 'invalid', 'Bad id', 'id'],
    [{ id: `item:${KEY.slice(0, -1)}u` }, 'invalid', 'Bad id', 'id'],
    [{ at: '2026-03-05 14:07' }, 'invalid', 'Bad time', 'at'],
    [{ kind: 'call' }, 'invalid', 'A voice memo or a meeting', 'kind'],
    [{ lang: 'de' }, 'invalid', 'Slovenian, English or Auto', 'lang'],
    [{ kind: 'meeting' }, 'invalid', "A meeting needs everyone's consent first", 'consent'],
    [
      { kind: 'meeting', consent: { at: AT, text: 'Everyone agreed' } },
      'invalid',
      "A meeting needs everyone's consent first",
      'consent',
    ],
    [{ about: 'person:nobody' }, 'not-found', 'Record not found', undefined],
  ])('refuses %j', (args, code, message, field) => {
    const error = refusal(workspace(), 'voice.start', {
      id: ID,
      at: AT,
      kind: 'memo',
      lang: 'sl',
      ...args,
    });
    expect(shapeOf(error)).toEqual({ code, message, ...(field ? { field } : {}) });
  });

  it('accepts a note id and a start time without seconds', () => {
    const id = `note:${KEY}`;
    const { state } = run(workspace(), 'voice.start', {
      id,
      at: '2026-12-24T09:30',
      kind: 'memo',
      lang: 'auto',
    });
    expect(state.recs.get(id)?.title).toBe('Voice memo · 24. 12. 09:30');
  });
});

describe('voice.mark', () => {
  it('keeps marks sorted by time with a cleaned label cut to 80 characters', () => {
    let state = started();
    state = run(state, 'voice.mark', { id: ID, ms: 9000 }).state;
    state = run(state, 'voice.mark', {
      id: ID,
      ms: 2000,
      label: `  a\u200b\tb ${'x'.repeat(100)}`,
    }).state;
    const marks = audioOf(state).marks as { ms: number; label?: string }[];
    expect(marks.map((mark) => mark.ms)).toEqual([2000, 9000]);
    expect(marks[0]?.label).toBe(`a b ${'x'.repeat(76)}`);
    expect(marks[1]).toEqual({ ms: 9000 });
  });

  it('drops a label that is empty once cleaned, and is undoable', () => {
    const { state, result } = run(started(), 'voice.mark', { id: ID, ms: 0, label: ' \u0007 ' });
    expect(audioOf(state).marks).toEqual([{ ms: 0 }]);
    expect(result.undoable).toBe(true);
  });

  it('refuses the 501st mark', () => {
    const record = started().recs.get(ID) as StoredRecord;
    const marks = Array.from({ length: 500 }, (_, at) => ({ ms: at }));
    const state = workspace([{ ...record, audio: { ...audioOf(started()), marks } }]);
    expect(shapeOf(refusal(state, 'voice.mark', { id: ID, ms: 1 }))).toEqual({
      code: 'invalid',
      message: 'A recording keeps up to 500 marks',
    });
  });

  it.each([
    [{ id: 'person:me', ms: 0 }, 'not-found', 'Recording not found', undefined],
    [{ id: ID, ms: -1 }, 'invalid', 'Bad ms', 'ms'],
    [{ id: ID, ms: 1.5 }, 'invalid', 'Bad ms', 'ms'],
    [{ id: ID, ms: 14_400_001 }, 'invalid', 'Bad ms', 'ms'],
  ])('refuses %j', (args, code, message, field) => {
    expect(shapeOf(refusal(started(), 'voice.mark', args))).toEqual({
      code,
      message,
      ...(field ? { field } : {}),
    });
  });
});

describe('voice.segment', () => {
  it('adds segments in number order, replaces a repeated number and sums the duration', () => {
    let state = started();
    state = run(state, 'voice.segment', segment(1, { ms: 3000, gapBefore: 1200 })).state;
    state = run(state, 'voice.segment', segment(0, { gapBefore: 0 })).state;
    state = run(state, 'voice.segment', segment(1, { ms: 5000, gapBefore: 1200 })).state;
    const audio = audioOf(state);
    expect(audio.segments).toEqual([
      { n: 0, sha256: HASH, bytes: 1000, mime: 'audio/webm', ms: 4000 },
      { n: 1, sha256: HASH, bytes: 1000, mime: 'audio/webm', ms: 5000, gapBefore: 1200 },
    ]);
    expect(audio.ms).toBe(9000);
  });

  it.each([
    'audio/webm',
    'AUDIO/MP4',
    'audio/webm;codecs=opus',
    'audio/mp4; codecs=mp4a.40.2',
    'audio/ogg;codecs="opus"',
    'audio/wav',
    'audio/mpeg',
  ])('keeps the type %s unchanged', (mime) => {
    const state = run(started(), 'voice.segment', segment(0, { mime })).state;
    expect((audioOf(state).segments as { mime: string }[])[0]?.mime).toBe(mime);
  });

  it.each([
    [{ id: 'person:me' }, 'not-found', 'Recording not found', undefined],
    [{ n: 1000 }, 'invalid', 'Bad n', undefined],
    [{ n: -1 }, 'invalid', 'Bad n', undefined],
    [{ sha256: 'A'.repeat(64) }, 'invalid', 'Bad hash', 'sha256'],
    [{ sha256: 'a'.repeat(63) }, 'invalid', 'Bad hash', 'sha256'],
    [{ mime: 'video/webm' }, 'invalid', 'Not an audio type Sorn Voice keeps', 'mime'],
    [{ mime: 'audio/flac' }, 'invalid', 'Not an audio type Sorn Voice keeps', 'mime'],
    [
      { mime: `audio/webm;codecs=${'o'.repeat(41)}` },
      'invalid',
      'Not an audio type Sorn Voice keeps',
      'mime',
    ],
    [{ mime: 'audio/webm;codecs=op us' }, 'invalid', 'Not an audio type Sorn Voice keeps', 'mime'],
    [{ bytes: 1_073_741_825 }, 'invalid', 'Bad bytes', 'bytes'],
    [{ ms: 0.5 }, 'invalid', 'Bad ms', 'ms'],
    [{ gapBefore: -3 }, 'invalid', 'Bad gapBefore', 'gapBefore'],
  ])('refuses %j', (extra, code, message, field) => {
    const error = refusal(started(), 'voice.segment', { ...segment(0), ...extra });
    expect(error.code).toBe(code);
    expect(error.message).toBe(message);
    if (field) expect(error.field).toBe(field);
  });

  it.each([
    ['4 hours', { ms: 14_400_000 - 3999 }, { ms: 4000 }],
    ['1 GiB', { bytes: 1_073_741_824 }, { bytes: 1 }],
  ])('refuses a segment that takes the recording above %s and keeps the timeline', (_, a, b) => {
    const state = run(started(), 'voice.segment', segment(0, a)).state;
    expect(shapeOf(refusal(state, 'voice.segment', segment(1, b)))).toEqual({
      code: 'invalid',
      message: 'A recording is up to 4 h and 1 GB',
    });
  });

  it('accepts a recording of exactly 4 hours', () => {
    const state = run(started(), 'voice.segment', segment(0, { ms: 14_400_000 })).state;
    expect(audioOf(state).ms).toBe(14_400_000);
  });
});

describe('voice.status', () => {
  const transcriber = { who: 'rule', device: 'transcriber' };

  it('sets the status with a cleaned reason and removes the reason when none is given', () => {
    let state = run(started(), 'voice.status', {
      id: ID,
      status: 'failed',
      reason: `bad\u0000 ${'r'.repeat(200)}`,
    }).state;
    expect(audioOf(state).status).toBe('failed');
    expect(audioOf(state).reason).toBe(`bad ${'r'.repeat(116)}`);
    state = run(state, 'voice.status', { id: ID, status: 'local' }).state;
    expect(audioOf(state).status).toBe('local');
    expect('reason' in audioOf(state)).toBe(false);
  });

  it.each([
    ['owner', 'ready', undefined, 'forbidden', "ready isn't yours to set"],
    ['owner', 'transcribing', undefined, 'forbidden', "transcribing isn't yours to set"],
    ['transcriber', 'local', transcriber, 'forbidden', "local isn't yours to set"],
    ['owner', 'paused', undefined, 'invalid', 'Bad status'],
  ])('the %s setting %s is refused', (_, status, actor, code, message) => {
    const error = refusal(started(), 'voice.status', { id: ID, status }, actor);
    expect(shapeOf(error)).toEqual({ code, message, field: 'status' });
  });

  it('lets the transcriber set ready, after which the owner cannot change the status', () => {
    const state = run(started(), 'voice.status', { id: ID, status: 'ready' }, transcriber).state;
    expect(audioOf(state).status).toBe('ready');
    expect(shapeOf(refusal(state, 'voice.status', { id: ID, status: 'local' }))).toEqual({
      code: 'invalid',
      message: 'This recording is transcribed',
      field: 'status',
    });
    expect(run(state, 'voice.status', { id: ID, status: 'failed' }, transcriber).state).not.toBe(
      state,
    );
  });

  it('refuses a record that is not a recording', () => {
    expect(
      shapeOf(refusal(started(), 'voice.status', { id: 'person:me', status: 'local' })),
    ).toEqual({ code: 'not-found', message: 'Recording not found' });
  });
});
