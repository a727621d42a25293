import { addDays, invalid, isValidDay } from '../../records/index';

// A time as the event operations store it. All-day: the first day and the day after the last. Timed: two
// date-times with seconds written as 00, the end strictly after the start (it may fall on a later day).

export const PICK_A_DAY = 'Pick a day';
export const PICK_TIMES = 'Pick a start and an end time';
export const END_AFTER_START = 'The event must end after it starts';

const CLOCK = /^([01]\d|2[0-3]):[0-5]\d$/;

export interface NormalTime {
  readonly start: string;
  readonly end: string;
  readonly allDay: boolean;
}

const text = (value: unknown): string => (typeof value === 'string' ? value : '');

export function normaliseTime(start: unknown, end: unknown, allDay: boolean): NormalTime {
  const startText = text(start);
  const endText = text(end);
  const startDay = startText.slice(0, 10);
  if (!isValidDay(startDay)) throw invalid(PICK_A_DAY, 'start');
  if (allDay) {
    const given = endText.slice(0, 10);
    const endDay = isValidDay(given) ? given : addDays(startDay, 1);
    if (endDay <= startDay) throw invalid(END_AFTER_START, 'end');
    return { start: startDay, end: endDay, allDay: true };
  }
  const startClock = startText.slice(11, 16);
  const endClock = endText.slice(11, 16);
  const endDay = endText.slice(0, 10);
  if (!CLOCK.test(startClock) || !CLOCK.test(endClock) || !isValidDay(endDay)) {
    throw invalid(PICK_TIMES, 'start');
  }
  const normal = { start: `${startDay}T${startClock}:00`, end: `${endDay}T${endClock}:00` };
  if (normal.end <= normal.start) throw invalid(END_AFTER_START, 'end');
  return { ...normal, allDay: false };
}
