import type { StoredRecord, WorkspaceState } from '../model/record';
import { memoRecords } from '../state/memo';
import { RELATIONS } from '../types/relations';
import { resolveId } from './aliases';
import { recordsOfType } from './records';

export interface InboundLink {
  /** The id of the record that points. */
  readonly from: string;
  /** The relation's key. */
  readonly rel: string;
  readonly field: string;
}

/** The strings at a dotted path; lists on the way are walked element by element (`shares.person`). */
function stringsAt(record: StoredRecord, path: string): string[] {
  let values: unknown[] = [record];
  for (const segment of path.split('.')) {
    const next: unknown[] = [];
    for (const value of values) {
      if (typeof value !== 'object' || value === null) continue;
      const inner = (value as Record<string, unknown>)[segment];
      if (Array.isArray(inner)) next.push(...(inner as unknown[]));
      else if (inner !== undefined) next.push(inner);
    }
    values = next;
  }
  return values.filter((value): value is string => typeof value === 'string' && value !== '');
}

/** Target id → the records pointing at it through the relations catalogue, each counted once per relation. */
export function inboundLinks(state: WorkspaceState): ReadonlyMap<string, readonly InboundLink[]> {
  return memoRecords(state, 'inbound-links', () => {
    const index = new Map<string, InboundLink[]>();
    for (const relation of RELATIONS) {
      for (const record of recordsOfType(state, relation.from)) {
        const targets = new Set<string>();
        // Ids that no longer resolve are kept as written, so a dangling link still shows where it points.
        for (const value of stringsAt(record, relation.field))
          targets.add(resolveId(state, value) ?? value);
        for (const target of targets) {
          const link: InboundLink = { from: record.id, rel: relation.key, field: relation.field };
          const list = index.get(target);
          if (list) list.push(link);
          else index.set(target, [link]);
        }
      }
    }
    return index;
  });
}
