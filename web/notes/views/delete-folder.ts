import type { WorkspaceState } from '../../records/index';
import { deleteCheck } from '../folders/checks';
import { deletePlan, splitPlanSentence } from '../folders/delete-plan';
import { folderRoute } from '../folders/routes';
import type { NotesPorts } from './ports';

// Deleting a folder from the interface: the check first, a confirmation when it holds anything, then the
// operation, and away from the folder's own page when it is open.

export const NOTHING_ELSE_DELETED = 'Nothing is deleted except the folder.';

export async function deleteFolderFlow(
  ports: Pick<NotesPorts, 'dispatch' | 'toast' | 'confirm' | 'go' | 'currentHash'>,
  state: WorkspaceState,
  id: string,
): Promise<boolean> {
  const refused = deleteCheck(state, id);
  if (refused) {
    ports.toast(refused, { tone: 'error' });
    return false;
  }
  const plan = deletePlan(state, id);
  if (!plan) return false;
  if (plan.pages.length > 0 || plan.folders.length > 0) {
    const { title, text } = splitPlanSentence(plan.sentence);
    const answer = await ports.confirm({
      title,
      text,
      text2: NOTHING_ELSE_DELETED,
      confirm: 'Delete folder',
      danger: true,
    });
    if (!answer.ok) return false;
  }
  const ownPage = folderRoute(plan.folder.tree, plan.folder.id);
  const result = await ports.dispatch('folder.delete', { id });
  if (!result) return false;
  if (ports.currentHash() === ownPage && result.nav) ports.go(result.nav, { replace: true });
  return true;
}
