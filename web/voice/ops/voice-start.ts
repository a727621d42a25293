import {
  type FolderRecord,
  folderByRole,
  KEY_ALPHABET,
  KEY_LENGTH,
  recordsOfType,
  slugify,
  uniqueSlug,
  type WorkspaceState,
} from '../../records/index';
import {
  defineOp,
  invalid,
  isPlainObject,
  opDef,
  type OpContext,
  runNested,
  stringArg,
} from '../../records/ops/index';
import { BAD_ID, BAD_KIND, BAD_LANG, BAD_TIME, NEEDS_CONSENT, NO_FOLDER } from './messages';

// Starting a recording creates its record: an item with a note body in a folder of the Notes tree and an empty
// audio timeline in the status `recording`.

/** The consent text a meeting is recorded with. */
export const CONSENT = 'Everyone agreed to recording';
export const VOICE_MEMOS_FOLDER = 'folder:voice-memos';
const VOICE_MEMOS_TITLE = 'Voice memos';

const KEY_CHAR = `[${KEY_ALPHABET}]`;
const RECORDING_ID = new RegExp(`^(?:item|note):${KEY_CHAR}{${String(KEY_LENGTH)}}$`);
const START_TIME = /^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2})(?::\d{2})?$/;
const KINDS = ['memo', 'meeting'] as const;
const LANGS = ['sl', 'en', 'auto'] as const;

type Kind = (typeof KINDS)[number];

const isOneOf = <T extends string>(list: readonly T[], value: unknown): value is T =>
  typeof value === 'string' && (list as readonly string[]).includes(value);

/** "Voice memo · 5. 3. 14:07" from the start time (day and month without leading zeros). */
export function recordingTitle(kind: Kind, at: string): string {
  const [, , month, day, hours, minutes] = START_TIME.exec(at) ?? [];
  const word = kind === 'meeting' ? 'Meeting' : 'Voice memo';
  return `${word} · ${String(Number(day))}. ${String(Number(month))}. ${String(hours)}:${String(minutes)}`;
}

function topLevelVoiceMemos(state: WorkspaceState): FolderRecord | undefined {
  return recordsOfType(state, 'folder').find(
    (folder): folder is FolderRecord =>
      folder.tree === 'notes' && folder.parent === null && folder.title === VOICE_MEMOS_TITLE,
  );
}

function memoFolder(ctx: OpContext): string {
  if (ctx.get(VOICE_MEMOS_FOLDER)?.type === 'folder') return VOICE_MEMOS_FOLDER;
  const found = topLevelVoiceMemos(ctx.state);
  if (found) return found.id;
  const folder = { id: VOICE_MEMOS_FOLDER, tree: 'notes', parent: null, title: VOICE_MEMOS_TITLE };
  if (opDef('folder.create')) {
    runNested(ctx, { op: 'folder.create', args: folder });
  } else {
    // Where the folder operations are not part of the build, the folder is made with the same shape.
    ctx.create({
      ...folder,
      type: 'folder',
      slug: uniqueSlug(ctx.state, 'folder', 'voice-memos'),
      dir: 'voice-memos',
      locked: false,
    });
  }
  return VOICE_MEMOS_FOLDER;
}

function folderFor(ctx: OpContext, kind: Kind): string {
  if (kind === 'memo') return memoFolder(ctx);
  const folder = folderByRole(ctx.state, 'meetings') ?? folderByRole(ctx.state, 'inbox');
  if (!folder) throw invalid(NO_FOLDER);
  return folder.id;
}

function consentOf(value: unknown, at: string): { at: string; text: string } {
  if (!isPlainObject(value) || value.text !== CONSENT) throw invalid(NEEDS_CONSENT, 'consent');
  return {
    at: typeof value.at === 'string' && START_TIME.test(value.at) ? value.at : at,
    text: CONSENT,
  };
}

defineOp({
  name: 'voice.start',
  label: 'Record',
  mode: 'offline',
  undoable: false,
  roles: ['web'],
  exec(ctx, args) {
    const id = stringArg(args, 'id') ?? '';
    if (!RECORDING_ID.test(id)) throw invalid(BAD_ID, 'id');
    const at = stringArg(args, 'at') ?? '';
    if (!START_TIME.test(at)) throw invalid(BAD_TIME, 'at');
    const kind = args.kind;
    if (!isOneOf(KINDS, kind)) throw invalid(BAD_KIND, 'kind');
    const lang = args.lang;
    if (!isOneOf(LANGS, lang)) throw invalid(BAD_LANG, 'lang');
    const consent = kind === 'meeting' ? consentOf(args.consent, at) : undefined;
    const aboutId = stringArg(args, 'about');
    const about = aboutId ? (ctx.resolve(aboutId) ?? ctx.must(aboutId)) : undefined;

    const title =
      kind === 'meeting' && about
        ? typeof about.title === 'string' && about.title.trim() !== ''
          ? about.title
          : 'Meeting'
        : recordingTitle(kind, at);
    const folder = folderFor(ctx, kind);
    ctx.create({
      id,
      type: 'item',
      slug: uniqueSlug(ctx.state, 'item', slugify(title)),
      title,
      body: { folder },
      audio: {
        kind,
        ...(consent ? { consent } : {}),
        started: at,
        ms: 0,
        segments: [],
        marks: [],
        status: 'recording',
        lang,
      },
    });
    ctx.setBody(id, `# ${title}\n\n`);
    if (about) runNested(ctx, { op: 'link.set', args: { id, links: { about: about.id } } });
    ctx.log('created', id, `Recorded ${title}`);
  },
});
