import {
  daysBetween,
  isValidDay,
  longDate,
  normalise,
  pastDayText,
  recordById,
  routeOf,
  type FolderRecord,
  type StoredRecord,
  type WorkspaceState,
} from '../../records/index';
import { previewText } from '../markdown/index';
import { folderById } from '../folders/checks';
import { pageCount, pagesOf, pageTitle, subfolders } from '../folders/queries';
import { folderRoute } from '../folders/routes';
import { folderName, type Tree } from '../folders/trees';

// What a folder page shows, worked out from the state: the meta line and the rows of subfolders and pages.

export const PREVIEW_CHARS = 160;

export interface FolderRow {
  readonly kind: 'folder';
  readonly id: string;
  readonly title: string;
  readonly href: string;
  /** Pages below it; 0 shows nothing. */
  readonly count: number;
  /** The colour of the place the folder belongs to. */
  readonly colour?: string;
}

export interface PageRow {
  readonly kind: 'page';
  readonly id: string;
  readonly title: string;
  readonly href: string;
  readonly updated: string;
  readonly preview: string;
}

export type FolderPageRow = FolderRow | PageRow;

/** "today", a short weekday within the last six days, else the date (with the year when not this one). */
export function updateLabel(updated: string | undefined, today: string): string {
  const day = (updated ?? '').slice(0, 10);
  if (!isValidDay(day)) return '';
  if (daysBetween(day, today) < 0) return pastDayText(today, today);
  return pastDayText(day, today);
}

/** The body's text without a first heading that only repeats the title (or a daily note's long date). */
export function pagePreview(record: StoredRecord, title: string, body: string): string {
  const lines = body.split('\n');
  const first = lines.findIndex((line) => line.trim() !== '');
  const heading = first >= 0 ? /^\s*#\s+(.*)$/.exec(lines[first] ?? '') : null;
  if (heading) {
    const text = normalise(heading[1] ?? '');
    const date = (record.body as { date?: unknown } | undefined)?.date;
    const repeats =
      text === normalise(title) ||
      (typeof date === 'string' && isValidDay(date) && text === normalise(longDate(date)));
    if (repeats) lines.splice(first, 1);
  }
  return previewText(lines.join('\n'), PREVIEW_CHARS);
}

function boundColour(state: WorkspaceState, folder: FolderRecord): string | undefined {
  const owner = recordById(state, folder.bind);
  return owner?.type === 'place' && typeof owner.color === 'string' ? owner.color : undefined;
}

export function folderRows(
  state: WorkspaceState,
  folderId: string,
  today: string,
): FolderPageRow[] {
  const folder = folderById(state, folderId);
  if (!folder) return [];
  const folders: FolderPageRow[] = subfolders(state, folder.id).map((sub) => {
    const colour = boundColour(state, sub);
    return {
      kind: 'folder',
      id: sub.id,
      title: folderName(sub),
      href: folderRoute(sub.tree, sub.id),
      count: pageCount(state, sub.id),
      ...(colour ? { colour } : {}),
    };
  });
  const pages: FolderPageRow[] = pagesOf(state, folder.id).map((record) => {
    const title = pageTitle(record, state);
    return {
      kind: 'page',
      id: record.id,
      title,
      href: routeOf(record, state),
      updated: updateLabel(record.updated, today),
      preview: pagePreview(record, title, state.bodies.get(record.id) ?? ''),
    };
  });
  return [...folders, ...pages];
}

function counted(count: number, one: string, many: string): string {
  return `${count} ${count === 1 ? one : many}`;
}

export interface FolderMeta {
  /** "Folder · 3 notes · 2 folders". */
  readonly text: string;
  /** The page the folder belongs to, for "notes of <page>". */
  readonly boundTo?: { readonly title: string; readonly href: string };
}

export function folderMeta(state: WorkspaceState, folder: FolderRecord): FolderMeta {
  const count = pageCount(state, folder.id);
  const words =
    folder.tree === 'wiki' ? counted(count, 'page', 'pages') : counted(count, 'note', 'notes');
  const subs = subfolders(state, folder.id).length;
  const parts = ['Folder', words, ...(subs > 0 ? [counted(subs, 'folder', 'folders')] : [])];
  const owner = recordById(state, folder.bind);
  return {
    text: parts.join(' · '),
    ...(owner ? { boundTo: { title: pageTitle(owner, state), href: routeOf(owner, state) } } : {}),
  };
}

/** The page type a create control of the folder makes. */
export function createTypeFor(folder: FolderRecord): string {
  if (folder.tree === 'notes') return 'note';
  const byRole: Readonly<Record<string, string>> = {
    'wiki-projects': 'project',
    'wiki-places': 'place',
    people: 'person',
    orgs: 'org',
  };
  return (typeof folder.role === 'string' ? byRole[folder.role] : undefined) ?? 'topic';
}

/** The Notes or Wiki folder a slug of the address names, or undefined. */
export function folderOfAddress(
  state: WorkspaceState,
  tree: Tree,
  slug: string,
): FolderRecord | undefined {
  const folder = folderById(state, `folder:${slug}`);
  return folder && folder.tree === tree ? folder : undefined;
}
