import type { StoredRecord } from '../../../records/index';
import { folder, note } from '../../../records/testing/fixtures';

// Recordings for the library's tests: a note with an audio facet, its start, duration and place given by name.

export interface RecordingFields {
  readonly started?: string;
  readonly ms?: number;
  readonly folder?: string;
  readonly archived?: string | null;
  readonly trash?: { readonly at: string; readonly archived: string | null };
  readonly status?: string;
  readonly updated?: string;
  readonly marks?: number;
}

export function recording(key: string, title: string, fields: RecordingFields = {}): StoredRecord {
  return note(key, title, {
    body: { folder: fields.folder ?? 'folder:notes-inbox' },
    archived: fields.archived ?? null,
    ...(fields.updated ? { updated: fields.updated } : {}),
    audio: {
      kind: 'memo',
      started: fields.started ?? '2026-12-01T09:00:00',
      ms: fields.ms ?? 1000,
      segments: [],
      marks: Array.from({ length: fields.marks ?? 0 }, (_, at) => ({ ms: at * 1000 })),
      status: fields.status ?? 'local',
      ...(fields.trash ? { trash: fields.trash } : {}),
    },
  });
}

/** A notes folder under a parent. */
export const subfolder = (slug: string, parent: string | null, title = slug): StoredRecord =>
  folder(slug, { parent, title });
