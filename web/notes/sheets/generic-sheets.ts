import { descriptorOf, isPageType } from '../../records/index';

// What the workspace's own record and create sheets show when no feature has a sheet of its own for a kind.

/** The record a record sheet shows: the id as given, or the kind's prefix before a bare key. */
export function recordSheetId(kind: string, id: string): string {
  return id.includes(':') ? id : `${kind}:${id}`;
}

/** The page type the create sheet makes: the `type` argument when it is a page type, else a note. */
export function createSheetType(type: string | undefined): string {
  return type !== undefined && isPageType(type) ? type : 'note';
}

/** "New note", "New person": the type's label in lower case. */
export function createSheetTitle(type: string): string {
  const label = type === 'note' ? 'Note' : (descriptorOf(type)?.label ?? type);
  return `New ${label.toLowerCase()}`;
}
