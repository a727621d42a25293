import {
  descriptorOf,
  displayTitle,
  isKind,
  normalise,
  recordById,
  type StoredRecord,
  type WorkspaceState,
} from '../../../records/index';
import { compareTitles } from './collation';

// The rows of the relation picker: without text the selected records and a few recent ones; with text the
// matching titles and a row to create a page of each allowed kind.

export const RECENT_ROWS = 5;
export const SEARCH_ROWS = 8;
/** Kinds the picker does not create: notes and wiki pages have their own way in. */
const NOT_CREATED: ReadonlySet<string> = new Set(['note', 'topic']);

export type RelationRow =
  | {
      readonly kind: 'record';
      readonly id: string;
      readonly label: string;
      readonly type: string;
      readonly selected: boolean;
    }
  | {
      readonly kind: 'create';
      readonly type: string;
      readonly title: string;
      readonly label: string;
    }
  | { readonly kind: 'remove'; readonly label: string };

export interface RelationQuery {
  readonly to: readonly string[];
  readonly selected: readonly string[];
  readonly allowClear?: boolean;
  /** The picker's label ("Project"): the remove row names it. */
  readonly label: string;
  /** Whether pages can be created (the page operation exists). */
  readonly canCreate: boolean;
}

export const typeLabel = (type: string): string =>
  (descriptorOf(type)?.label ?? type).toLowerCase();

function allowedKind(record: StoredRecord, to: readonly string[]): string | null {
  return to.find((kind) => isKind(record, kind)) ?? null;
}

function recordRow(
  state: WorkspaceState,
  record: StoredRecord,
  kind: string,
  selected: boolean,
): RelationRow {
  return {
    kind: 'record',
    id: record.id,
    label: displayTitle(record, state),
    type: kind,
    selected,
  };
}

export function relationRows(
  state: WorkspaceState,
  query: RelationQuery,
  search: string,
  recent: readonly string[],
): RelationRow[] {
  const chosen = new Set(query.selected);
  const text = normalise(search);
  if (text === '') {
    const rows: RelationRow[] = [];
    for (const id of query.selected) {
      const record = recordById(state, id);
      if (record)
        rows.push(recordRow(state, record, allowedKind(record, query.to) ?? record.type, true));
    }
    let recentCount = 0;
    for (const id of recent) {
      if (recentCount === RECENT_ROWS) break;
      if (chosen.has(id)) continue;
      const record = recordById(state, id);
      const kind = record && !record.archived ? allowedKind(record, query.to) : null;
      if (!record || !kind) continue;
      rows.push(recordRow(state, record, kind, false));
      recentCount += 1;
    }
    if (query.allowClear && query.selected.length > 0)
      rows.push({ kind: 'remove', label: `Remove ${query.label.toLowerCase()}` });
    return rows;
  }
  const starts: RelationRow[] = [];
  const contains: RelationRow[] = [];
  for (const record of state.recs.values()) {
    if (record.archived) continue;
    const kind = allowedKind(record, query.to);
    if (!kind) continue;
    const title = normalise(displayTitle(record, state));
    const at = title.indexOf(text);
    if (at < 0) continue;
    (at === 0 ? starts : contains).push(recordRow(state, record, kind, chosen.has(record.id)));
  }
  const byLabel = (a: RelationRow, b: RelationRow): number => compareTitles(a.label, b.label);
  const found = [...starts.sort(byLabel), ...contains.sort(byLabel)].slice(0, SEARCH_ROWS);
  const title = search.trim().replace(/\s+/g, ' ');
  const create: RelationRow[] = query.canCreate
    ? query.to
        .filter((type) => !NOT_CREATED.has(type))
        .map((type) => ({
          kind: 'create' as const,
          type,
          title,
          label: `Create ‘${title}’ as ${typeLabel(type)}`,
        }))
    : [];
  return [...found, ...create];
}
