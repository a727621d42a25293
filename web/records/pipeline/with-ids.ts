import { newKey } from '../ids/ids';

// Which prefix a fresh id gets depends on the operation that creates the record and on the argument's name.

const ID_PREFIX_BY_OP: Readonly<Record<string, string>> = {
  'folder.create': 'folder',
  'todo.add': 'todo',
  'note.meeting': 'note',
  'event.create': 'event',
  // Items are created under their own prefix; a bare key would be refused as a bad id.
  'item.create': 'item',
};

const PAGE_TYPE_ARG = /^[a-z]+$/;

function prefixFor(
  op: string,
  name: string,
  args: Readonly<Record<string, unknown>>,
): string | null {
  if (name === 'nextId') return 'todo';
  if (name === 'boundFolderId') return 'folder';
  if (name !== 'id') return null;
  if (op === 'page.create')
    return typeof args.type === 'string' && PAGE_TYPE_ARG.test(args.type) ? args.type : null;
  return ID_PREFIX_BY_OP[op] ?? null;
}

/** The arguments with every listed one that is missing filled with a fresh id. */
export function withIds(
  op: string,
  names: readonly string[] | undefined,
  args: Readonly<Record<string, unknown>>,
  key: () => string = newKey,
): Record<string, unknown> {
  const filled: Record<string, unknown> = { ...args };
  for (const name of names ?? []) {
    const value = filled[name];
    if (value !== undefined && value !== null && value !== '') continue;
    const prefix = prefixFor(op, name, args);
    filled[name] = prefix ? `${prefix}:${key()}` : key();
  }
  return filled;
}
