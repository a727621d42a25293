import { addDays, isValidDay } from '../../records/index';
import { clockText, minuteOfDay } from './texts';

// The new-event form: its defaults from the sheet's arguments, typed times, and the fields it creates.

const TYPED_TIME = /^(\d{1,2})(?:[:.](\d{2})|h)$/;
const CLOCK = /^([01]\d|2[0-3]):[0-5]\d$/;

/** "9", "9h", "9:30", "09.30" → "09:30"-style text; null for anything else (hours above 23, minutes above 59). */
export function typedTime(text: string): string | null {
  const match = TYPED_TIME.exec(text.trim());
  if (!match) return null;
  const hours = Number(match[1]);
  const minutes = match[2] === undefined ? 0 : Number(match[2]);
  if (hours > 23 || minutes > 59) return null;
  return clockText(hours * 60 + minutes);
}

export interface EventForm {
  readonly title: string;
  readonly day: string;
  readonly allDay: boolean;
  readonly start: string;
  readonly end: string;
  readonly location: string;
}

export function formDefaults(
  args: Readonly<Record<string, string>>,
  today: string,
  now: string,
): EventForm {
  const day = isValidDay(args.date ?? '') ? (args.date as string) : today;
  const nextHour = Math.min(22, Math.floor(minuteOfDay(now.slice(11, 16)) / 60) + 1);
  const start = CLOCK.test(args.time ?? '')
    ? (args.time as string)
    : day === today
      ? clockText(nextHour * 60)
      : '09:00';
  const startHour = Math.floor(minuteOfDay(start) / 60);
  const end = CLOCK.test(args.end ?? '')
    ? (args.end as string)
    : `${String(Math.min(23, startHour + 1)).padStart(2, '0')}:${start.slice(3)}`;
  return { title: args.title ?? '', day, allDay: args.allDay === '1', start, end, location: '' };
}

/** A new start keeps the duration (at least 15 minutes); the end stays within the day. */
export function withStart(form: EventForm, start: string): EventForm {
  const duration = Math.max(15, minuteOfDay(form.end) - minuteOfDay(form.start));
  return { ...form, start, end: clockText(Math.min(1439, minuteOfDay(start) + duration)) };
}

/** The fields of `event.create`: an end that is not after the start falls on the next day. */
export function formFields(form: EventForm): Record<string, unknown> {
  const location = form.location.trim();
  const base = { title: form.title.trim(), ...(location !== '' ? { location } : {}) };
  if (form.allDay) return { ...base, start: form.day, end: addDays(form.day, 1), allDay: true };
  const endDay = form.end > form.start ? form.day : addDays(form.day, 1);
  return {
    ...base,
    start: `${form.day}T${form.start}`,
    end: `${endDay}T${form.end}`,
    allDay: false,
  };
}
