import { addDays, mondayOf, parseDay } from '../../records/index';
import { applySchedule, type ScheduleCall, type TodoView } from '../model/index';

// The day presets offered beside a todo: Today, Tomorrow, This weekend, Next week. A preset keeps the todo's
// time, reminder and repeat, so picking one moves the todo and nothing else.

export interface PlanPreset {
  readonly key: 'today' | 'tomorrow' | 'weekend' | 'next-week';
  readonly label: string;
  readonly day: string;
}

export function planPresets(today: string): PlanPreset[] {
  return [
    { key: 'today', label: 'Today', day: today },
    { key: 'tomorrow', label: 'Tomorrow', day: addDays(today, 1) },
    { key: 'weekend', label: 'This weekend', day: parseDay('weekend', today) ?? addDays(today, 1) },
    { key: 'next-week', label: 'Next week', day: addDays(mondayOf(today), 7) },
  ];
}

/** The calls that move the todo to a day (or to no day), keeping the rest of its schedule. */
export function planCalls(view: TodoView, day: string | null): ScheduleCall[] {
  return applySchedule(view, {
    day,
    time: day ? (view.time ?? null) : null,
    duration: view.duration ?? null,
    reminder: view.reminder ?? null,
    repeat: view.repeat ?? null,
  });
}
