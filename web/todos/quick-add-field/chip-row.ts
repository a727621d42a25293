import {
  addMinutes,
  dayTimeLabel,
  daysBetween,
  isColour,
  projectColour,
  recordById,
  shortName,
  typeOfId,
  weekdayDate,
  type Colour,
  type WorkspaceState,
} from '../../records/index';
import type { QuickChip, QuickParse } from '../quick-add/index';

// The chips under the quick-add field: the defaults of the page the field sits on, then what the line says, each
// labelled for reading at a glance.

/** What the field's owner fills in for every todo typed there. */
export interface QuickDefaults {
  readonly day?: string;
  readonly time?: string;
  readonly context?: string;
  readonly project?: string;
  readonly [key: string]: unknown;
}

export type ChipIcon = 'calendar' | 'clock' | 'bell' | 'flag' | 'repeat';

export type ChipView =
  | {
      readonly kind: 'default-day' | 'default-context';
      readonly label: string;
      readonly ariaLabel: string;
      readonly icon?: ChipIcon;
      readonly colour?: Colour;
    }
  | {
      readonly kind: 'parsed';
      readonly chip: QuickChip;
      readonly label: string;
      readonly ariaLabel: string;
      readonly icon?: ChipIcon;
    }
  | { readonly kind: 'length'; readonly label: string };

export interface RemovedDefaults {
  readonly day: boolean;
  readonly context: boolean;
}

const EVERY: Readonly<Record<string, string>> = {
  daily: 'Every day',
  weekly: 'Every week',
  monthly: 'Every month',
  yearly: 'Every year',
};

const ICONS: Partial<Record<QuickChip['kind'], ChipIcon>> = {
  day: 'calendar',
  time: 'clock',
  reminder: 'bell',
  deadline: 'flag',
  repeat: 'repeat',
};

function dayLabel(day: string, today: string): string {
  const ahead = daysBetween(today, day);
  if (ahead === 0) return 'Today';
  if (ahead === 1) return 'Tomorrow';
  return weekdayDate(day, today);
}

/** When the reminder would fire: a relative one counts from the todo's start, 09:00 for a day without a time. */
function reminderLabel(parse: QuickParse): string {
  const reminder = parse.reminder;
  if (!reminder) return 'Remind';
  if ('at' in reminder) return `Remind ${reminder.at.slice(11, 16)}`;
  if (!parse.day) return 'Remind';
  return `Remind ${addMinutes(`${parse.day}T${parse.time ?? '09:00'}`, reminder.offset).slice(11, 16)}`;
}

function parsedLabel(
  chip: QuickChip,
  parse: QuickParse,
  state: WorkspaceState | undefined,
  today: string,
): string {
  switch (chip.kind) {
    case 'context': {
      const record = chip.id && state ? recordById(state, chip.id) : undefined;
      return typeof record?.title === 'string' ? record.title : chip.raw;
    }
    case 'day': {
      const day = typeof chip.value === 'string' ? chip.value : (parse.day ?? today);
      return parse.time ? `${weekdayDate(day, today)} ${parse.time}` : weekdayDate(day, today);
    }
    case 'time':
      return dayTimeLabel(parse.day, parse.time, today);
    case 'duration':
      return `${String(chip.value)} min`;
    case 'reminder':
      return reminderLabel(parse);
    case 'deadline':
      return `Due ${weekdayDate(String(chip.value), today)}`;
    case 'repeat':
      return EVERY[String(chip.value)] ?? 'Every day';
    case 'unknown-tag':
      return `#${String(chip.value)} ?`;
    default:
      return chip.raw;
  }
}

function defaultContext(
  defaults: QuickDefaults,
  state: WorkspaceState | undefined,
): { label: string; colour?: Colour } | undefined {
  const id = defaults.context ?? defaults.project;
  const record = id && state ? recordById(state, id) : undefined;
  if (!record) return undefined;
  const type = typeOfId(record.id);
  const colour =
    type === 'project' ? projectColour(record) : isColour(record.color) ? record.color : undefined;
  return { label: shortName(record), ...(colour ? { colour } : {}) };
}

export function chipRow(
  parse: QuickParse | undefined,
  defaults: QuickDefaults,
  removed: RemovedDefaults,
  state: WorkspaceState | undefined,
  today: string,
): ChipView[] {
  const chips = parse?.chips ?? [];
  const row: ChipView[] = [];
  const hasSchedule = chips.some((chip) => chip.kind === 'day' || chip.kind === 'time');
  if (defaults.day && !removed.day && !hasSchedule) {
    const label = dayLabel(defaults.day, today);
    row.push({
      kind: 'default-day',
      label,
      ariaLabel: `${label}, the default. Remove it`,
      icon: 'calendar',
    });
  }
  const context = removed.context || parse?.context ? undefined : defaultContext(defaults, state);
  if (context) {
    row.push({
      kind: 'default-context',
      label: context.label,
      ariaLabel: `${context.label}, the default. Remove it`,
      ...(context.colour ? { colour: context.colour } : {}),
    });
  }
  if (!parse) return row;
  const hasDay = chips.some((chip) => chip.kind === 'day');
  const namedLength = chips.some((chip) => chip.kind === 'duration');
  for (const chip of chips) {
    if (chip.kind === 'person' || (chip.kind === 'time' && hasDay)) continue;
    const label = parsedLabel(chip, parse, state, today);
    const icon = ICONS[chip.kind];
    row.push({
      kind: 'parsed',
      chip,
      label,
      ariaLabel: `${label}. Remove from the parse`,
      ...(icon ? { icon } : {}),
    });
    const carriesTime = chip.kind === 'time' || (chip.kind === 'day' && parse.time !== undefined);
    if (carriesTime && !namedLength && parse.duration !== undefined) {
      row.push({ kind: 'length', label: `${parse.duration} min` });
    }
  }
  return row;
}
