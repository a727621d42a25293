import type { StoredRecord } from '../model/record';
import { keyOf } from '../ids/ids';
import { displayTitle } from '../selectors/describe';
import { hasFacet, noteTitle } from '../selectors/facets';
import { uniqueSlug } from '../selectors/unique-slug';
import { deepEqual } from '../state/deep-equal';
import { slugify } from '../text/slugify';
import { collapse, isPlainObject, stringArg } from './args';
import { facetOf, isExternalEvent, linksOf } from './item-facts';
import { mergeLinks } from './item-links';
import { forbidden, invalid } from './op-error';
import { defineOp } from './registry';
import { EXTERNAL_EVENT_READ_ONLY } from './rewrite';
import { OWNER_ROLES } from './roles';
import type { OpArgs, OpContext, StepResult } from './types';

// The generic operations on items: any combination of todo, event, note and reminders in one record.

export const ITEM_FACETS = ['task', 'time', 'body', 'links', 'reminders'] as const;
type ItemFacet = (typeof ITEM_FACETS)[number];
const ITEM_FACET_SET: ReadonlySet<string> = new Set(ITEM_FACETS);

export const EXTERNAL_EVENT_CHANGED_THERE = 'Events from Google Calendar are changed there.';
const ITEM_ID = /^(?:item|todo|event|note):\S{1,200}$/;
const EMPTY_NAME = "Name can't be empty";

function isItemFacet(facet: unknown): facet is ItemFacet {
  return typeof facet === 'string' && ITEM_FACET_SET.has(facet);
}

/** The item named by `id`; any other record is refused with its display title. */
export function mustItem(ctx: OpContext, args: OpArgs): StoredRecord {
  const record = ctx.must(stringArg(args, 'id') ?? '');
  if (record.type !== 'item') {
    throw invalid(`${titleOf(ctx, record)} isn't a todo, event or note`);
  }
  return record;
}

function titleArg(args: OpArgs): string {
  const title = collapse(stringArg(args, 'title') ?? '');
  if (title === '') throw invalid(EMPTY_NAME, 'title');
  return title;
}

/** The display title; the working state is only built when the record has no title of its own. */
function titleOf(ctx: OpContext, record: StoredRecord): string {
  return typeof record.title === 'string' && record.title
    ? record.title
    : displayTitle(record, ctx.state, ctx.today);
}

function deleted(ctx: OpContext, record: StoredRecord): StepResult {
  const title = titleOf(ctx, record);
  ctx.remove(record.id);
  ctx.log('deleted', record.id, `Deleted ${title}`);
  return { toast: { text: `Deleted ${title}`, undo: true, name: title } };
}

defineOp({
  name: 'item.create',
  label: 'Create',
  mode: 'offline',
  undoable: true,
  roles: OWNER_ROLES,
  ids: ['id'],
  exec(ctx, args) {
    const id = stringArg(args, 'id') ?? '';
    if (!ITEM_ID.test(id)) throw invalid('Bad id', 'id');
    const title = titleArg(args);
    const given = isPlainObject(args.facets) ? args.facets : {};
    const facets: Record<string, unknown> = {};
    for (const facet of ITEM_FACETS) {
      const value = given[facet];
      if (value === undefined) continue;
      facets[facet] = facet === 'links' ? mergeLinks(ctx, undefined, value) : value;
    }
    const withBody = facets.body !== undefined;
    const slug = withBody ? uniqueSlug(ctx.state, 'item', slugify(title)) : keyOf(id);
    ctx.create({ id, type: 'item', slug, title, ...facets });
    if (withBody) {
      const body = stringArg(args, 'body');
      ctx.setBody(id, body ? body : `# ${title}\n\n`);
    }
    ctx.log('created', id, `Created ${title}`);
    return { toast: { text: `Created ${title}`, undo: true, name: title } };
  },
});

defineOp({
  name: 'item.rename',
  label: 'Rename',
  mode: 'offline',
  undoable: true,
  roles: OWNER_ROLES,
  exec(ctx, args) {
    const item = mustItem(ctx, args);
    if (isExternalEvent(item)) throw forbidden(EXTERNAL_EVENT_READ_ONLY, 'title');
    const title = titleArg(args);
    if (title === item.title) return;
    ctx.patch(item.id, { title });
    ctx.log('renamed', item.id, `Renamed ${String(item.title)} to ${title}`);
  },
});

