import { COLOURS, type StoredRecord } from '../../records/index';
import type { MenuItem, PageAction } from '../../runtime/index';
import type { PageView } from './todo-views';

// The actions the todos page offers in the page bar: renaming, colouring and setting the status of the view's
// project or place, opening it, the grouping, and showing or hiding the views pane.

export interface TodosPageActions {
  readonly rename: (rec: StoredRecord) => void;
  readonly choose: (label: string, items: readonly MenuItem[]) => void;
  readonly dispatch: (op: string, args: Readonly<Record<string, unknown>>) => void;
  readonly open: (rec: StoredRecord) => void;
  readonly groupBy: () => void;
  readonly togglePane: () => void;
}

const PROJECT_STATUSES = ['Active', 'Paused', 'Done'] as const;

export function todosPageActions(
  page: PageView,
  paneShown: boolean,
  grouped: boolean,
  /** Whether the pane can be shown (a phone has the views menu instead). */
  paneToggle: boolean,
  actions: TodosPageActions,
): PageAction[] {
  const list: PageAction[] = [];
  if (page.kind === 'project' || page.kind === 'place') {
    const rec = page.rec;
    list.push(
      { id: 'rename', label: 'Rename', kbd: 'e', kind: 'menu', run: () => actions.rename(rec) },
      {
        id: 'colour',
        label: 'Colour…',
        kind: 'menu',
        run: () =>
          actions.choose(
            'Colour',
            COLOURS.map((colour) => ({
              id: colour,
              label: colour.charAt(0).toUpperCase() + colour.slice(1),
              color: colour,
              checked: rec.color === colour,
              run: () => actions.dispatch('prop.set', { id: rec.id, key: 'color', value: colour }),
            })),
          ),
      },
    );
    if (page.kind === 'project') {
      list.push({
        id: 'status',
        label: 'Status…',
        kind: 'menu',
        run: () =>
          actions.choose(
            'Status',
            PROJECT_STATUSES.map((status) => ({
              id: status,
              label: status,
              checked: rec.status === status,
              run: () => actions.dispatch('prop.set', { id: rec.id, key: 'status', value: status }),
            })),
          ),
      });
    }
    list.push({
      id: 'open',
      label: page.kind === 'project' ? 'Open project' : 'Open place',
      kind: 'menu',
      run: () => actions.open(rec),
    });
  }
  if (grouped) {
    list.push({ id: 'group', label: 'Group by…', kind: 'menu', run: actions.groupBy });
  }
  if (paneToggle) {
    list.push({
      id: 'pane',
      label: paneShown ? 'Hide views' : 'Show views',
      kind: 'menu',
      run: actions.togglePane,
    });
  }
  return list;
}

export const PANE_DOCK_MIN = 1000;
export const LIST_MIN = 480;

/**
 * Where the views pane goes: beside the list on a wide page with room left for the list (unless collapsed),
 * else over the list while shown.
 */
export function paneMode(
  pageWidth: number,
  paneWidth: number,
  collapsed: boolean,
  shown: boolean,
): 'docked' | 'floating' | 'hidden' {
  if (pageWidth >= PANE_DOCK_MIN && pageWidth - paneWidth >= LIST_MIN && !collapsed)
    return 'docked';
  return shown ? 'floating' : 'hidden';
}
