import {
  descriptorOf,
  folderByRole,
  homeFolderOf,
  isPageType,
  isValidDay,
  leastUsedColour,
  routeOf,
  slugify,
  uniqueSlug,
  type StoredRecord,
  type WorkspaceState,
} from '../../records/index';
import {
  OWNER_ROLES,
  defineOp,
  invalid,
  isPlainObject,
  OpError,
  stringArg,
  type OpContext,
} from '../../records/ops/index';
import { dirForName, filingCheck } from '../folders/checks';
import { subfolders } from '../folders/queries';
import { keyBase, keyFieldOf, uniqueKey } from '../pages/handles';
import { convertProperty, propertyRefusal } from '../pages/prop-values';
import { checkPageTitle } from '../pages/title-check';

// Creating a page of any page type: notes become items with a body, every other type a record of its own with
// the type's defaults; places and projects also get their own notes folder.

const BOUND_FOLDER_ROLES: Readonly<Record<string, string>> = {
  place: 'places',
  project: 'projects',
};

function folderFor(ctx: OpContext, type: string, given: string | undefined): string {
  if (given) return given;
  const home = homeFolderOf(ctx.state, type);
  if (home) return home.id;
  if (type === 'topic') {
    const open = subfolders(ctx.state, null, 'wiki').find((folder) => folder.locked !== true);
    if (open) return open.id;
  }
  throw invalid('No folder to put it in', 'folder');
}

function defaultsOf(state: WorkspaceState, type: string, title: string): Record<string, unknown> {
  const keyField = keyFieldOf(type);
  const key = keyField ? { [keyField]: uniqueKey(state, keyField, keyBase(type, title)) } : {};
  switch (type) {
    case 'person':
      return { ...key, tags: [] };
    case 'org':
      return key;
    case 'place':
      return {
        ...key,
        kind: 'Other',
        address: '',
        color: 'gray',
        units: [],
        readings: [],
        monthlyBills: [],
        sharedMeters: false,
        utilitiesToTenant: false,
      };
    case 'project':
      return { ...key, status: 'Active', color: leastUsedColour(state) };
    case 'topic':
      return { sources: [] };
    default:
      return {};
  }
}

/** The properties given with the create, converted as edits would be; keys an edit refuses are skipped. */
function convertedProps(
  ctx: OpContext,
  draft: StoredRecord,
  props: Record<string, unknown>,
): Record<string, unknown> {
  const out: Record<string, unknown> = {};
  for (const [key, value] of Object.entries(props)) {
    if (propertyRefusal(ctx.state, draft, key, ctx.today)) continue;
    const field = descriptorOf(draft.type)?.fields.find((candidate) => candidate.key === key);
    if (!field) continue;
    const converted = convertProperty(ctx.state, field, value, ctx.today);
    if (converted !== undefined) out[key] = converted;
  }
  return out;
}

function eventOf(ctx: OpContext, props: Record<string, unknown>): string | undefined {
  const id = typeof props.event === 'string' ? props.event : undefined;
  const event = id ? ctx.resolve(id) : undefined;
  return event && event.type === 'item' && event.time !== undefined ? event.id : undefined;
}

function createNote(
  ctx: OpContext,
  args: Readonly<Record<string, unknown>>,
  id: string,
  title: string,
  folder: string,
): StoredRecord {
  const date = stringArg(args, 'date');
  const props = isPlainObject(args.props) ? args.props : {};
  const about = eventOf(ctx, props);
  const record = ctx.create({
    id,
    type: 'item',
    slug: uniqueSlug(ctx.state, 'item', slugify(stringArg(args, 'slug') || title)),
    title,
    aliases: [],
    archived: null,
    body: { folder, ...(date && isValidDay(date) ? { date } : {}) },
    ...(about ? { links: { about } } : {}),
  });
  const body = stringArg(args, 'body');
  ctx.setBody(id, body ? body : `# ${title}\n\n`);
  return record;
}

function createPage(
  ctx: OpContext,
  args: Readonly<Record<string, unknown>>,
  type: string,
  id: string,
  title: string,
  folder: string,
): StoredRecord {
  const date = stringArg(args, 'date');
  const draft: StoredRecord = {
    id,
    type,
    slug: uniqueSlug(ctx.state, type, slugify(stringArg(args, 'slug') || title)),
    title,
    aliases: [],
    archived: null,
    folder,
    ...defaultsOf(ctx.state, type, title),
    ...(date && isValidDay(date) ? { date } : {}),
  };
  const props = isPlainObject(args.props) ? convertedProps(ctx, draft, args.props) : {};
  const record = ctx.create({ ...draft, ...props });
  const body = stringArg(args, 'body');
  const text = body ? body : type === 'topic' ? `# ${title}\n\n` : '';
  if (text) ctx.setBody(id, text);
  return record;
}

function createBoundFolder(
  ctx: OpContext,
  args: Readonly<Record<string, unknown>>,
  page: StoredRecord,
): void {
  const role = BOUND_FOLDER_ROLES[page.type];
  const parent = role ? folderByRole(ctx.state, role) : undefined;
  if (!parent) return;
  const id = stringArg(args, 'boundFolderId');
  if (!id) throw invalid('boundFolderId required', 'boundFolderId');
  if (!/^folder:[a-z0-9][a-z0-9-]{0,199}$/.test(id))
    throw invalid('Bad folder id', 'boundFolderId');
  const title = String(page.title);
  ctx.create({
    id,
    type: 'folder',
    slug: id.slice('folder:'.length),
    title,
    aliases: [],
    archived: null,
    tree: 'notes',
    parent: parent.id,
    dir: dirForName(ctx.state, 'notes', parent.id, title),
    locked: false,
    bind: page.id,
  });
}

defineOp({
  name: 'page.create',
  label: 'Create',
  mode: 'offline',
  undoable: true,
  roles: OWNER_ROLES,
  ids: ['id', 'boundFolderId'],
  exec(ctx, args) {
    const type = stringArg(args, 'type') ?? '';
    if (!isPageType(type)) throw invalid(`${type} is not a page type`, 'type');
    const id = stringArg(args, 'id') ?? '';
    if (!id.startsWith(`${type}:`) || id.length === type.length + 1) throw invalid('Bad id', 'id');
    const folder = folderFor(ctx, type, stringArg(args, 'folder'));
    const filing = filingCheck(ctx.state, type, folder);
    if (filing) throw new OpError('invalid', filing, { field: 'folder' });
    const title = checkPageTitle(ctx.state, stringArg(args, 'title') ?? '', folder);
    const record =
      type === 'note'
        ? createNote(ctx, args, id, title, folder)
        : createPage(ctx, args, type, id, title, folder);
    if (type === 'place' || type === 'project') createBoundFolder(ctx, args, record);
    ctx.log('created', id, `Created ${title}`);
    const text = type === 'project' ? `Created project ${title}` : `Created ${title}`;
    return { toast: { text, undo: true, name: title }, nav: routeOf(ctx.get(id), ctx.state) };
  },
});