defineOp({
  name: 'item.delete',
  label: 'Delete',
  mode: 'offline',
  undoable: true,
  roles: OWNER_ROLES,
  exec(ctx, args) {
    const item = mustItem(ctx, args);
    if (isExternalEvent(item)) throw forbidden(EXTERNAL_EVENT_CHANGED_THERE);
    return deleted(ctx, item);
  },
});

function addedText(facet: ItemFacet): string {
  if (facet === 'body') return 'Added a note';
  if (facet === 'task') return 'Added to Todos';
  return `Added ${facet}`;
}

defineOp({
  name: 'item.addFacet',
  label: 'Add',
  mode: 'offline',
  undoable: true,
  roles: OWNER_ROLES,
  exec(ctx, args) {
    const item = mustItem(ctx, args);
    const facet = args.facet;
    if (!isItemFacet(facet)) throw invalid(`${String(facet)} is not a facet`, 'facet');
    if (facet === 'time' && isExternalEvent(item)) throw forbidden(EXTERNAL_EVENT_READ_ONLY);
    if (hasFacet(item, facet)) throw invalid(`It already has a ${facet}`, 'facet');
    const value = facet === 'links' ? mergeLinks(ctx, undefined, args.value) : args.value;
    ctx.patch(item.id, { [facet]: value });
    if (facet === 'body' && ctx.body(item.id) === null) {
      ctx.setBody(item.id, stringArg(args, 'body') ?? '');
    }
    ctx.log('edited', item.id, addedText(facet));
  },
});

defineOp({
  name: 'item.removeFacet',
  label: 'Remove',
  mode: 'offline',
  undoable: true,
  roles: OWNER_ROLES,
  exec(ctx, args) {
    const item = mustItem(ctx, args);
    const facet = args.facet;
    if (!isItemFacet(facet)) throw invalid(`${String(facet)} is not a facet`, 'facet');
    if (!hasFacet(item, facet)) return;
    if (facet === 'time' && isExternalEvent(item)) throw forbidden(EXTERNAL_EVENT_CHANGED_THERE);
    const remains = (['body', 'task', 'time', 'reminders'] as const).some(
      (other) => other !== facet && hasFacet(item, other),
    );
    if (!remains) return deleted(ctx, item);
    ctx.patch(item.id, { [facet]: undefined });
    if (facet === 'body') {
      ctx.setBody(item.id, null);
      ctx.log('edited', item.id, `Removed the note ${noteTitle(item)}`);
    } else {
      ctx.log('edited', item.id, `Removed ${facet}`);
    }
  },
});

/** What a context (a project or a place, or null) does to the links. */
function contextLinks(
  ctx: OpContext,
  item: StoredRecord,
  context: unknown,
): Record<string, unknown> {
  const links = linksOf(item);
  if (context === null) return links.place !== undefined ? { place: null } : { project: null };
  const target = typeof context === 'string' && context !== '' ? ctx.resolve(context) : undefined;
  if (!target) throw invalid('Linked record not found', 'context');
  if (target.type === 'project') return { project: target.id, place: null };
  if (target.type === 'place') {
    return links.place === undefined ? { place: target.id, project: null } : { place: target.id };
  }
  throw invalid('A context is a project or a place', 'context');
}

defineOp({
  name: 'link.set',
  label: 'Link',
  mode: 'offline',
  undoable: true,
  roles: OWNER_ROLES,
  exec(ctx, args) {
    const item = mustItem(ctx, args);
    const current = facetOf(item, 'links');
    let next: Record<string, unknown> | undefined = current;
    if (args.context !== undefined)
      next = mergeLinks(ctx, next, contextLinks(ctx, item, args.context));
    if (args.links !== undefined && args.links !== null) next = mergeLinks(ctx, next, args.links);
    if (deepEqual(current, next)) return;
    ctx.patch(item.id, { links: next });
    ctx.log('linked', item.id, 'Changed links');
  },
});
