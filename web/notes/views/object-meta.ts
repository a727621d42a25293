import {
  dateText,
  descriptorOf,
  folderPathTitles,
  pastDayText,
  recordById,
  routeOf,
  type StoredRecord,
  type WorkspaceState,
} from '../../records/index';
import { pageTitle } from '../folders/queries';
import { pageFolderOf, pageTypeOf } from '../folders/trees';
import { DAILY_NAMED_BY_DATE } from '../pages/messages';

// The header of an object page: its icon, whether its title may be renamed, and the parts of its meta line.

export interface MetaPart {
  readonly text: string;
  /** A link to open. */
  readonly href?: string;
  /** The folder path button that opens the move picker. */
  readonly move?: boolean;
}

export function objectIcon(record: StoredRecord): string {
  if (record.type === 'item') return record.audio !== undefined ? 'mic' : 'note';
  return descriptorOf(record.type)?.icon ?? 'file';
}

export function titleLock(record: StoredRecord | undefined): string | null {
  if (!record) return 'Not found';
  const body = record.body as { date?: unknown } | undefined;
  if (record.type === 'item' && typeof body?.date === 'string') return DAILY_NAMED_BY_DATE;
  return null;
}

const TASK_WORDS: Readonly<Record<string, string>> = {
  done: 'Done',
  doing: 'Doing',
  waiting: 'Waiting',
  todo: 'To do',
};

export function metaParts(state: WorkspaceState, record: StoredRecord, today: string): MetaPart[] {
  if (record.type === 'item' && record.audio !== undefined) return [];
  const parts: MetaPart[] = [];
  const type = pageTypeOf(record);
  const text = (value: unknown): string | undefined =>
    typeof value === 'string' && value ? value : undefined;
  if (type === 'note' || type === 'topic') {
    parts.push({ text: type === 'note' ? 'Note' : (descriptorOf(type)?.label ?? type) });
    const folder = pageFolderOf(record);
    if (folder) parts.push({ text: folderPathTitles(state, folder).join(' › '), move: true });
    const task = record.task as { status?: unknown } | undefined;
    if (record.type === 'item' && task && typeof task.status === 'string') {
      parts.push({ text: `Todo · ${TASK_WORDS[task.status] ?? 'To do'}` });
    }
    const about = (record.links as { about?: unknown } | undefined)?.about;
    const aboutRecord = typeof about === 'string' ? recordById(state, about) : undefined;
    if (aboutRecord)
      parts.push({ text: pageTitle(aboutRecord, state), href: routeOf(aboutRecord, state) });
    if (record.updated) parts.push({ text: `updated ${pastDayText(record.updated, today)}` });
  } else if (record.type === 'person') {
    const role = text(record.role);
    const org = typeof record.org === 'string' ? recordById(state, record.org) : undefined;
    if (role || org)
      parts.push({
        text: [role, org ? pageTitle(org, state) : undefined].filter(Boolean).join(' at '),
      });
    if (Array.isArray(record.tags) && record.tags.length > 0)
      parts.push({ text: record.tags.join(', ') });
    if (record.isYou === true) parts.push({ text: 'You' });
  } else if (record.type === 'org') {
    const kind = text(record.kind);
    if (kind) parts.push({ text: kind });
    const related =
      typeof record.related === 'string' ? recordById(state, record.related) : undefined;
    if (related) parts.push({ text: `related to ${pageTitle(related, state)}` });
  } else if (record.type === 'place') {
    for (const value of [text(record.kind), text(record.listingName)])
      if (value) parts.push({ text: value });
  } else if (record.type === 'project') {
    const status = text(record.status);
    if (status) parts.push({ text: status });
    const client = typeof record.client === 'string' ? recordById(state, record.client) : undefined;
    if (client) parts.push({ text: pageTitle(client, state), href: routeOf(client, state) });
    if (typeof record.rate === 'number') parts.push({ text: 'client work' });
  }
  if (typeof record.archived === 'string' && record.archived) {
    parts.push({ text: `Archived ${dateText(record.archived.slice(0, 10), today)}` });
  }
  return parts;
}
