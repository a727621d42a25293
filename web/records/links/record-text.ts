import type { StoredRecord, WorkspaceState } from '../model/record';
import { hasFacet, isItem, isPage } from '../selectors/facets';

// The text in which a record can mention others. Items join the parts they carry, one per line, so that a token
// never runs from one part into the next.

/** The mention-bearing text of a record: a page's body, an invoice's internal note, an item's parts. */
export function textOf(record: StoredRecord, state: WorkspaceState): string {
  if (isPage(record)) return state.bodies.get(record.id) ?? '';
  if (record.type === 'invoice')
    return typeof record.internalNote === 'string' ? record.internalNote : '';
  if (!isItem(record)) return '';
  const parts: string[] = [];
  if (hasFacet(record, 'task') && typeof record.title === 'string') parts.push(record.title);
  if (hasFacet(record, 'body')) parts.push(state.bodies.get(record.id) ?? '');
  const description = record.time?.description;
  if (typeof description === 'string') parts.push(description);
  return parts.join('\n');
}
