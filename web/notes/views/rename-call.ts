import { hasFacet, recordById, type StoredRecord, type WorkspaceState } from '../../records/index';
import { pageTypeOf } from '../folders/trees';

// Which operation renames a record from its title: folders and pages by their own renames, a todo by editing its
// text, an event made here by the item's rename. Anything else takes its name from its fields.

export const NAME_COMPUTED = 'This name is computed from its fields';
export const RECORD_NOT_FOUND = 'Not found';

export type RenameCall =
  | { readonly op: string; readonly args: Readonly<Record<string, unknown>> }
  | { readonly refusal: string };

// Events the workspace made carry this source; the others belong to a calendar outside and are read-only.
const OWN_EVENT_SOURCE = 'orbo';

function ownEvent(record: StoredRecord): boolean {
  const time = record.time;
  return (
    typeof time === 'object' &&
    time !== null &&
    (time as { source?: unknown }).source === OWN_EVENT_SOURCE
  );
}

export function renameCall(state: WorkspaceState, id: string, title: string): RenameCall {
  const record = recordById(state, id);
  if (!record) return { refusal: RECORD_NOT_FOUND };
  if (record.type === 'folder') return { op: 'folder.rename', args: { id, title } };
  if (pageTypeOf(record) !== undefined) return { op: 'page.rename', args: { id, title } };
  if (record.type === 'item' && hasFacet(record, 'task'))
    return { op: 'todo.edit', args: { id, text: title } };
  if (record.type === 'item' && ownEvent(record)) return { op: 'item.rename', args: { id, title } };
  return { refusal: NAME_COMPUTED };
}
