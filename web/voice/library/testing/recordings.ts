import type { StoredRecord } from '../../../records/index';
import { folder, note } from '../../../records/testing/fixtures';

// Recordings for the library's tests: a note with an audio facet, its start, duration and place given by name.

export interface RecordingSpec {
  readonly started?: string;
  readonly ms?: number;
  readonly folder?: string;
  readonly archived?: string | null;
  readonly trash?: { readonly at: string; readonly archived: string | null };
  readonly status?: string;
  readonly updated?: string;
  readonly marks?: number;
}

export function recording(key: string, title: string, spec: RecordingSpec = {}): StoredRecord {
  return note(key, title, {
    body: { folder: spec.folder ?? 'folder:notes-inbox' },
    archived: spec.archived ?? null,
    ...(spec.updated ? { updated: spec.updated } : {}),
    audio: {
      kind: 'memo',
      started: spec.started ?? '2026-12-01T09:00:00',
      ms: spec.ms ?? 1000,
      segments: [],
      marks: Array.from({ length: spec.marks ?? 0 }, (_, at) => ({ ms: at * 1000 })),
      status: spec.status ?? 'local',
      ...(spec.trash ? { trash: spec.trash } : {}),
    },
  });
}

/** A notes folder under a parent. */
export const subfolder = (slug: string, parent: string | null, title = slug): StoredRecord =>
  folder(slug, { parent, title });
