import {
  addDays,
  itemsWithFacet,
  type DayRange,
  type TimelineEntry,
  type WorkspaceState,
} from '../../records/index';
import { eventDays, isEvent, PERSONAL_CALENDAR, timeFacetOf } from './event-view';

// What events put on the plan: one entry per day an event covers within the range. A timed entry that carries on
// from an earlier day starts at 00:00 there, and one that carries on to a later day ends at 24:00.

const DAY_END = '24:00';

/** The range's days, worked out once per call rather than once per event. */
function daysOf(range: DayRange): string[] {
  const days: string[] = [];
  for (let day = range.from; day <= range.to; day = addDays(day, 1)) days.push(day);
  return days;
}

export function calendarTimeline(state: WorkspaceState, range: DayRange): TimelineEntry[] {
  const entries: TimelineEntry[] = [];
  const rangeDays = daysOf(range);
  for (const item of itemsWithFacet(state, 'time')) {
    if (!isEvent(item)) continue;
    const time = timeFacetOf(item);
    if (!time) continue;
    const days = eventDays(time.start, time.end, time.allDay);
    if (!days || days.last < range.from || days.first > range.to) continue;
    const title = typeof item.title === 'string' ? item.title : '';
    const color = time.calendar === PERSONAL_CALENDAR ? 'teal' : 'gray';
    for (const day of rangeDays) {
      if (day < days.first || day > days.last) continue;
      const base = {
        kind: 'event' as const,
        id: item.id,
        date: day,
        title,
        color,
        icon: 'calendar',
      };
      if (time.allDay) {
        entries.push({ ...base, allDay: true });
        continue;
      }
      const start = day === time.start.slice(0, 10) ? time.start.slice(11, 16) : '00:00';
      const end = day === time.end.slice(0, 10) ? time.end.slice(11, 16) : DAY_END;
      entries.push({ ...base, allDay: false, start, end });
    }
  }
  return entries;
}
