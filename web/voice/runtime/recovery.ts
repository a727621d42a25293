import { keyOf, type StoredRecord } from '../../records/index';
import { CHUNK_MS } from './segment-recorder';
import { sniffContainer } from './container-type';
import { readSegment, segmentDigest } from './finalise';
import type { MediaBinding } from './media-binding';
import { STATUS_NOT_SAVED, TIMELINE_NOT_SAVED } from './messages';

// Recordings whose document went away while recording (a crash, a forced close, a reload) are found at the next
// start: each becomes `interrupted`, and the segments whose audio reached the store but not the timeline are added
// from the stored chunks, with their duration estimated from the chunk count.

export const LOCK_PREFIX = 'orbo-rec-';
const UNFINISHED: readonly string[] = ['recording', 'interrupted', 'uploading'];

export interface RecoveryDeps {
  /** Names of the Web Locks held now; a failure counts as none. */
  readonly heldLocks: () => Promise<string[]>;
  /** Keys being recorded in this document. */
  readonly captured: ReadonlySet<string>;
  /** Dispatches quietly; true when the operation applied. */
  readonly apply: (op: string, args: Readonly<Record<string, unknown>>) => Promise<boolean>;
}

type Audio = { status?: unknown; segments?: unknown };

const audioOf = (record: StoredRecord): Audio | null =>
  typeof record.audio === 'object' && record.audio !== null ? (record.audio as Audio) : null;

async function heldKeys(deps: RecoveryDeps): Promise<Set<string>> {
  try {
    const names = await deps.heldLocks();
    return new Set(
      names
        .filter((name) => name.startsWith(LOCK_PREFIX))
        .map((name) => name.slice(LOCK_PREFIX.length)),
    );
  } catch {
    return new Set();
  }
}

async function setStatus(
  binding: MediaBinding,
  deps: RecoveryDeps,
  id: string,
  status: string,
): Promise<boolean> {
  const ok = await binding.admitted.run(() => deps.apply('voice.status', { id, status }));
  if (!ok && binding.current()) throw new Error(STATUS_NOT_SAVED);
  return ok;
}

async function recoverOne(
  binding: MediaBinding,
  deps: RecoveryDeps,
  record: StoredRecord,
  status: unknown,
  known: ReadonlySet<number>,
): Promise<boolean> {
  const key = keyOf(record.id);
  if (!binding.current()) return false;
  const parts = await binding.media.list(key);
  if (status === 'recording' && !(await setStatus(binding, deps, record.id, 'interrupted')))
    return false;
  const missing = [...new Set(parts.map((part) => part.seg))].filter((seg) => !known.has(seg));
  for (const seg of missing) {
    if (!binding.current()) return false;
    const { bytes, chunks } = await readSegment(binding.media, key, seg);
    if (bytes.length === 0) continue;
    const applied = await deps.apply('voice.segment', {
      id: record.id,
      n: seg,
      ...(await segmentDigest(bytes)),
      mime: sniffContainer(bytes) ?? 'audio/webm',
      ms: CHUNK_MS * chunks,
    });
    if (!applied) {
      if (!binding.current()) return false;
      throw new Error(TIMELINE_NOT_SAVED);
    }
  }
  if (parts.length === 0 && !(await setStatus(binding, deps, record.id, 'local'))) return false;
  return true;
}

/** Recovers every unfinished recording that no document holds; ends quietly once the binding is gone. */
export async function recoverRecordings(binding: MediaBinding, deps: RecoveryDeps): Promise<void> {
  const held = await heldKeys(deps);
  const state = binding.state();
  if (!state) return;
  for (const record of state.recs.values()) {
    const audio = audioOf(record);
    if (!audio || !UNFINISHED.includes(String(audio.status))) continue;
    const key = keyOf(record.id);
    if (held.has(key) || deps.captured.has(key)) continue;
    const known = new Set(
      (Array.isArray(audio.segments) ? audio.segments : []).map((segment: unknown) =>
        typeof segment === 'object' && segment !== null
          ? (segment as { n?: unknown }).n
          : undefined,
      ),
    );
    const going = await recoverOne(binding, deps, record, audio.status, known as Set<number>);
    if (!going) return;
  }
}
