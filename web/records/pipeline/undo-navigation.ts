import type { StoredRecord, WorkspaceState } from '../model/record';
import type { TransactionResult } from '../ops/types';
import { routeOf } from '../selectors/describe';
import { hasFacet, isPage } from '../selectors/facets';
import { parentRoute } from './parent-route';

// After an undo the screen should show what came back, or leave a page whose record has just gone.

const withoutQuery = (route: string): string => {
  const at = route.indexOf('?');
  return at < 0 ? route : route.slice(0, at);
};

const isPageLike = (record: StoredRecord): boolean =>
  isPage(record) || hasFacet(record, 'body') || record.type === 'folder';

/**
 * The route to open after undoing `journaled`, given the states before and after the undo and the current route;
 * null to stay.
 */
export function routeAfterUndo(
  journaled: TransactionResult | undefined,
  before: WorkspaceState | null,
  after: WorkspaceState,
  currentRoute: string,
): string | null {
  if (!journaled) return null;
  for (const change of journaled.changes) {
    if (change.kind !== 'rec' || !change.before || change.after) continue;
    const back = after.recs.get(change.id);
    if (back && isPageLike(change.before)) return routeOf(back, after);
  }
  const gone: StoredRecord[] = [];
  for (const change of journaled.changes) {
    if (change.kind !== 'rec' || change.before || !change.after) continue;
    const had = before ? before.recs.get(change.id) : change.after;
    if (had && !after.recs.has(change.id)) gone.push(had);
  }
  if (gone.length === 0) return journaled.nav ?? null;
  const here = withoutQuery(currentRoute);
  const routes = gone.map((record) => routeOf(record, before ?? after));
  const shown = routes.findIndex((route) => withoutQuery(route) === here);
  const shownRecord = shown >= 0 ? gone[shown] : undefined;
  if (shownRecord) return parentRoute(shownRecord, after);
  if (journaled.nav && !routes.includes(journaled.nav)) return journaled.nav;
  return null;
}
