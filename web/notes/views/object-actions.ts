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

export function objectActions(state: WorkspaceState, record: StoredRecord): ObjectAction[] {
  const page = pageTypeOf(record) !== undefined;
  const actions: ObjectAction[] = [];
  if (page) {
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
