import { describe, expect, it, vi } from 'vitest';
import { buildState, type StoredRecord } from '../../records/index';
import { note } from '../../records/testing/fixtures';
import {
  isRecording,
  recordingCommands,
  recordingDetail,
  recordingMenuItems,
  recordingSearch,
} from './palette-entries';

function recording(
  key: string,
  title: string,
  started: string,
  extra: Record<string, unknown> = {},
) {
  return note(key, title, {
    audio: { kind: 'memo', started, ms: 65_000, segments: [], marks: [], status: 'done', ...extra },
  });
}

const RECORDS: StoredRecord[] = [
  recording('older', 'Standup', '2026-10-19T09:30:00'),
  recording('newer', 'Garden walk', '2026-10-20T17:05:00', { kind: 'meeting' }),
  {
    ...recording('archived', 'Garden archive', '2026-10-21T09:00:00'),
    archived: '2026-10-22T09:00:00',
  },
  recording('trashed', 'Garden trash', '2026-10-21T10:00:00', {
    trash: { at: '2026-10-22T09:00:00', archived: null },
  }),
  note('plain', 'Garden note'),
  ...Array.from({ length: 12 }, (_, at) =>
    recording(`r${String(at)}`, `Memo ${String(at)}`, `2026-09-${String(at + 10)}T08:00:00`),
  ),
];
const state = buildState(RECORDS, [['item:older', '[0:05] tomatoes and peppers']]);
const search = recordingSearch(() => state, { withText: 3, recent: 8 });

describe('the palette’s recordings', () => {
  it('finds by every word of the title and the note, newest start first', () => {
    expect(search.search(['garden']).map((row) => row.key)).toEqual(['item:newer']);
    expect(search.search(['peppers', 'standup']).map((row) => row.key)).toEqual(['item:older']);
    expect(search.search(['memo'])).toHaveLength(3);
  });

  it('shows the newest eight without words, under their own heading', () => {
    const recent = search.recent();
    expect(recent).toHaveLength(8);
    expect(recent.slice(0, 2).map((row) => row.key)).toEqual(['item:newer', 'item:older']);
    expect(new Set(recent.map((row) => row.group))).toEqual(new Set(['Recent recordings']));
  });

  it('describes a row by day, time, duration and kind, opening the recording', () => {
    const [row] = search.search(['garden']);
    expect(row).toEqual({
      key: 'item:newer',
      label: 'Garden walk',
      icon: 'mic',
      group: 'Recordings',
      detail: '2026-10-20 · 17:05 · 1:05',
      hint: 'Meeting',
      href: '#/notes/newer',
    });
    expect(recordingDetail(note('x', 'No audio'))).toBe('2026-10-19 · 09:00 · 0:00');
  });

  it('tells recordings from other notes', () => {
    expect(RECORDS.filter(isRecording)).toHaveLength(RECORDS.length - 1);
  });
});

describe('the recording commands', () => {
  it.each([
    [false, 'Record voice memo', false],
    [true, 'Go to recording', 'A recording is already running.'],
  ] as const)('while live is %s read %j', (live, label, disabled) => {
    const actions = { live: () => live, record: vi.fn(), meeting: vi.fn() };
    const [record, meeting] = recordingCommands(actions);
    expect([record?.label, record?.hint, meeting?.label]).toEqual([
      label,
      'Ctrl/⌘ N',
      'Record meeting…',
    ]);
    const items = recordingMenuItems(actions);
    expect([items[0]?.label, items[0]?.kbd, items[1]?.disabled]).toEqual([
      label,
      'mod+n',
      disabled,
    ]);
    meeting?.run?.();
    expect(actions.meeting).toHaveBeenCalledOnce();
  });
});
