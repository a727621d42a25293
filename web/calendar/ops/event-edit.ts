import { addDays } from '../../records/index';
import { defineOp, isPlainObject } from '../../records/ops/index';
import { timeFacetOf } from '../model/event-view';
import { normaliseTime, type NormalTime } from '../model/normalise-time';
import {
  buildLinks,
  buildTime,
  contextLink,
  messageTitle,
  mustOwn,
  mustTimed,
  peopleArg,
  titleArg,
  trimmedText,
} from './event-facets';

// Changing an event of the workspace: its title, time, place, description, context and attendees.

const TIME_KEYS = ['start', 'end', 'allDay'] as const;
const EDIT_KEYS = [...TIME_KEYS, 'title', 'location', 'description', 'context', 'attendees'];

function nextTime(current: NormalTime, fields: Readonly<Record<string, unknown>>): NormalTime {
  const allDay = typeof fields.allDay === 'boolean' ? fields.allDay : current.allDay;
  const day = current.start.slice(0, 10);
  const same = allDay === current.allDay;
  const start =
    fields.start !== undefined
      ? fields.start
      : same
        ? current.start
        : allDay
          ? day
          : `${day}T09:00:00`;
  const end =
    fields.end !== undefined
      ? fields.end
      : same
        ? current.end
        : allDay
          ? addDays(day, 1)
          : `${String(start).slice(0, 10)}T10:00:00`;
  return normaliseTime(start, end, allDay);
}

defineOp({
  name: 'event.edit',
  label: 'Edit event',
  mode: 'offline',
  undoable: true,
  roles: ['web', 'cli', 'agent-intake'],
  exec(ctx, args) {
    const item = mustTimed(ctx, args.id);
    mustOwn(item);
    const fields = isPlainObject(args.fields) ? args.fields : {};
    if (!EDIT_KEYS.some((key) => fields[key] !== undefined)) return undefined;
    const current = timeFacetOf(item);
    if (!current) return undefined;
    const oldTitle = typeof item.title === 'string' ? item.title : '';
    const title = fields.title !== undefined ? titleArg(fields.title) : oldTitle;
    const time = TIME_KEYS.some((key) => fields[key] !== undefined)
      ? nextTime({ start: current.start, end: current.end, allDay: current.allDay }, fields)
      : { start: current.start, end: current.end, allDay: current.allDay };

    const timeFields: Record<string, string | undefined> = {};
    if (fields.location !== undefined) timeFields.location = trimmedText(fields.location);
    if (fields.description !== undefined) timeFields.description = trimmedText(fields.description);
    const people = fields.attendees !== undefined ? peopleArg(ctx, fields.attendees) : undefined;
    const context =
      fields.context === undefined
        ? undefined
        : fields.context === null || fields.context === ''
          ? null
          : contextLink(ctx, fields.context);
    const links = buildLinks(item.links, people, context);
    ctx.patch(item.id, {
      title,
      time: buildTime(current, time, timeFields),
      links,
    });
    const renamed = title !== oldTitle;
    ctx.log('edited', item.id, renamed ? `Renamed to ${title}` : 'Changed the event');
    const name = messageTitle(renamed ? title : oldTitle || 'event');
    return {
      toast: { text: renamed ? `Renamed to ${name}` : `Changed ${name}`, undo: true, name },
    };
  },
});
