import { addDays, addMonths } from '../../records/index';

// The day a repeating todo comes back after it was completed. Months keep their day where they can and end on the
// last day of a shorter month.

export function nextRepeatDay(
  day: string | null | undefined,
  repeat: string,
  today: string,
): string {
  const from = day ?? today;
  switch (repeat) {
    case 'weekly':
      return addDays(from, 7);
    case 'monthly':
      return addMonths(from, 1);
    case 'yearly':
      return addMonths(from, 12);
    default:
      return addDays(from, 1);
  }
}
