import { addDays, addMinutes, mondayOf } from '../../records/index';

// The moments a todo can be snoozed to from its menus, reckoned from the current local date-time.

export type SnoozeKey = 'tomorrow' | 'next-week' | '1h' | 'evening';

export const SNOOZE_LABELS: Readonly<Record<SnoozeKey, string>> = {
  tomorrow: 'Tomorrow 09:00',
  'next-week': 'Next week',
  '1h': 'In 1 hour',
  evening: 'This evening',
};

/** The moment as "YYYY-MM-DDTHH:MM:SS". */
export function snoozeUntil(key: SnoozeKey, now: string): string {
  const today = now.slice(0, 10);
  switch (key) {
    case 'tomorrow':
      return `${addDays(today, 1)}T09:00:00`;
    case 'next-week':
      return `${addDays(mondayOf(today), 7)}T09:00:00`;
    case '1h':
      return `${addMinutes(now.slice(0, 16), 60).slice(0, 16)}:00`;
    case 'evening':
      return now.slice(11, 16) < '18:00' ? `${today}T18:00:00` : `${addDays(today, 1)}T18:00:00`;
  }
}
