import {
  folderByRole,
  isValidDay,
  longDate,
  partsOf,
  recordsOfType,
  shortDate,
  slugify,
  uniqueSlug,
  type StoredRecord,
} from '../../records/index';
import {
  OWNER_ROLES,
  defineOp,
  invalid,
  notFound,
  stringArg,
  type OpContext,
} from '../../records/ops/index';
import { noteRoute } from '../folders/routes';
import { titleTaken } from '../pages/title-check';

// The note of a day and the note about a calendar event: at most one of each, found again rather than made twice.

/** The title, or the title with the year when another page already has it. */
function freeTitle(ctx: OpContext, title: string, day: string): string {
  return titleTaken(ctx.state, title) ? `${title} ${partsOf(day).year}` : title;
}

defineOp({
  name: 'note.daily',
  label: "Today's note",
  mode: 'offline',
  undoable: true,
  roles: OWNER_ROLES,
  exec(ctx, args) {
    const date = stringArg(args, 'date') ?? '';
    if (!/^\d{4}-\d{2}-\d{2}$/.test(date) || !isValidDay(date)) throw invalid('Bad date', 'date');
    const id = `note:${date}`;
    const nav = noteRoute(date);
    if (ctx.resolve(id)) return { nav };
    const daily = folderByRole(ctx.state, 'daily');
    if (!daily) throw invalid('The Daily folder is missing');
    const title = freeTitle(ctx, shortDate(date), date);
    ctx.create({
      id,
      type: 'item',
      slug: date,
      title,
      aliases: [],
      archived: null,
      body: { folder: daily.id, date },
    });
    ctx.setBody(id, `# ${longDate(date)}\n\n`);
    ctx.log('created', id, `Created ${title}`);
    return { nav };
  },
});

function timeOf(record: StoredRecord): { start?: unknown; description?: unknown } | undefined {
  return typeof record.time === 'object' && record.time !== null
    ? (record.time as { start?: unknown; description?: unknown })
    : undefined;
}

function noteAbout(ctx: OpContext, eventId: string): StoredRecord | undefined {
  return recordsOfType(ctx.state, 'item').find((item) => {
    const links = item.links as { about?: unknown } | undefined;
    return item.body !== undefined && links?.about === eventId;
  });
}

function slugOfNote(record: StoredRecord): string {
  const body = record.body as { slug?: unknown } | undefined;
  return typeof body?.slug === 'string' && body.slug ? body.slug : record.slug;
}

defineOp({
  name: 'note.meeting',
  label: 'Meeting note',
  mode: 'offline',
  undoable: true,
  roles: OWNER_ROLES,
  ids: ['id'],
  exec(ctx, args) {
    const event = ctx.resolve(stringArg(args, 'eventId') ?? '');
    const time = event?.type === 'item' ? timeOf(event) : undefined;
    if (!event || !time) throw notFound('Event not found', 'eventId');
    if (event.body !== undefined) return { nav: noteRoute(slugOfNote(event)) };
    const existing = noteAbout(ctx, event.id);
    if (existing) return { nav: noteRoute(slugOfNote(existing)) };
    const folder = folderByRole(ctx.state, 'meetings') ?? folderByRole(ctx.state, 'inbox');
    if (!folder) throw invalid('No folder for meeting notes');
    const start = typeof time.start === 'string' ? time.start.slice(0, 10) : '';
    if (!isValidDay(start)) throw notFound('Event not found', 'eventId');
    const { day, month } = partsOf(start);
    const title = freeTitle(ctx, `${String(event.title ?? '')} · ${day}. ${month}.`, start);
    const slug = uniqueSlug(ctx.state, 'item', slugify(title));
    const id = stringArg(args, 'id') ?? '';
    const description = typeof time.description === 'string' ? time.description.trim() : '';
    if (description !== '') {
      if (!/^(?:item|note):\S{1,200}$/.test(id)) throw invalid('Bad id', 'id');
      ctx.create({
        id,
        type: 'item',
        slug,
        title,
        aliases: [],
        archived: null,
        body: { folder: folder.id },
        links: { about: event.id },
      });
      ctx.setBody(id, `# ${title}\n\n`);
    } else {
      const ids = Array.isArray(event.ids) ? event.ids : [];
      const aliases = Array.isArray(event.aliases) ? event.aliases : [];
      ctx.patch(event.id, {
        body: { folder: folder.id, title, slug },
        ...(id ? { ids: [...ids, id] } : {}),
        aliases: aliases.includes(title) ? aliases : [...aliases, title],
      });
      ctx.setBody(event.id, `# ${title}\n\n`);
    }
    const logged = description !== '' ? id : event.id;
    ctx.log('created', logged, `Created ${title}`);
    return { toast: { text: `Created ${title}`, undo: true, name: title }, nav: noteRoute(slug) };
  },
});
