import { noteTitle, type StoredRecord, type WorkspaceState } from '../../records/index';
import { commentCount } from '../comments/comment-model';

// A recording as the library lists it, read once per record object: records are immutable, so a record that has
// not changed keeps its entry and a list of thousands is re-derived without re-reading every body.

export interface LibraryRecording {
  readonly id: string;
  readonly title: string;
  /** `audio.started`, a date-time text. */
  readonly started: string;
  readonly updated: string;
  /** The facet's `ms`, or the sum of its segments' when that is 0. */
  readonly ms: number;
  readonly comments: number;
  readonly folder: string | null;
  readonly archived: boolean;
  readonly trashed: boolean;
  readonly status: string;
  readonly kind: string;
  readonly record: StoredRecord;
}

type Bag = Readonly<Record<string, unknown>>;

const isBag = (value: unknown): value is Bag =>
  typeof value === 'object' && value !== null && !Array.isArray(value);

/** The record's `audio` facet when it has one. */
export function audioOf(record: StoredRecord | undefined): Bag | null {
  const audio = record?.['audio'];
  return isBag(audio) ? audio : null;
}

export const isRecording = (record: StoredRecord | undefined): boolean => audioOf(record) !== null;

/** Whether the recording lies in Trash: its facet holds a `trash` entry. */
export function isTrashed(record: StoredRecord | undefined): boolean {
  return isBag(audioOf(record)?.['trash']);
}

function durationOf(audio: Bag): number {
  const ms = typeof audio['ms'] === 'number' ? audio['ms'] : 0;
  if (ms > 0) return ms;
  const segments = Array.isArray(audio['segments']) ? (audio['segments'] as unknown[]) : [];
  return segments.reduce<number>(
    (sum, segment) =>
      sum + (isBag(segment) && typeof segment['ms'] === 'number' ? segment['ms'] : 0),
    0,
  );
}

function folderOf(record: StoredRecord): string | null {
  const body = record['body'];
  return isBag(body) && typeof body['folder'] === 'string' ? body['folder'] : null;
}

const text = (value: unknown): string => (typeof value === 'string' ? value : '');

function readRecording(record: StoredRecord, audio: Bag, body: string): LibraryRecording {
  const title = noteTitle(record);
  const marks = Array.isArray(audio['marks'])
    ? (audio['marks'] as Parameters<typeof commentCount>[1])
    : [];
  return {
    id: record.id,
    title,
    started: text(audio['started']),
    updated: text(record.updated),
    ms: durationOf(audio),
    comments: commentCount(body, marks, title),
    folder: folderOf(record),
    archived: Boolean(record.archived),
    trashed: isBag(audio['trash']),
    status: text(audio['status']),
    kind: text(audio['kind']),
    record,
  };
}

const cache = new WeakMap<StoredRecord, { body: string; entry: LibraryRecording }>();

/** Every recording of the state, in the state's order. */
export function libraryRecordings(state: WorkspaceState): LibraryRecording[] {
  const found: LibraryRecording[] = [];
  for (const record of state.recs.values()) {
    const audio = audioOf(record);
    if (!audio) continue;
    const body = state.bodies.get(record.id) ?? '';
    const kept = cache.get(record);
    if (kept && kept.body === body) {
      found.push(kept.entry);
      continue;
    }
    const entry = readRecording(record, audio, body);
    cache.set(record, { body, entry });
    found.push(entry);
  }
  return found;
}

export const indexById = (
  recordings: readonly LibraryRecording[],
): ReadonlyMap<string, LibraryRecording> => new Map(recordings.map((entry) => [entry.id, entry]));

export const idSet = (ids: Iterable<string>): ReadonlySet<string> => new Set(ids);
