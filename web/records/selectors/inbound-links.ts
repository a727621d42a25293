import type { WorkspaceState } from '../model/record';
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

/** Adds the non-empty strings at a dotted path; lists on the way are walked element by element (`shares.person`). */
function collectStrings(
  value: unknown,
  path: readonly string[],
  depth: number,
  out: string[],
): void {
  if (Array.isArray(value)) {
    for (const element of value as unknown[]) collectStrings(element, path, depth, out);
    return;
  }
  if (depth === path.length) {
    if (typeof value === 'string' && value !== '' && !out.includes(value)) out.push(value);
    return;
  }
  if (typeof value !== 'object' || value === null) return;
  collectStrings((value as Record<string, unknown>)[path[depth] ?? ''], path, depth + 1, out);
}

/** Target id → the records pointing at it through the relations catalogue, each counted once per relation. */
export function inboundLinks(state: WorkspaceState): ReadonlyMap<string, readonly InboundLink[]> {
  return memoRecords(state, 'inbound-links', () => {
    const index = new Map<string, InboundLink[]>();
    const values: string[] = [];
    const targets: string[] = [];
    for (const relation of RELATIONS) {
      const path = relation.field.split('.');
      for (const record of recordsOfType(state, relation.from)) {
        values.length = 0;
        targets.length = 0;
        collectStrings(record, path, 0, values);
        for (const value of values) {
          // Ids that no longer resolve are kept as written, so a dangling link still shows where it points.
          const target = resolveId(state, value) ?? value;
          if (!targets.includes(target)) targets.push(target);
        }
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
