import { noteTitle, routeOf, type StoredRecord, type WorkspaceState } from '../../records/index';
import {
  foldPaletteText,
  type MenuItem,
  type PaletteEntry,
  type PaletteSearch,
} from '../../runtime/index';
import { clockText } from '../format/clock-text';

// The voice entries of the command palette and the workspace actions menu: the recordings that are neither archived
// nor in Trash, newest start first, found by the words of their title and note; and the record and meeting
// commands, which switch to going to the recording while one is live.

const KIND_LABELS: Readonly<Record<string, string>> = { memo: 'Voice memo', meeting: 'Meeting' };

interface AudioPart {
  readonly kind?: unknown;
  readonly started?: unknown;
  readonly ms?: unknown;
  readonly trash?: unknown;
}

interface IndexedRecording {
  readonly record: StoredRecord;
  readonly started: string;
  /** Title and note text, folded. */
  readonly text: string;
}

function audioOf(record: StoredRecord): AudioPart | null {
  const audio: unknown = record['audio'];
  return typeof audio === 'object' && audio !== null && !Array.isArray(audio)
    ? (audio as AudioPart)
    : null;
}

/** Whether the record is a recording (it carries audio); the palette lists those apart. */
export const isRecording = (record: StoredRecord): boolean => audioOf(record) !== null;

/** The listed recordings, newest start first, each with its folded title and note. */
export function indexRecordings(
  state: WorkspaceState,
  fold: (text: string) => string = foldPaletteText,
): IndexedRecording[] {
  const found: IndexedRecording[] = [];
  for (const record of state.recs.values()) {
    const audio = audioOf(record);
    if (!audio || record.archived || audio.trash) continue;
    const started = typeof audio.started === 'string' ? audio.started : (record.created ?? '');
    // Title and note are folded apart: the note's text is the same string from state to state.
    const text = `${fold(noteTitle(record))} ${fold(state.bodies.get(record.id) ?? '')}`;
    found.push({ record, started, text });
  }
  return found.sort((a, b) => (a.started < b.started ? 1 : a.started > b.started ? -1 : 0));
}

/** "2026-10-20 · 09:30 · 1:05": start day, start time and duration. */
export function recordingDetail(record: StoredRecord): string {
  const audio = audioOf(record);
  const started = typeof audio?.started === 'string' ? audio.started : (record.created ?? '');
  const ms = typeof audio?.ms === 'number' ? audio.ms : 0;
  return `${started.slice(0, 10)} · ${started.slice(11, 16)} · ${clockText(ms)}`;
}

function entryOf(record: StoredRecord, state: WorkspaceState, group: string): PaletteEntry {
  const kind = audioOf(record)?.kind;
  const hint = typeof kind === 'string' ? KIND_LABELS[kind] : undefined;
  return {
    key: record.id,
    label: noteTitle(record) || 'Untitled recording',
    icon: 'mic',
    group,
    detail: recordingDetail(record),
    ...(hint ? { hint } : {}),
    href: routeOf(record, state),
  };
}

/** The palette's recordings: at most `limit` matches of every word, or the newest without words. */
export function recordingSearch(
  state: () => WorkspaceState | null,
  limits: { readonly withText: number; readonly recent: number } = { withText: 40, recent: 8 },
): PaletteSearch {
  let indexed: { state: WorkspaceState; list: IndexedRecording[] } | null = null;
  // Folded texts carry over from one state to the next, so a change folds only the titles and notes it touches.
  let folds = new Map<string, string>();
  const listOf = (current: WorkspaceState): IndexedRecording[] => {
    if (indexed?.state !== current) {
      const kept = new Map<string, string>();
      const fold = (text: string): string => {
        const folded = folds.get(text) ?? foldPaletteText(text);
        kept.set(text, folded);
        return folded;
      };
      indexed = { state: current, list: indexRecordings(current, fold) };
      folds = kept;
    }
    return indexed.list;
  };
  return {
    search(words) {
      const current = state();
      if (!current) return [];
      const rows: PaletteEntry[] = [];
      for (const entry of listOf(current)) {
        if (rows.length >= limits.withText) break;
        if (words.every((word) => entry.text.includes(word)))
          rows.push(entryOf(entry.record, current, 'Recordings'));
      }
      return rows;
    },
    recent() {
      const current = state();
      if (!current) return [];
      return listOf(current)
        .slice(0, limits.recent)
        .map((entry) => entryOf(entry.record, current, 'Recent recordings'));
    },
  };
}

/** What the palette and the actions menu need of the recording controls. */
export interface RecordingActions {
  readonly live: () => boolean;
  readonly record: () => unknown;
  readonly meeting: () => unknown;
}

/** The palette's recording commands: the record action and the meeting flow. */
export function recordingCommands(actions: RecordingActions): PaletteEntry[] {
  return [
    {
      key: 'record',
      label: actions.live() ? 'Go to recording' : 'Record voice memo',
      icon: 'mic',
      group: 'Commands',
      hint: 'Ctrl/⌘ N',
      keywords: 'start new memo capture',
      run: actions.record,
    },
    {
      key: 'meeting',
      label: 'Record meeting…',
      icon: 'users',
      group: 'Commands',
      keywords: 'start new consent',
      run: actions.meeting,
    },
  ];
}

/** The first entries of the workspace actions menu. */
export function recordingMenuItems(actions: RecordingActions): MenuItem[] {
  const live = actions.live();
  return [
    {
      id: 'record',
      label: live ? 'Go to recording' : 'Record voice memo',
      icon: 'mic',
      kbd: 'mod+n',
      run: actions.record,
    },
    {
      id: 'meeting',
      label: 'Record meeting…',
      icon: 'users',
      disabled: live ? 'A recording is already running.' : false,
      run: actions.meeting,
    },
  ];
}
