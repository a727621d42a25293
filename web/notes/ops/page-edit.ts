import {
  deepEqual,
  fieldDescriptor,
  hasFacet,
  normalise,
  recordsOfType,
  renameMentions,
  routeOf,
  scanLinks,
  slugify,
  typeOfId,
  type StoredRecord,
} from '../../records/index';
import {
  OWNER_ROLES,
  defineOp,
  forbidden,
  invalid,
  OpError,
  stringArg,
  type OpContext,
} from '../../records/ops/index';
import { pageTitle } from '../folders/queries';
import { isFolder, pageFolderOf, pageTypeOf } from '../folders/trees';
import { KEY_PATTERN, keyFieldOf, keyOwner, signOf } from '../pages/handles';
import { convertProperty, propertyRefusal } from '../pages/prop-values';
import { DAILY_NAMED_BY_DATE } from '../pages/messages';
import { checkPageTitle } from '../pages/title-check';

// Renaming, re-keying, archiving and editing pages and notes.

export const MAX_BODY = 1048576;
/** Pages whose text the wiki agent writes; their mentions are regenerated rather than rewritten. */
const GENERATED_TEXT_TYPES: ReadonlySet<string> = new Set([
  'topic',
  'person',
  'org',
  'place',
  'project',
]);

function mustPage(ctx: OpContext, id: string, message: string): StoredRecord {
  const record = ctx.must(id);
  if (pageTypeOf(record) === undefined) throw invalid(message);
  return record;
}

function bodyFacet(record: StoredRecord): Record<string, unknown> | undefined {
  return typeof record.body === 'object' && record.body !== null
    ? (record.body as Record<string, unknown>)
    : undefined;
}

export function isDailyNote(record: StoredRecord): boolean {
  return record.type === 'item' && typeof bodyFacet(record)?.date === 'string';
}

/** The body with its first non-blank line renamed when it is a level-1 heading of the old title. */
export function renameHeading(body: string, oldTitle: string, newTitle: string): string {
  const lines = body.split('\n');
  const index = lines.findIndex((line) => line.trim() !== '');
  const line = index >= 0 ? lines[index] : undefined;
  if (line === undefined) return body;
  const match = /^(\s*)# (.*)$/.exec(line);
  if (!match || normalise(match[2] ?? '') !== normalise(oldTitle)) return body;
  lines[index] = `${match[1] ?? ''}# ${newTitle}`;
  return lines.join('\n');
}

function nextAliases(
  record: StoredRecord,
  oldTitle: string,
  title: string,
  addAlias: boolean,
): string[] {
  const aliases = Array.isArray(record.aliases) ? [...record.aliases] : [];
  const known = aliases.some((alias) => alias === oldTitle);
  if (addAlias && !known && normalise(oldTitle) !== normalise(title)) aliases.push(oldTitle);
  return aliases.filter((alias) => normalise(alias) !== normalise(title));
}

defineOp({
  name: 'page.rename',
  label: 'Rename',
  mode: 'online',
  undoable: true,
  roles: OWNER_ROLES,
  exec(ctx, args) {
    const record = mustPage(ctx, stringArg(args, 'id') ?? '', 'Only pages can be renamed');
    if (isDailyNote(record)) throw new OpError('locked', DAILY_NAMED_BY_DATE, { field: 'title' });
    const title = checkPageTitle(
      ctx.state,
      stringArg(args, 'title') ?? '',
      pageFolderOf(record),
      record.id,
    );
    const oldTitle = pageTitle(record, ctx.state);
    if (title === oldTitle) return;
    const aliases = nextAliases(record, oldTitle, title, args.addAlias !== false);
    const body = bodyFacet(record);
    if (record.type === 'item' && typeof body?.title === 'string' && body.title) {
      ctx.patch(record.id, { aliases, body: { ...body, title } });
    } else {
      ctx.patch(record.id, { aliases, title });
    }
    const type = pageTypeOf(record);
    const text = ctx.body(record.id);
    if ((type === 'note' || type === 'topic') && text !== null) {
      ctx.setBody(record.id, renameHeading(text, oldTitle, title));
    }
    for (const folder of recordsOfType(ctx.state, 'folder')) {
      if (isFolder(folder) && folder.bind === record.id) ctx.patch(folder.id, { title });
    }
    ctx.log('renamed', record.id, `Renamed ${oldTitle} to ${title}`);
    return {
      toast: { text: `Renamed to ${title}`, undo: true, name: title },
      nav: routeOf(ctx.get(record.id), ctx.state),
    };
  },
});

function mentionCount(text: string, kind: 'mention' | 'tag', key: string): number {
  const old = key.toLowerCase();
  return scanLinks(text).filter(
    (token) => token.kind === kind && token.target.toLowerCase() === old,
  ).length;
}

/**
 * A quick test that a text may mention the key at all: the sign and the key, ignoring case. Only texts it passes
 * are scanned, since scanning every body of a large vault costs far more than rewriting the few that match.
 */
function mayMention(sign: string, key: string): (text: string) => boolean {
  // Unicode case folding, as lower-casing matches a Kelvin sign to a k.
  const pattern = new RegExp(`${sign}${key}`.replace(/[.*+?^${}()|[\]\\]/g, '\\$&'), 'iu');
  return (text) => pattern.test(text);
}

