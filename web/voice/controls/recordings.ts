import type { WorkspaceState } from '../../records/index';

// What the voice page asks of the records: whether there is a recording to listen to.

/** A record carrying an `audio` facet that has not been archived. */
export function hasUnarchivedRecording(state: WorkspaceState): boolean {
  for (const record of state.recs.values()) {
    const audio: unknown = record['audio'];
    if (typeof audio === 'object' && audio !== null && !Array.isArray(audio) && !record.archived)
      return true;
  }
  return false;
}
