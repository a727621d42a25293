import { childrenOf, deletableReason, recordsOfType, type FolderRecord } from '../../records/index';
import {
  OWNER_ROLES,
  defineOp,
  forbidden,
  invalid,
  stringArg,
  type OpContext,
} from '../../records/ops/index';
import { uniqueDir } from '../folders/checks';
import { pageTitle } from '../folders/queries';
import { isFolder, pageFolderOf, pageTypeOf } from '../folders/trees';
import { fileInto } from './filing';

// Deleting any record but a folder. A place's or project's own notes folder either goes with it (its notes moving
// up a level) or stays as a normal folder.

const AFTER_DELETE: Readonly<Record<string, string>> = {
  person: '#/people',
  org: '#/people',
  note: '#/notes',
  topic: '#/wiki',
  project: '#/wiki',
  invoice: '#/invoices',
  place: '#/money',
};

function releaseBoundFolder(ctx: OpContext, folder: FolderRecord, moveNotes: boolean): void {
  const parent = folder.parent ?? null;
  // A top-level folder has nowhere to hand its notes to, so it stays as a normal folder rather than strand them.
  if (!moveNotes || parent === null) {
    ctx.patch(folder.id, { bind: undefined });
    return;
  }
  for (const inside of childrenOf(ctx.state, folder.id)) {
    if (isFolder(inside)) {
      ctx.patch(inside.id, {
        parent,
        dir: uniqueDir(ctx.state, inside.tree, parent, inside.dir, inside.id),
      });
    } else if (pageTypeOf(inside) !== undefined && pageFolderOf(inside) !== parent) {
      fileInto(ctx, inside, parent);
    }
  }
  ctx.remove(folder.id);
}

defineOp({
  name: 'delete',
  label: 'Delete',
  mode: 'online',
  undoable: true,
  bulk: true,
  roles: OWNER_ROLES,
  exec(ctx, args) {
    const record = ctx.must(stringArg(args, 'id') ?? '');
    if (isFolder(record)) throw invalid('Use folder.delete for folders');
    const reason = deletableReason(record, ctx.state);
    if (reason) throw forbidden(reason);
    const moveNotes = args.notes === 'move';
    for (const folder of recordsOfType(ctx.state, 'folder')) {
      if (isFolder(folder) && folder.bind === record.id) releaseBoundFolder(ctx, folder, moveNotes);
    }
    const title = pageTitle(record, ctx.state);
    const kind = pageTypeOf(record) ?? record.type;
    ctx.remove(record.id);
    ctx.log('deleted', record.id, `Deleted ${title}`);
    const nav = Object.hasOwn(AFTER_DELETE, kind) ? AFTER_DELETE[kind] : undefined;
    return {
      toast: { text: `Deleted ${title}`, undo: true, name: title },
      ...(nav ? { nav } : {}),
    };
  },
});
