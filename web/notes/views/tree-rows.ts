import type { WorkspaceState } from '../../records/index';
import { pageCount, subfolders } from '../folders/queries';
import { folderRoute } from '../folders/routes';
import { folderName, MAX_FOLDER_DEPTH, type Tree } from '../folders/trees';

// The knowledge tree as rows: every folder of a tree with its depth, below the folders that are open.

export interface TreeRow {
  readonly id: string;
  readonly title: string;
  readonly href: string;
  readonly depth: number;
  readonly count: number;
  readonly hasChildren: boolean;
  readonly open: boolean;
}

export function treeRows(state: WorkspaceState, tree: Tree, open: ReadonlySet<string>): TreeRow[] {
  const rows: TreeRow[] = [];
  const seen = new Set<string>();
  const walk = (parent: string | null, depth: number): void => {
    if (depth >= MAX_FOLDER_DEPTH) return;
    for (const folder of subfolders(state, parent, tree)) {
      if (seen.has(folder.id)) continue;
      seen.add(folder.id);
      const children = subfolders(state, folder.id, tree).length > 0;
      const expanded = children && open.has(folder.id);
      rows.push({
        id: folder.id,
        title: folderName(folder),
        href: folderRoute(tree, folder.id),
        depth,
        count: pageCount(state, folder.id),
        hasChildren: children,
        open: expanded,
      });
      if (expanded) walk(folder.id, depth + 1);
    }
  };
  walk(null, 0);
  return rows;
}
