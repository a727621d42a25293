import type { WorkspaceState } from '../model/record';
import { childrenOf, recordsOfType } from '../selectors/records';
import { hasFacet } from '../selectors/facets';
import { inboundLinks } from '../selectors/inbound-links';

// What a deletion would leave pointing at nothing, for the delete dialog.

export interface Impact {
  readonly invoices: readonly string[];
  readonly stays: readonly string[];
  readonly todos: readonly string[];
  readonly bills: readonly string[];
  readonly projects: readonly string[];
  readonly people: readonly string[];
  /** Notes in the folder bound to the record. */
  readonly notes: number;
  /** The sum of the six list lengths. */
  readonly total: number;
}

type Group = 'invoices' | 'stays' | 'todos' | 'bills' | 'projects' | 'people';

const GROUP_OF_TYPE: Readonly<Record<string, Group>> = {
  invoice: 'invoices',
  stay: 'stays',
  bill: 'bills',
  project: 'projects',
  person: 'people',
  org: 'people',
};

export function impactOf(state: WorkspaceState, id: string): Impact {
  const groups: Record<Group, string[]> = {
    invoices: [],
    stays: [],
    todos: [],
    bills: [],
    projects: [],
    people: [],
  };
  const seen = new Set<string>();
  for (const link of inboundLinks(state).get(id) ?? []) {
    if (seen.has(link.from)) continue;
    seen.add(link.from);
    const record = state.recs.get(link.from);
    if (!record) continue;
    const group = hasFacet(record, 'task') ? 'todos' : GROUP_OF_TYPE[record.type];
    if (group) groups[group].push(record.id);
  }
  const bound = recordsOfType(state, 'folder').find((folder) => folder.bind === id);
  const notes = bound
    ? childrenOf(state, bound.id).filter(
        (record) => record.type === 'note' || hasFacet(record, 'body'),
      ).length
    : 0;
  const total = Object.values(groups).reduce((sum, list) => sum + list.length, 0);
  return { ...groups, notes, total };
}
