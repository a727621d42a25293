import { keyOf, typeOfId } from '../../records/index';
import { defineOp, invalid, isPlainObject } from '../../records/ops/index';
import { OWN_SOURCE, PERSONAL_CALENDAR } from '../model/event-view';
import { normaliseTime } from '../model/normalise-time';
import {
  buildLinks,
  buildTime,
  contextLink,
  messageTitle,
  peopleArg,
  titleArg,
  trimmedText,
  whenWords,
} from './event-facets';

// A new event of the workspace's own calendar.

export const BAD_EVENT_ID = 'Bad event id';

defineOp({
  name: 'event.create',
  label: 'New event',
  mode: 'offline',
  undoable: true,
  roles: ['web', 'cli', 'agent-intake'],
  ids: ['id'],
  exec(ctx, args) {
    const id = typeof args.id === 'string' ? args.id : '';
    if (typeOfId(id) !== 'item' || keyOf(id) === '' || keyOf(id) === id)
      throw invalid(BAD_EVENT_ID);
    const fields = isPlainObject(args.fields) ? args.fields : {};
    const title = titleArg(fields.title);
    const time = normaliseTime(fields.start, fields.end, fields.allDay === true);
    const people = peopleArg(ctx, fields.attendees);
    const context =
      fields.context === undefined || fields.context === null || fields.context === ''
        ? undefined
        : contextLink(ctx, fields.context);
    const links = buildLinks(undefined, people, context ?? null);
    ctx.create({
      id,
      type: 'item',
      slug: keyOf(id),
      title,
      time: buildTime(undefined, time, {
        calendar: PERSONAL_CALENDAR,
        source: OWN_SOURCE,
        location: trimmedText(fields.location),
        description: trimmedText(fields.description),
      }),
      ...(links ? { links } : {}),
    });
    ctx.log('created', id, `Created ${title}`);
    const name = messageTitle(title);
    return { toast: { text: `Created ${name} · ${whenWords(time, ctx.today)}`, undo: true, name } };
  },
});
