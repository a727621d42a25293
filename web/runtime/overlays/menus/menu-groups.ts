import { isHeading, type ShownItem } from './menu-items';

// The shown entries as the menu lays them out: runs of entries, each under the heading before it, split by
// separators.

export type MenuBlock =
  | {
      readonly kind: 'group';
      readonly heading: ShownItem | null;
      readonly entries: readonly ShownItem[];
    }
  | { readonly kind: 'separator'; readonly entry: ShownItem };

export function menuBlocks(shown: readonly ShownItem[]): MenuBlock[] {
  const blocks: MenuBlock[] = [];
  let heading: ShownItem | null = null;
  let entries: ShownItem[] = [];
  const flush = (): void => {
    if (heading || entries.length > 0) blocks.push({ kind: 'group', heading, entries });
    heading = null;
    entries = [];
  };
  for (const entry of shown) {
    if (entry.item.separator) {
      flush();
      // A separator at the very start or right after another says nothing.
      if (blocks.length > 0 && blocks.at(-1)?.kind !== 'separator')
        blocks.push({ kind: 'separator', entry });
    } else if (isHeading(entry.item)) {
      flush();
      heading = entry;
    } else {
      entries.push(entry);
    }
  }
  flush();
  if (blocks.at(-1)?.kind === 'separator') blocks.pop();
  return blocks;
}
