import { dateText } from '../dates/texts';
import type { StoredRecord, WorkspaceState } from '../model/record';
import { displayTitle, routeOf } from '../selectors/describe';
import { descriptorOf } from '../types/lookup';
import { BACKLINK_GROUPS, type BacklinkGroup, type Backlinks } from './backlinks';
import { invoiceNumberOf } from './invoice-key';
import { isTitled, titleOf } from './lookup';
import type { Snippet } from './snippet';

// What the Backlinks section shows, worked out apart from the component so it can be checked without a DOM.

export type BacklinkFilter = 'all' | BacklinkGroup;

export const GROUP_LABELS: Readonly<Record<BacklinkGroup, string>> = {
  notes: 'Notes',
  wiki: 'Wiki',
  todos: 'Todos',
  invoices: 'Invoices',
  other: 'Other',
};

export const VISIBLE_ENTRIES = 5;

export interface BacklinkRow {
  readonly from: string;
  readonly group: BacklinkGroup;
  /** The group label, on the first entry of each group when several groups are listed. */
  readonly heading?: string;
  readonly icon: string;
  readonly title: string;
  readonly date: string;
  readonly route: string;
  readonly snippet: Snippet;
}

export interface LinkedRow {
  readonly from: string;
  readonly icon: string;
  readonly title: string;
  readonly detail: string;
  readonly route: string;
}

export interface FilterOption {
  readonly value: BacklinkFilter;
  readonly label: string;
}

const iconOf = (record: StoredRecord | undefined, group?: BacklinkGroup): string =>
  group === 'notes' ? 'note' : record ? (descriptorOf(record.type)?.icon ?? 'file') : 'file';

/** "All <n>" and "<Group> <n>" for each group with entries; none when at most one group has any. */
export function filterOptions(backlinks: Backlinks): FilterOption[] {
  const groups = BACKLINK_GROUPS.filter((group) => backlinks.mentionedIn[group].length > 0);
  if (groups.length < 2) return [];
  const mentions = groups.reduce((sum, group) => sum + backlinks.mentionedIn[group].length, 0);
  return [
    { value: 'all', label: `All ${mentions + backlinks.linkedFrom.length}` },
    ...groups.map((group) => ({
      value: group,
      label: `${GROUP_LABELS[group]} ${backlinks.mentionedIn[group].length}`,
    })),
  ];
}

/** The mention rows under a filter, in group order, each group newest first. */
export function backlinkRows(
  backlinks: Backlinks,
  filter: BacklinkFilter,
  state: WorkspaceState,
  today: string,
): BacklinkRow[] {
  const groups = BACKLINK_GROUPS.filter(
    (group) => (filter === 'all' || filter === group) && backlinks.mentionedIn[group].length > 0,
  );
  const labelled = groups.length > 1;
  const rows: BacklinkRow[] = [];
  for (const group of groups) {
    backlinks.mentionedIn[group].forEach((entry, index) => {
      const record = state.recs.get(entry.from);
      rows.push({
        from: entry.from,
        group,
        ...(labelled && index === 0 ? { heading: GROUP_LABELS[group] } : {}),
        icon: iconOf(record, group),
        title: displayTitle(record, state, today),
        date: entry.date ? dateText(entry.date, today) : '',
        route: routeOf(record, state),
        snippet: entry.snippet,
      });
    });
  }
  return rows;
}

/** The "Linked from" rows: icon, title and "<type label> · <field>". */
export function linkedRows(
  backlinks: Backlinks,
  state: WorkspaceState,
  today: string,
): LinkedRow[] {
  return backlinks.linkedFrom.map((link) => {
    const record = state.recs.get(link.from);
    const typeLabel = record ? (descriptorOf(record.type)?.label ?? record.type) : '';
    const field = link.field === 'shares.person' ? 'share' : link.field;
    return {
      from: link.from,
      icon: iconOf(record),
      title: displayTitle(record, state, today),
      detail: `${typeLabel} · ${field}`,
      route: routeOf(record, state),
    };
  });
}

/** How the record can be mentioned: `@handle`, `#tag`, the invoice number or `[[title]]`; null when it cannot. */
export function mentionToken(record: StoredRecord): string | null {
  if (
    (record.type === 'person' || record.type === 'org') &&
    typeof record.handle === 'string' &&
    record.handle
  )
    return `@${record.handle}`;
  if (
    (record.type === 'place' || record.type === 'project') &&
    typeof record.tag === 'string' &&
    record.tag
  )
    return `#${record.tag}`;
  const number = invoiceNumberOf(record);
  if (number) return number;
  if (isTitled(record)) {
    const title = titleOf(record).trim();
    if (title) return `[[${title}]]`;
  }
  return null;
}

/** "No backlinks yet." and, when the record can be mentioned, how. */
export function emptyText(record: StoredRecord): string {
  const token = mentionToken(record);
  return token ? `No backlinks yet. Mention it with ${token}.` : 'No backlinks yet.';
}
