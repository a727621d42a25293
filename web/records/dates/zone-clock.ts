// Wall-clock time of the workspace. Every "now" and "today" is read in one fixed zone, whatever zone the machine
// is set to, so that days and times written on one device mean the same on any other.

export const WORKSPACE_ZONE = 'Europe/Ljubljana';

let formatter: Intl.DateTimeFormat | undefined;

function zoneFormatter(): Intl.DateTimeFormat {
  // h23: some engines print midnight as "24" with hour12 off.
  formatter ??= new Intl.DateTimeFormat('en-GB', {
    timeZone: WORKSPACE_ZONE,
    hourCycle: 'h23',
    year: 'numeric',
    month: '2-digit',
    day: '2-digit',
    hour: '2-digit',
    minute: '2-digit',
    second: '2-digit',
  });
  return formatter;
}

const pad = (value: number, width = 2): string => String(value).padStart(width, '0');

/** The wall-clock date-time `YYYY-MM-DDTHH:MM:SS` of an instant in the workspace zone. */
export function zonedDateTime(instant: Date | number): string {
  const at = typeof instant === 'number' ? instant : instant.getTime();
  if (!Number.isFinite(at)) throw new RangeError('Not a point in time');
  const fields = { year: 0, month: 0, day: 0, hour: 0, minute: 0, second: 0 };
  for (const part of zoneFormatter().formatToParts(at)) {
    if (part.type in fields) fields[part.type as keyof typeof fields] = Number(part.value);
  }
  return (
    `${pad(fields.year, 4)}-${pad(fields.month)}-${pad(fields.day)}` +
    `T${pad(fields.hour)}:${pad(fields.minute)}:${pad(fields.second)}`
  );
}

/** The workspace clock: the current instant and its wall-clock readings in the workspace zone. */
export interface Clock {
  /** The current instant. */
  now(): Date;
  /** The current wall-clock date-time, 19 characters without offset. */
  iso(): string;
  /** The current day, `YYYY-MM-DD`. */
  today(): string;
}

/** A clock over any source of instants (milliseconds since the epoch), so tests can freeze time. */
export function createClock(readInstant: () => number): Clock {
  return {
    now: () => new Date(readInstant()),
    iso: () => zonedDateTime(readInstant()),
    today: () => zonedDateTime(readInstant()).slice(0, 10),
  };
}

/** The clock of the running document: the one place that reads the system time. */
export const systemClock: Clock = createClock(() => Date.now());

export const now = (): Date => systemClock.now();
export const iso = (): string => systemClock.iso();
export const today = (): string => systemClock.today();
