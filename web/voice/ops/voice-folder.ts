import type { WorkspaceState } from '../../records/index';
import {
  defineOp,
  invalid,
  isPlainObject,
  runNested,
  stringArg,
  type OpContext,
} from '../../records/ops/index';
import { PICK_FOLDER, STOP_IN_FOLDER } from './library-messages';

// Moving and deleting a folder from the recordings library: the notes tree's own folder operations, refused while
// a recording is being captured into the folder or any folder below it.

const MAX_DEPTH = 64;

function folderTitle(ctx: OpContext, id: string): string {
  const folder = ctx.get(id);
  if (!folder || folder.type !== 'folder' || folder['tree'] !== 'notes')
    throw invalid(PICK_FOLDER, 'id');
  const title = typeof folder.title === 'string' && folder.title ? folder.title : folder['dir'];
  return typeof title === 'string' ? title : '';
}

/** Whether the folder is the given one or lies below it (as far as the tree's depth goes). */
function isAtOrBelow(state: WorkspaceState, id: string | null, top: string): boolean {
  let current = id;
  for (let level = 0; current !== null && level <= MAX_DEPTH; level++) {
    if (current === top) return true;
    const parent = state.recs.get(current)?.['parent'];
    current = typeof parent === 'string' ? parent : null;
  }
  return false;
}

function refuseLiveInside(ctx: OpContext, top: string): void {
  for (const record of ctx.state.recs.values()) {
    const audio = record['audio'];
    if (!isPlainObject(audio) || audio.status !== 'recording') continue;
    const body = record['body'];
    const folder = isPlainObject(body) && typeof body.folder === 'string' ? body.folder : null;
    if (isAtOrBelow(ctx.state, folder, top)) throw invalid(STOP_IN_FOLDER, 'id');
  }
}

defineOp({
  name: 'voice.folder.move',
  label: 'move recording folder',
  mode: 'offline',
  undoable: true,
  roles: ['web'],
  exec(ctx, args) {
    const id = stringArg(args, 'id') ?? '';
    const title = folderTitle(ctx, id);
    refuseLiveInside(ctx, id);
    runNested(ctx, { op: 'folder.move', args: { id, parent: args.parent } });
    return { toast: { text: `Moved folder ${title}`, undo: true, name: title } };
  },
});

defineOp({
  name: 'voice.folder.delete',
  label: 'delete recording folder',
  mode: 'offline',
  undoable: true,
  roles: ['web'],
  exec(ctx, args) {
    const id = stringArg(args, 'id') ?? '';
    const title = folderTitle(ctx, id);
    refuseLiveInside(ctx, id);
    runNested(ctx, { op: 'folder.delete', args: { id } });
    return { toast: { text: `Deleted folder ${title}`, undo: true, name: title } };
  },
});
