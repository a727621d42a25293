import {
  OWNER_ROLES,
  defineOp,
  invalid,
  OpError,
  stringArg,
  type OpContext,
} from '../../records/ops/index';
import { folderRoute } from '../folders/routes';
import {
  ALREADY_HERE,
  deleteCheck,
  dirForName,
  folderById,
  folderNameCheck,
  moveCheck,
  renameCheck,
  uniqueDir,
} from '../folders/checks';
import { deletePlan } from '../folders/delete-plan';
import { folderName, isTree, pageFolderOf, TREE_NAMES } from '../folders/trees';
import { cleanTitle } from '../pages/title-check';
import { fileInto } from './filing';

// Creating, renaming, moving and deleting folders of the Notes and Wiki trees.

const FOLDER_ID = /^folder:[a-z0-9][a-z0-9-]{0,199}$/;

/** A name refusal: a clash is a duplicate, anything else invalid input. */
function nameError(message: string): OpError {
  return new OpError(message.startsWith('A folder') ? 'duplicate-title' : 'invalid', message, {
    field: 'title',
  });
}

const locked = (message: string): OpError => new OpError('locked', message);

function mustFolder(ctx: OpContext, id: string) {
  const folder = folderById(ctx.state, id);
  if (!folder) throw new OpError('not-found', 'Folder not found.');
  return folder;
}

defineOp({
  name: 'folder.create',
  label: 'New folder',
  mode: 'offline',
  undoable: true,
  roles: OWNER_ROLES,
  ids: ['id'],
  exec(ctx, args) {
    const tree = args.tree;
    if (!isTree(tree)) throw invalid('Pick Notes or Wiki', 'tree');
    const id = stringArg(args, 'id') ?? '';
    if (!FOLDER_ID.test(id)) throw invalid('Bad folder id', 'id');
    const title = cleanTitle(stringArg(args, 'title') ?? '');
    const parentArg = stringArg(args, 'parent');
    const parent = parentArg ? parentArg : null;
    if (parent !== null && folderById(ctx.state, parent)?.tree !== tree) {
      throw invalid(`Folders stay in ${TREE_NAMES[tree]}.`, 'parent');
    }
    const problem = folderNameCheck(ctx.state, parent, title);
    if (problem) throw nameError(problem);
    ctx.create({
      id,
      type: 'folder',
      slug: id.slice('folder:'.length),
      title,
      aliases: [],
      archived: null,
      tree,
      parent,
      dir: dirForName(ctx.state, tree, parent, title),
      locked: false,
    });
    const text = `Created folder ${title}`;
    ctx.log('created', id, text);
    return { toast: { text, undo: true, name: title }, nav: folderRoute(tree, id) };
  },
});

defineOp({
  name: 'folder.rename',
  label: 'Rename',
  mode: 'online',
  undoable: true,
  roles: OWNER_ROLES,
  exec(ctx, args) {
    const id = stringArg(args, 'id') ?? '';
    const refused = renameCheck(ctx.state, id);
    if (refused) throw locked(refused);
    const folder = mustFolder(ctx, id);
    const title = cleanTitle(stringArg(args, 'title') ?? '');
    const old = folderName(folder);
    if (title === folder.title) return;
    const problem = folderNameCheck(ctx.state, folder.parent ?? null, title, folder.id);
    if (problem) throw nameError(problem);
    ctx.patch(folder.id, { title });
    ctx.log('renamed', folder.id, `Renamed folder ${old} to ${title}`);
    return { toast: { text: `Renamed to ${title}`, undo: true, name: title } };
  },
});

/** Moves a folder under a new parent; shared with `page.move`, which refuses every failed check as locked. */
export function moveFolder(
  ctx: OpContext,
  id: string,
  parent: string | null,
  options: {
    readonly alwaysLocked?: boolean;
    readonly activity?: (name: string, target: string) => string;
  } = {},
): { readonly name: string; readonly target: string } {
  const refused = moveCheck(ctx.state, id, parent);
  if (refused) {
    const code = refused === ALREADY_HERE && options.alwaysLocked !== true ? 'invalid' : 'locked';
    throw new OpError(code, refused);
  }
  const folder = mustFolder(ctx, id);
  const target = mustFolder(ctx, parent ?? '');
  ctx.patch(folder.id, {
    parent: target.id,
    dir: uniqueDir(ctx.state, folder.tree, target.id, folder.dir, folder.id),
  });
  const name = folderName(folder);
  const targetName = folderName(target);
  const activity = options.activity ?? ((a, b) => `Moved folder ${a} to ${b}`);
  ctx.log('moved', folder.id, activity(name, targetName));
  return { name, target: targetName };
}

defineOp({
  name: 'folder.move',
  label: 'Move',
  mode: 'online',
  undoable: true,
  roles: OWNER_ROLES,
  exec(ctx, args) {
    const id = stringArg(args, 'id') ?? '';
    const parent = stringArg(args, 'parent') ?? null;
    const moved = moveFolder(ctx, id, parent);
    return {
      toast: { text: `Moved ${moved.name} to ${moved.target}`, undo: true, name: moved.name },
    };
  },
});

defineOp({
  name: 'folder.delete',
  label: 'Delete folder',
  mode: 'online',
  undoable: true,
  roles: OWNER_ROLES,
  exec(ctx, args) {
    const id = stringArg(args, 'id') ?? '';
    const refused = deleteCheck(ctx.state, id);
    if (refused) throw locked(refused);
    const plan = deletePlan(ctx.state, id);
    if (!plan) throw new OpError('not-found', 'Folder not found.');
    const { folder, parent, destination } = plan;
    if (plan.pages.length > 0 && !destination) throw invalid('No folder to move the pages to');
    for (const sub of plan.folders) {
      const newParent = parent ? parent.id : null;
      ctx.patch(sub.id, {
        parent: newParent,
        dir: uniqueDir(ctx.state, sub.tree, newParent, sub.dir, sub.id),
      });
    }
    for (const page of plan.pages) {
      if (destination && pageFolderOf(page) !== destination.id) fileInto(ctx, page, destination.id);
    }
    ctx.remove(folder.id);
    const title = folderName(folder);
    const empty = plan.pages.length === 0 && plan.folders.length === 0;
    ctx.log(
      'deleted',
      folder.id,
      empty ? `Deleted folder ${title}` : plan.sentence.replace('?', '.'),
    );
    return {
      toast: { text: `Deleted folder ${title}`, undo: true, name: title },
      nav: parent ? folderRoute(parent.tree, parent.id) : `#/${folder.tree}`,
    };
  },
});
