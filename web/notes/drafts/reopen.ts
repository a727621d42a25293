import { recordById, routeOf, type WorkspaceState } from '../../records/index';
import { pageTypeOf } from '../folders/trees';

// Going back to a note whose unsaved text the recovery panel shows: its body starts editing once the note shows,
// which it already may.

export interface ReopenPorts {
  readonly go: (hash: string) => void;
  readonly currentHash: () => string;
  /** Marks the note so that its body starts editing when shown. */
  readonly focus: (id: string) => void;
}

/** Whether the record still exists as a page the draft can be saved into. */
export function draftTargetExists(state: WorkspaceState, id: string): boolean {
  return pageTypeOf(recordById(state, id)) !== undefined;
}

export function reopenDraft(state: WorkspaceState, id: string, ports: ReopenPorts): void {
  const record = recordById(state, id);
  if (pageTypeOf(record) === undefined || !record) return;
  ports.focus(id);
  const route = routeOf(record, state);
  if (ports.currentHash() !== route) ports.go(route);
}
