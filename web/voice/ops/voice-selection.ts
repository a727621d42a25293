import type { StoredRecord } from '../../records/index';
import {
  defineOp,
  invalid,
  isPlainObject,
  runNested,
  stringArg,
  type OpContext,
  type OpArgs,
} from '../../records/ops/index';
import {
  NOT_IN_TRASH,
  ONLY_RECORDINGS,
  PURGE_ONLY_TRASH,
  RESTORE_FIRST,
  SELECT_RANGE,
  STOP_FIRST,
} from './library-messages';

// What the library does to several recordings at once: move, archive, restore, delete, and the Trash with its way
// back. Each call is one transaction; a recording in Trash only leaves it through `untrash`, `purge` or `delete`.

export const MAX_SELECTION = 1000;
export const SELECTION_ACTIONS = [
  'move',
  'archive',
  'restore',
  'delete',
  'trash',
  'untrash',
  'purge',
] as const;
export type SelectionAction = (typeof SELECTION_ACTIONS)[number];

const ALLOWED_IN_TRASH: ReadonlySet<SelectionAction> = new Set([
  'untrash',
  'purge',
  'delete',
  'trash',
]);

type Bag = Readonly<Record<string, unknown>>;

interface Selected {
  readonly record: StoredRecord;
  readonly audio: Bag;
}

const trashOf = (audio: Bag): Bag | null => (isPlainObject(audio.trash) ? audio.trash : null);

function selectedRecordings(ctx: OpContext, args: OpArgs, action: SelectionAction): Selected[] {
  const ids = args.ids;
  if (
    !Array.isArray(ids) ||
    ids.length < 1 ||
    ids.length > MAX_SELECTION ||
    !ids.every((id) => typeof id === 'string')
  )
    throw invalid(SELECT_RANGE, 'ids');
  const selected: Selected[] = [];
  for (const id of new Set(ids as string[])) {
    const record = ctx.get(id);
    const audio = record?.['audio'];
    if (!record || !isPlainObject(audio)) throw invalid(ONLY_RECORDINGS, 'ids');
    selected.push({ record, audio });
  }
  if (selected.some(({ audio }) => audio.status === 'recording')) throw invalid(STOP_FIRST, 'ids');
  if (!ALLOWED_IN_TRASH.has(action) && selected.some(({ audio }) => trashOf(audio)))
    throw invalid(RESTORE_FIRST, 'ids');
  return selected;
}

const noun = (n: number): string => `${n} ${n === 1 ? 'recording' : 'recordings'}`;

function trash(ctx: OpContext, selected: readonly Selected[]): void {
  for (const { record, audio } of selected) {
    if (trashOf(audio)) continue;
    ctx.patch(record.id, {
      archived: ctx.now,
      audio: { ...audio, trash: { at: ctx.now, archived: record.archived ?? null } },
    });
    ctx.log('trashed', record.id, 'Moved recording to Trash');
  }
}

function untrash(ctx: OpContext, selected: readonly Selected[]): void {
  for (const { record, audio } of selected) {
    const held = trashOf(audio);
    if (!held) throw invalid(NOT_IN_TRASH, 'ids');
    const { trash: _gone, ...rest } = audio;
    const archived = typeof held.archived === 'string' ? held.archived : null;
    ctx.patch(record.id, { archived, audio: rest });
    ctx.log('restored', record.id, 'Restored recording from Trash');
  }
}

function toastText(action: SelectionAction, n: number): string {
  switch (action) {
    case 'trash':
      return `Moved ${noun(n)} to Trash`;
    case 'untrash':
      return `Restored ${noun(n)} from Trash`;
    case 'move':
      return `Moved ${noun(n)}`;
    case 'archive':
      return `Archived ${noun(n)}`;
    case 'restore':
      return `Restored ${noun(n)}`;
    default:
      return `Deleted ${noun(n)}`;
  }
}

function runSelection(ctx: OpContext, args: OpArgs, action: SelectionAction) {
  const selected = selectedRecordings(ctx, args, action);
  const ids = selected.map(({ record }) => record.id);
  switch (action) {
    case 'trash':
      trash(ctx, selected);
      break;
    case 'untrash':
      untrash(ctx, selected);
      break;
    case 'purge':
      if (selected.some(({ audio }) => !trashOf(audio))) throw invalid(PURGE_ONLY_TRASH, 'ids');
      for (const id of ids) runNested(ctx, { op: 'voice.delete', args: { id } });
      break;
    case 'delete':
      for (const id of ids) runNested(ctx, { op: 'voice.delete', args: { id } });
      break;
    case 'move':
      runNested(ctx, { op: 'page.move', args: { ids, folder: stringArg(args, 'folder') ?? '' } });
      break;
    case 'archive':
    case 'restore':
      for (const id of ids) runNested(ctx, { op: `page.${action}`, args: { id } });
      break;
  }
  const undo = action !== 'delete' && action !== 'purge';
  return { toast: { text: toastText(action, ids.length), ...(undo ? { undo: true } : {}) } };
}

for (const action of SELECTION_ACTIONS) {
  defineOp({
    name: `voice.selection.${action}`,
    label: `${action} recordings`,
    mode: 'offline',
    undoable: action !== 'delete' && action !== 'purge',
    roles: ['web'],
    exec: (ctx, args) => runSelection(ctx, args, action),
  });
}