defineOp({
  name: 'key.change',
  label: 'Change handle',
  mode: 'online',
  undoable: true,
  roles: OWNER_ROLES,
  exec(ctx, args) {
    const record = ctx.must(stringArg(args, 'id') ?? '');
    const field = keyFieldOf(record.type);
    if (!field)
      throw invalid('Only people, organizations, projects and places have a handle or tag');
    const typed = (stringArg(args, 'key') ?? '').trim().replace(/^[@#]/, '');
    const key = /[a-z0-9]/i.test(typed) ? slugify(typed) : '';
    if (!KEY_PATTERN.test(key)) throw invalid('Use letters, digits and dashes', 'key');
    const old = typeof record[field] === 'string' ? String(record[field]) : '';
    if (key === old) return;
    const sign = signOf(field);
    if (keyOwner(ctx.state, field, key, record.id)) {
      throw new OpError('duplicate-title', `${sign}${key} is taken`, { field: 'key' });
    }
    // The texts as they were: the record's own patch changes no body and no todo title, and reading the state
    // once here spares building it anew after every rewritten body.
    const before = ctx.state;
    ctx.patch(record.id, { [field]: key });
    const kind = field === 'handle' ? 'mention' : 'tag';
    let count = 0;
    const regenerate: string[] = [];
    if (old) {
      const candidate = mayMention(sign, old);
      for (const [id, text] of before.bodies) {
        if (!candidate(text)) continue;
        const found = mentionCount(text, kind, old);
        if (found === 0) continue;
        if (GENERATED_TEXT_TYPES.has(typeOfId(id))) {
          regenerate.push(id);
          continue;
        }
        ctx.setBody(id, renameMentions(text, kind, old, key));
        count += found;
      }
      for (const item of recordsOfType(before, 'item')) {
        if (!hasFacet(item, 'task') || typeof item.title !== 'string') continue;
        if (!candidate(item.title)) continue;
        const found = mentionCount(item.title, kind, old);
        if (found === 0) continue;
        ctx.patch(item.id, { title: renameMentions(item.title, kind, old, key) });
        count += found;
      }
    }
    const text = `Changed ${sign}${old} to ${sign}${key}`;
    ctx.log('edited', record.id, text);
    const where = count === 0 ? '' : ` in ${count} ${count === 1 ? 'place' : 'places'}`;
    return {
      toast: { text: `${text}${where}`, undo: true },
      ...(regenerate.length > 0 ? { regenerate } : {}),
    };
  },
});

defineOp({
  name: 'page.archive',
  label: 'Archive',
  mode: 'offline',
  undoable: true,
  roles: OWNER_ROLES,
  exec(ctx, args) {
    const record = mustPage(ctx, stringArg(args, 'id') ?? '', 'Only pages can be archived');
    if (record.isYou === true) throw forbidden("This is you. It can't be archived.");
    if (record.archived) return;
    ctx.patch(record.id, { archived: ctx.now });
    const title = pageTitle(record, ctx.state);
    ctx.log('archived', record.id, `Archived ${title}`);
    return { toast: { text: `Archived ${title}`, undo: true, name: title } };
  },
});

defineOp({
  name: 'page.restore',
  label: 'Restore',
  mode: 'offline',
  undoable: true,
  roles: OWNER_ROLES,
  exec(ctx, args) {
    const record = mustPage(ctx, stringArg(args, 'id') ?? '', 'Only pages can be archived');
    if (!record.archived) return;
    ctx.patch(record.id, { archived: null });
    const title = pageTitle(record, ctx.state);
    ctx.log('restored', record.id, `Restored ${title}`);
    return { toast: { text: `Restored ${title}`, undo: true, name: title } };
  },
});

defineOp({
  name: 'body.set',
  label: 'Edit',
  mode: 'offline',
  undoable: true,
  roles: OWNER_ROLES,
  exec(ctx, args) {
    const record = mustPage(ctx, stringArg(args, 'id') ?? '', 'Only pages have a body');
    const body = stringArg(args, 'body') ?? '';
    if (body.length > MAX_BODY) throw invalid('A page is limited to 1 MB', 'body');
    if ((ctx.body(record.id) ?? '') === body) return;
    ctx.setBody(record.id, body === '' ? null : body);
    ctx.log('edited', record.id, `Edited ${pageTitle(record, ctx.state)}`);
  },
});

defineOp({
  name: 'prop.set',
  label: 'Edit',
  mode: 'offline',
  undoable: true,
  roles: OWNER_ROLES,
  exec(ctx, args) {
    const record = ctx.must(stringArg(args, 'id') ?? '');
    const key = stringArg(args, 'key') ?? '';
    const refused = propertyRefusal(ctx.state, record, key, ctx.today);
    if (refused) throw refused;
    const field = fieldDescriptor(record.type, key);
    if (!field) throw invalid(`Unknown property ${key}`, key);
    const value = convertProperty(ctx.state, field, args.value, ctx.today);
    if (deepEqual(record[key], value)) return;
    ctx.patch(record.id, { [key]: value });
    ctx.log('edited', record.id, `Changed ${field.label.toLowerCase()}`);
  },
});
