import { describe, expect, it } from 'vitest';
import type { WorkspaceState } from '../../records/index';
import { refusal, run, shapeOf, workspace } from '../../records/ops/testing/test-kit';
import '../../notes/ops/index';
import './index';

const KEY = '01j0000000000000000000000b';
const ID = `item:${KEY}`;
const AT = '2026-03-05T14:07:09';
const HEADING = '# Voice memo · 5. 3. 14:07';

/** A finished recording with two typed comments, notes and two marks. */
function recorded(body = `${HEADING}\n\nnotes\n\n[0:01] one\n\n[0:03] two\n`): WorkspaceState {
  let state = run(workspace(), 'voice.start', { id: ID, at: AT, kind: 'memo', lang: 'sl' }).state;
  state = run(state, 'voice.mark', { id: ID, ms: 2000 }).state;
  state = run(state, 'voice.mark', { id: ID, ms: 4000, label: 'door' }).state;
  state = run(state, 'voice.status', { id: ID, status: 'local' }).state;
  return run(state, 'body.set', { id: ID, body }).state;
}

const edit = (args: Record<string, unknown>) => ({ id: ID, expected: '', text: '', ...args });

describe('voice.comment.edit', () => {
  it('relabels a mark, whitespace collapsed', () => {
    const { state, result } = run(
      recorded(),
      'voice.comment.edit',
      edit({ kind: 'mark', index: 0, expected: '{"ms":2000}', text: '  the   bell ' }),
    );
    expect((state.recs.get(ID)?.audio as { marks: unknown[] }).marks).toEqual([
      { ms: 2000, label: 'the bell' },
      { ms: 4000, label: 'door' },
    ]);
    expect(result.undoable).toBe(true);
  });

  it('replaces the text of a typed comment and keeps its time', () => {
    const { state } = run(
      recorded(),
      'voice.comment.edit',
      edit({ kind: 'line', line: 6, expected: '[0:03] two', text: 'second\nthought' }),
    );
    expect(state.bodies.get(ID)).toBe(
      `${HEADING}\n\nnotes\n\n[0:01] one\n\n[0:03] second thought\n`,
    );
  });

  it('rewrites the notes between the heading and the comment lines', () => {
    const { state } = run(
      recorded(),
      'voice.comment.edit',
      edit({ kind: 'prose', hideHeading: true, expected: 'notes', text: ' new notes ' }),
    );
    expect(state.bodies.get(ID)).toBe(`${HEADING}\n\nnew notes\n\n[0:01] one\n\n[0:03] two\n`);
  });

  it.each([
    [
      'an unknown record',
      { id: 'item:01j0000000000000000000000z', kind: 'mark' },
      'Recording not found',
    ],
    ['a text too long', { kind: 'line', text: 'x'.repeat(500_001) }, 'Invalid comment'],
    ['a missing expected text', { kind: 'line', expected: 3 }, 'Invalid comment'],
    ['an unknown kind', { kind: 'title' }, 'Invalid comment'],
    [
      'a mark that changed',
      { kind: 'mark', index: 0, expected: '{"ms":1}', text: 'x' },
      'This comment changed elsewhere. Your edit is still here.',
    ],
    [
      'a mark that does not exist',
      { kind: 'mark', index: 2, expected: '{"ms":2000}', text: 'x' },
      'This comment changed elsewhere. Your edit is still here.',
    ],
    [
      'a mark label of 81 characters',
      { kind: 'mark', index: 0, expected: '{"ms":2000}', text: 'x'.repeat(81) },
      'Use between 1 and 80 characters for this older comment',
    ],
    [
      'a blank mark label',
      { kind: 'mark', index: 0, expected: '{"ms":2000}', text: ' \n ' },
      'Use between 1 and 80 characters for this older comment',
    ],
    [
      'a line that changed',
      { kind: 'line', line: 6, expected: '[0:03] old', text: 'x' },
      'This comment changed elsewhere. Your edit is still here.',
    ],
    [
      'a line that is no comment',
      { kind: 'line', line: 2, expected: 'notes', text: 'x' },
      'This comment changed elsewhere. Your edit is still here.',
    ],
    [
      'a line past the end',
      { kind: 'line', line: 60, expected: '', text: 'x' },
      'This comment changed elsewhere. Your edit is still here.',
    ],
    [
      'a blank line text',
      { kind: 'line', line: 6, expected: '[0:03] two', text: '  ' },
      'Write a comment before saving.',
    ],
    [
      'notes that changed',
      { kind: 'prose', hideHeading: true, expected: 'old', text: 'x' },
      'These comments changed elsewhere. Your edit is still here.',
    ],
  ])('refuses %s', (_, args, message) => {
    expect(refusal(recorded(), 'voice.comment.edit', edit(args)).message).toBe(message);
  });

  it('refuses any edit while the recording runs', () => {
    const live = run(workspace(), 'voice.start', {
      id: ID,
      at: AT,
      kind: 'memo',
      lang: 'sl',
    }).state;
    expect(refusal(live, 'voice.comment.edit', edit({ kind: 'prose', expected: '' })).message).toBe(
      'Stop the recording before editing comments',
    );
  });
});

describe('voice.delete', () => {
  it('removes the recording and its body with a toast that offers no undo', () => {
    const { state, result } = run(recorded(), 'voice.delete', { id: ID, at: AT });
    expect(state.recs.has(ID)).toBe(false);
    expect(state.bodies.has(ID)).toBe(false);
    expect(result.undoable).toBe(false);
    expect(result.toast).toMatchObject({ text: 'Deleted Voice memo · 5. 3. 14:07' });
    expect(result.toast?.undo).toBeFalsy();
    expect(result.activity.map((entry) => [entry.verb, entry.text])).toContainEqual([
      'deleted',
      'Deleted Voice memo · 5. 3. 14:07',
    ]);
  });

  it('removes the recording’s transcript with it', () => {
    const base = recorded();
    const recording = base.recs.get(ID)!;
    const transcriptId = `transcript:${KEY}`;
    const transcript = {
      ...recording,
      id: transcriptId,
      type: 'transcript',
      slug: KEY,
      title: null,
    };
    const withTranscript = workspace(
      [
        ...[...base.recs.values()].filter((record) => record.id !== ID),
        { ...recording, audio: { ...(recording.audio as object), transcript: transcriptId } },
        transcript,
      ],
      [...base.bodies],
    );
    expect(withTranscript.recs.has(transcriptId)).toBe(true);
    const { state } = run(withTranscript, 'voice.delete', { id: ID, at: AT });
    expect([state.recs.has(ID), state.recs.has(transcriptId)]).toEqual([false, false]);
  });

  it('refuses what is no recording with not-found', () => {
    expect(
      shapeOf(refusal(recorded(), 'voice.delete', { id: 'folder:voice-memos' })),
    ).toMatchObject({
      code: 'not-found',
      message: 'Recording not found',
    });
  });
});
