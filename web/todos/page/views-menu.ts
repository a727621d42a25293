import { isColour, projectColour, type WorkspaceState } from '../../records/index';
import type { MenuItem } from '../../runtime/index';
import { FIXED_VIEWS, viewCount, viewRoute, type PageView } from './todo-views';
import { paneRecords, titleOf } from './views-pane';

// On a phone there is no room for the views pane: its entries open from the page title as one menu. Done
// projects stay out, as there the pane keeps them behind a disclosure that a menu has no room for either.

export function viewsMenu(
  state: WorkspaceState,
  today: string,
  page: PageView,
  go: (hash: string) => void,
): MenuItem[] {
  const items: MenuItem[] = FIXED_VIEWS.map((fixed) => {
    const view: PageView = { kind: fixed.kind, key: fixed.kind };
    const { count } = viewCount(state, view, today);
    return {
      id: `v-${fixed.kind}`,
      label: fixed.label,
      icon: fixed.icon,
      ...(count > 0 ? { hint: String(count) } : {}),
      checked: page.key === fixed.kind,
      run: () => go(viewRoute(view)),
    };
  });
  const records = paneRecords(state);
  const projects = [...records.active, ...records.paused];
  if (projects.length > 0) items.push({ id: 'projects', label: 'Projects', group: true });
  for (const rec of projects) {
    items.push({
      id: `p-${rec.id}`,
      label: titleOf(rec),
      color: projectColour(rec),
      ...(rec.status === 'Paused' ? { hint: 'Paused' } : {}),
      checked: page.key === `p:${rec.id}`,
      run: () => go(`#/todos/p/${rec.slug}`),
    });
  }
  if (records.places.length > 0) items.push({ id: 'places', label: 'Places', group: true });
  for (const rec of records.places) {
    items.push({
      id: `at-${rec.id}`,
      label: titleOf(rec),
      ...(isColour(rec.color) ? { color: rec.color } : { icon: 'pin' }),
      checked: page.key === `at:${rec.id}`,
      run: () => go(`#/todos/at/${rec.slug}`),
    });
  }
  return items;
}
