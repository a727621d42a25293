import type { TodoReminder, TodoView } from './view';

// The When picker and the todo sheet edit a whole schedule at once; this turns the edit into the operations that
// carry it out, so that one change of plan stays one undo step per kind of change.

export interface NewSchedule {
  readonly day?: string | null;
  readonly time?: string | null;
  readonly duration?: number | null;
  readonly reminder?: TodoReminder | null;
  readonly repeat?: string | null;
}

export interface ScheduleCall {
  readonly op: 'todo.plan' | 'todo.unplan' | 'todo.remind' | 'prop.set';
  readonly args: Readonly<Record<string, unknown>>;
  /** Shown without a toast of its own. */
  readonly quiet: boolean;
}

const DEFAULT_MINUTES = 30;

function sameReminder(a: TodoReminder | undefined, b: TodoReminder | undefined): boolean {
  if (!a || !b) return !a && !b;
  if ('at' in a && 'at' in b) return a.at.slice(0, 16) === b.at.slice(0, 16);
  if ('offset' in a && 'offset' in b) return a.offset === b.offset;
  return false;
}

/** The calls that take the todo from its schedule to the new one, in order. */
export function applySchedule(view: TodoView, next: NewSchedule): ScheduleCall[] {
  const calls: ScheduleCall[] = [];
  const day = next.day ?? undefined;
  const time = next.time ?? undefined;
  const duration = next.duration ?? undefined;
  const currentMinutes = view.duration ?? DEFAULT_MINUTES;
  const scheduleDiffers =
    day !== view.day ||
    time !== view.time ||
    (time !== undefined && (duration ?? DEFAULT_MINUTES) !== currentMinutes);
  if (scheduleDiffers) {
    if (day) {
      const withDuration =
        time !== undefined && (duration ?? DEFAULT_MINUTES) !== currentMinutes
          ? { duration: duration ?? DEFAULT_MINUTES }
          : {};
      calls.push({
        op: 'todo.plan',
        args: { id: view.id, day, time: time ?? null, ...withDuration },
        quiet: false,
      });
    } else if (view.day || view.time) {
      calls.push({ op: 'todo.unplan', args: { id: view.id }, quiet: false });
    }
  }
  const reminder = next.reminder ?? undefined;
  if (!sameReminder(view.reminder, reminder)) {
    calls.push({
      op: 'todo.remind',
      args: { id: view.id, reminder: reminder ?? null },
      quiet: calls.length > 0,
    });
  }
  const repeat = next.repeat ?? undefined;
  if (repeat !== view.repeat) {
    calls.push({
      op: 'prop.set',
      args: { id: view.id, key: 'repeat', value: repeat ?? null },
      quiet: true,
    });
  }
  return calls;
}
