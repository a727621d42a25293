import type { WorkspaceState } from '../../records/index';
import type { RecordRenamer } from '../../runtime/index';
import { renameCall } from './rename-call';

// The page bar's rename of its last breadcrumb: folders, pages, notes, todos and events made here, each through
// its own operation, as the object page's title renames them.

export function recordRenamer(
  state: () => WorkspaceState,
  dispatch: (op: string, args: Readonly<Record<string, unknown>>) => unknown,
): RecordRenamer {
  return {
    can: (id) => !('refusal' in renameCall(state(), id, '')),
    run: (id, title) => {
      const call = renameCall(state(), id, title);
      if (!('refusal' in call)) void dispatch(call.op, call.args);
    },
  };
}
