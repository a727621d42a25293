import { recordById } from '../../records/index';
import { OWNER_ROLES, defineOp, invalid, OpError, stringArg } from '../../records/ops/index';
import { filingCheck, folderById, TARGET_NOT_FOUND } from '../folders/checks';
import { pageTitle } from '../folders/queries';
import { folderName, isFolder, pageFolderOf, pageTypeOf } from '../folders/trees';
import { fileInto } from './filing';
import { moveFolder } from './folder-ops';

// Filing pages, notes and folders into another folder.

defineOp({
  name: 'page.move',
  label: 'Move',
  mode: 'online',
  undoable: true,
  roles: OWNER_ROLES,
  exec(ctx, args) {
    const target = folderById(ctx.state, stringArg(args, 'folder'));
    if (!target) throw new OpError('not-found', TARGET_NOT_FOUND, { field: 'folder' });
    const ids = (Array.isArray(args.ids) ? args.ids : [args.ids]).filter(
      (id): id is string => typeof id === 'string' && id !== '',
    );
    if (ids.length === 0) throw invalid('Nothing to move', 'ids');
    const targetName = folderName(target);
    const moved: string[] = [];
    for (const id of ids) {
      const record = ctx.must(id);
      if (isFolder(record)) {
        const result = moveFolder(ctx, record.id, target.id, {
          alwaysLocked: true,
          activity: (name, to) => `Moved ${name} to ${to}`,
        });
        moved.push(result.name);
        continue;
      }
      const type = pageTypeOf(record);
      if (type === undefined) throw invalid('Only pages and folders move between folders');
      const refused = filingCheck(ctx.state, type, target.id);
      if (refused) throw new OpError('locked', refused);
      if (pageFolderOf(record) === target.id) continue;
      fileInto(ctx, record, target.id);
      const name = pageTitle(record, ctx.state);
      ctx.log('moved', record.id, `Moved ${name} to ${targetName}`);
      moved.push(name);
    }
    if (moved.length === 0) return;
    const name = moved.length === 1 ? (moved[0] ?? '') : `${moved.length} pages`;
    return { toast: { text: `Moved ${name} to ${targetName}`, undo: true, name } };
  },
});

defineOp({
  name: 'body.file',
  label: 'Move',
  mode: 'offline',
  undoable: true,
  roles: OWNER_ROLES,
  exec(ctx, args) {
    const record = recordById(ctx.state, stringArg(args, 'id'));
    if (!record || record.type !== 'item' || pageTypeOf(record) !== 'note') {
      throw invalid('Only notes are filed in folders');
    }
    const folder = folderById(ctx.state, stringArg(args, 'folder'));
    if (!folder || folder.tree !== 'notes') throw invalid('Pick a Notes folder', 'folder');
    if (pageFolderOf(record) === folder.id) return;
    fileInto(ctx, record, folder.id, { stamp: true });
    ctx.log('moved', record.id, `Moved to ${folder.title ? folder.title : 'a folder'}`);
    const text = `Moved to ${folder.title ? folder.title : 'the folder'}`;
    return { toast: { text, undo: true } };
  },
});
