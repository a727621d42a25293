import { weekdayDate, type WorkspaceState } from '../../records/index';
import { parseQuick } from '../quick-add/index';
import { DAY_START } from '../reminders/moments';
import {
  DEFAULT_DURATION,
  durationLabel,
  repeatLabel,
  type WhenMode,
  type WhenValue,
} from './when-value';

// The text field of the When picker reads what the user types with the quick-add parser against today. Anything
// left over as title words means the text was not a date at all, so nothing of it is applied.

export const NOT_A_DATE = 'Not a date';

export type WhenReading =
  | { readonly ok: true; readonly value: WhenValue; readonly preview: string }
  | { readonly ok: false; readonly error: string };

export interface WhenTextOptions {
  readonly today: string;
  readonly state?: WorkspaceState;
}

const notADate: WhenReading = { ok: false, error: NOT_A_DATE };

/** What the typed text makes of the value, or null for an empty field. */
export function readWhenText(
  text: string,
  value: WhenValue,
  mode: WhenMode,
  options: WhenTextOptions,
): WhenReading | null {
  if (text.trim() === '') return null;
  const { today } = options;
  const parsed = parseQuick(text, options);
  if (parsed.kind !== 'todo' || parsed.title !== '') return notADate;
  const written = (kind: string): boolean => parsed.chips.some((chip) => chip.kind === kind);
  // The parser puts a lone time on today; here a day counts only where one was written.
  const day = written('day') ? parsed.day : undefined;
  const time = written('time') ? parsed.time : undefined;

  if (mode === 'reminder') {
    if (day === undefined && time === undefined) return notADate;
    const onDay = day ?? value.day ?? today;
    const at = time ?? DAY_START;
    return {
      ok: true,
      value: { ...value, reminder: { at: `${onDay}T${at}:00` } },
      preview: `Remind ${weekdayDate(onDay, today)} ${at}`,
    };
  }

  const reminder = parsed.reminder;
  const repeat = parsed.repeat;
  if (day === undefined && time === undefined && !reminder && !repeat) return notADate;
  const newDay = day ?? (time !== undefined ? (value.day ?? today) : value.day);
  const newTime = time ?? value.time;
  const duration =
    time !== undefined
      ? written('duration')
        ? parsed.duration
        : (value.duration ?? DEFAULT_DURATION)
      : value.duration;
  const next: WhenValue = {
    ...(newDay !== undefined ? { day: newDay } : {}),
    ...(newTime !== undefined ? { time: newTime } : {}),
    ...(duration !== undefined ? { duration } : {}),
    ...(reminder ? { reminder } : value.reminder ? { reminder: value.reminder } : {}),
    ...(repeat ? { repeat } : value.repeat ? { repeat: value.repeat } : {}),
  };
  const parts = [
    next.day ? weekdayDate(next.day, today) : undefined,
    next.day ? next.time : undefined,
    next.day && next.time && next.duration !== undefined ? durationLabel(next.duration) : undefined,
    next.reminder ? 'reminder' : undefined,
    next.repeat ? repeatLabel(next.repeat) : undefined,
  ].filter((part): part is string => part !== undefined);
  return { ok: true, value: next, preview: parts.join(' · ') };
}
