import { describe, expect, it } from 'vitest';
import type { StoredRecord, WorkspaceState } from '../../records/index';
import { note } from '../../records/testing/fixtures';
import { showsLiveRecording } from './live-route';
import { recordRailTool } from './rail-record';
import { hasUnarchivedRecording } from './recordings';

// What the voice page, the status strip and the rail decide from the live recording and the records.

function stateOf(...records: StoredRecord[]): WorkspaceState {
  return {
    recs: new Map(records.map((record) => [record.id, record])),
    bodies: new Map(),
    etags: new Map(),
    rev: 1,
  };
}

const AUDIO = { kind: 'memo', started: '2026-12-14T09:00:00', segments: [], marks: [] };

describe('whether there is a recording to listen to', () => {
  it.each([
    ['no records', [], false],
    ['a plain note', [note('plan', 'Plan')], false],
    [
      'an archived recording',
      [note('memo', 'Memo', { audio: AUDIO, archived: '2026-12-01T10:00:00' })],
      false,
    ],
    ['a note whose audio is not an object', [note('odd', 'Odd', { audio: 'memo.webm' })], false],
    ['a recording', [note('memo', 'Memo', { audio: AUDIO })], true],
    [
      'an archived and a current recording',
      [
        note('old', 'Old', { audio: AUDIO, archived: '2026-12-01T10:00:00' }),
        note('memo', 'Memo', { audio: AUDIO }),
      ],
      true,
    ],
  ])('%s: %s', (_, records, expected) => {
    expect(hasUnarchivedRecording(stateOf(...records))).toBe(expected);
  });
});

describe('whether the open page is the live recording', () => {
  it.each([
    [null, '#/notes/memo', false],
    ['#/notes/memo', '#/notes/memo', true],
    ['#/notes/memo', '#/notes/memo-2', false],
    ['#/notes/memo', '#/notes', false],
    ['#/notes/caf%C3%A9', '#/notes/café', true],
    ['#/notes/memo', '/notes/memo', true],
  ])('live %s, open %s: %s', (live, open, expected) => {
    expect(showsLiveRecording(live, open)).toBe(expected);
  });
});

describe('the rail record tool', () => {
  it('records when idle and goes to the recording, pressed, when live', () => {
    let runs = 0;
    const record = (): void => void (runs += 1);
    const idle = recordRailTool({ live: false, record });
    const live = recordRailTool({ live: true, record });
    expect([idle.label, idle.hint, idle.pressed]).toEqual(['Record', 'Record · Ctrl/⌘ N', false]);
    expect([live.label, live.hint, live.pressed]).toEqual(['Go to recording', 'Recording…', true]);
    expect(idle.keys).toBe('Control+n Meta+n');
    idle.run();
    live.run();
    expect(runs).toBe(2);
  });
});
