import {
  deletableReason,
  descriptorOf,
  routeOf,
  type StoredRecord,
  type WorkspaceState,
} from '../../records/index';
import { pageTitle } from '../folders/queries';
import { pageTypeOf } from '../folders/trees';
import { deleteImpact } from './delete-impact';
import type { NotesPorts } from './ports';

// The generic actions of an object page and the delete dialog of pages and notes.

export type ObjectActionId = 'rename' | 'move' | 'archive' | 'copy-link' | 'delete';

export interface ObjectAction {
  readonly id: ObjectActionId;
  readonly label: string;
  readonly kbd?: string;
  readonly disabled?: string;
}

/** A recording: an item that carries audio. */
export const isRecordingRecord = (record: StoredRecord): boolean =>
  record.type === 'item' && record.audio !== undefined;

/** A recording in the Trash carries a trash mark in its audio part. */
function inTrash(record: StoredRecord): boolean {
  const audio = record.audio;
  if (typeof audio !== 'object' || audio === null) return false;
  const mark = (audio as Record<string, unknown>)['trash'];
  return typeof mark === 'object' && mark !== null && !Array.isArray(mark);
}

/**
 * The id of the action a recording's page runs for Ctrl/⌘+Backspace: the voice feature's own "Move to Trash" (or,
 * in the Trash, "Delete permanently…"), since a recording's audio must go through the recordings' way of deleting.
 */
export const RECORDING_DELETE_ACTION = 'recording-trash';

export function objectActions(state: WorkspaceState, record: StoredRecord): ObjectAction[] {
  const page = pageTypeOf(record) !== undefined;
  const recording = isRecordingRecord(record);
  const actions: ObjectAction[] = [];
  // A recording in the Trash is neither moved nor archived until it is restored.
  if (page && !(recording && inTrash(record))) {
    actions.push({ id: 'rename', label: 'Rename', kbd: 'e' });
    const homeOnly = record.type === 'place' || record.type === 'project';
    const plural = descriptorOf(record.type)?.plural ?? record.type;
    actions.push({
      id: 'move',
      label: 'Move to…',
      kbd: 'm',
      ...(homeOnly ? { disabled: `${plural} live in their home folder` } : {}),
    });
    actions.push({
      id: 'archive',
      label: record.archived ? 'Restore' : 'Archive',
      ...(record.isYou === true ? { disabled: "This is you. It can't be archived." } : {}),
    });
  }
  actions.push({ id: 'copy-link', label: 'Copy link' });
  // A recording is deleted through its own actions (to the Trash, then for good), never the generic delete.
  if (recording) return actions;
  const reason = deletableReason(record, state);
  actions.push({
    id: 'delete',
    label: 'Delete…',
    kbd: 'mod+backspace',
    ...(reason ? { disabled: reason } : {}),
  });
  return actions;
}

/** The delete dialog: the type's refusal as a toast, a confirmation of what the delete takes with it, then `delete`. */
export async function deleteRecordFlow(
  ports: Pick<NotesPorts, 'dispatch' | 'toast' | 'confirm' | 'go' | 'currentHash'>,
  state: WorkspaceState,
  record: StoredRecord,
): Promise<boolean> {
  const reason = deletableReason(record, state);
  if (reason) {
    ports.toast(reason, { tone: 'error' });
    return false;
  }
  const impact = deleteImpact(state, record);
  let moveNotes = false;
  if (impact.text !== '' || impact.text2 !== undefined) {
    const answer = await ports.confirm({
      title: `Delete ${pageTitle(record, state)}?`,
      text: impact.text,
      ...(impact.text2 !== undefined ? { text2: impact.text2 } : {}),
      confirm: 'Delete',
      danger: true,
      ...(impact.alt ? { alt: impact.alt } : {}),
    });
    if (!answer.ok) {
      if (answer.alt === 'archive') {
        await ports.dispatch('page.archive', { id: record.id });
        return false;
      }
      if (answer.alt === 'keep-note') {
        // The event's time goes and the item stays as its note.
        const kept = await ports.dispatch('item.removeFacet', { id: record.id, facet: 'time' });
        return kept !== null;
      }
      if (answer.alt !== 'move') return false;
      moveNotes = true;
    }
  }
  const own = routeOf(record, state);
  const result = await ports.dispatch('delete', {
    id: record.id,
    ...(moveNotes ? { notes: 'move' } : {}),
  });
  if (!result) return false;
  if (ports.currentHash() === own) ports.go(result.nav ?? '#/inbox', { replace: true });
  return true;
}
