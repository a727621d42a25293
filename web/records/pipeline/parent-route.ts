import type { StoredRecord, WorkspaceState } from '../model/record';
import { hasFacet, isItem, isPage } from '../selectors/facets';
import { routeOf } from '../selectors/describe';

// Where to go when the record on screen has just disappeared: the closest place that still shows its siblings.

function existing(state: WorkspaceState, id: unknown, type?: string): StoredRecord | undefined {
  if (typeof id !== 'string') return undefined;
  const record = state.recs.get(id);
  return record && (type === undefined || record.type === type) ? record : undefined;
}

/** The route of the place a vanished record lived in, read in the state after it vanished. */
export function parentRoute(record: StoredRecord, state: WorkspaceState): string {
  if (record.type === 'folder') {
    const parent = existing(state, record.parent, 'folder');
    if (parent) return routeOf(parent, state);
    return record.tree === 'wiki' ? '#/wiki' : '#/notes';
  }
  const folderId = isPage(record)
    ? record.folder
    : isItem(record)
      ? record.body?.folder
      : undefined;
  const folder = existing(state, folderId, 'folder');
  if (folder) return routeOf(folder, state);
  if (record.type === 'person' || record.type === 'org') return '#/people';
  if (record.type === 'stay' || record.type === 'bill') {
    const place = existing(state, record.place, 'place');
    if (place) return routeOf(place, state);
  }
  if (record.type === 'invoice') return '#/invoices';
  if (record.type === 'note' || hasFacet(record, 'body')) return '#/notes';
  if (hasFacet(record, 'task')) return '#/todos';
  if (hasFacet(record, 'time')) return '#/calendar';
  if (record.type === 'topic' || record.type === 'project') return '#/wiki';
  return '#/inbox';
}
