import {
  isPlainObject,
  defineOp,
  forbidden,
  invalid,
  type OpContext,
} from '../../records/ops/index';
import type { StoredRecord } from '../../records/index';
import { OWN_SOURCE, PERSONAL_CALENDAR, timeFacetOf } from '../model/event-view';
import { normaliseTime } from '../model/normalise-time';
import { messageDay, minuteOfDay } from '../model/texts';
import { messageTitle, mustOwn, OUTSIDE_EVENT, whenWords } from './event-facets';

// Giving any item a time (or moving it), and taking an event's time away from an item that stays something else.

export const ONLY_ITEMS = 'Only items have a time';
export const TIME_IS_ALL = 'The time is all this item has. Delete it instead.';

const itemTitle = (item: StoredRecord): string =>
  typeof item.title === 'string' ? item.title : '';

function mustItem(ctx: OpContext, id: unknown): StoredRecord {
  const item = typeof id === 'string' ? ctx.get(id) : undefined;
  if (!item || item.type !== 'item') throw invalid(ONLY_ITEMS);
  return item;
}

defineOp({
  name: 'time.set',
  label: 'Time',
  mode: 'offline',
  undoable: true,
  roles: ['web', 'cli'],
  exec(ctx, args) {
    const item = mustItem(ctx, args.id);
    const current = timeFacetOf(item);
    if (current && current.source !== OWN_SOURCE) throw forbidden(OUTSIDE_EVENT);
    const time = normaliseTime(args.start, args.end, args.allDay === true);
    const task = isPlainObject(item.task) ? item.task : undefined;
    const base = current ?? {
      source: OWN_SOURCE,
      ...(task ? {} : { calendar: PERSONAL_CALENDAR }),
    };
    const patch: Record<string, unknown> = { time: { ...base, ...time } };
    if (task) {
      const { day: _day, ...rest } = task;
      patch.task = time.allDay ? rest : { ...rest, duration: minutesBetween(time.start, time.end) };
    }
    ctx.patch(item.id, patch);
    const when = whenWords(time, ctx.today);
    ctx.log('planned', item.id, `Set the time to ${when}`);
    const name = messageTitle(itemTitle(item));
    const text = current ? `Moved ${name} · ${when}` : `Added a time to ${name} · ${when}`;
    return { toast: { text, undo: true, name } };
  },
});

function minutesBetween(start: string, end: string): number {
  const days = Math.round(
    (Date.parse(`${end.slice(0, 10)}T00:00:00Z`) - Date.parse(`${start.slice(0, 10)}T00:00:00Z`)) /
      86_400_000,
  );
  return days * 1440 + minuteOfDay(end) - minuteOfDay(start);
}

/** A reminder that stays when the time goes: one fixed in time, one already handled, or one before a deadline. */
function keepsWithoutTime(entry: unknown): boolean {
  if (!isPlainObject(entry)) return true;
  return entry.at !== undefined || entry.handled !== undefined || entry.from === 'deadline';
}

defineOp({
  name: 'time.clear',
  label: 'Remove time',
  mode: 'offline',
  undoable: true,
  roles: ['web', 'cli'],
  exec(ctx, args) {
    const item = mustItem(ctx, args.id);
    const current = timeFacetOf(item);
    if (!current) return undefined;
    mustOwn(item);
    const reminders = Array.isArray(item.reminders) ? (item.reminders as unknown[]) : [];
    const kept = reminders.filter(keepsWithoutTime);
    const removed = kept.length < reminders.length;
    const task = isPlainObject(item.task) ? item.task : undefined;
    const hasBody = isPlainObject(item.body);
    if (!task && !hasBody && kept.length === 0) throw invalid(TIME_IS_ALL);
    const day = current.start.slice(0, 10);
    ctx.patch(item.id, {
      time: undefined,
      ...(task ? { task: { ...task, day } } : {}),
      ...(removed ? { reminders: kept.length > 0 ? kept : undefined } : {}),
    });
    ctx.log('unplanned', item.id, 'Removed the time');
    const what = task
      ? `${removed ? '' : 'still a '}todo on ${messageDay(day, ctx.today)}`
      : hasBody
        ? 'still in Notes'
        : 'still has its reminders';
    const text = `Removed the time${removed ? ' and its reminder' : ''} · ${what}`;
    return { toast: { text, undo: true } };
  },
});
