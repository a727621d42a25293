// English names of the interface; Slovenian words are understood by the parsers only.

export const SHORT_WEEKDAYS = ['Sun', 'Mon', 'Tue', 'Wed', 'Thu', 'Fri', 'Sat'] as const;
export const LONG_WEEKDAYS = [
  'Sunday',
  'Monday',
  'Tuesday',
  'Wednesday',
  'Thursday',
  'Friday',
  'Saturday',
] as const;

export const SHORT_MONTHS = [
  'Jan',
  'Feb',
  'Mar',
  'Apr',
  'May',
  'Jun',
  'Jul',
  'Aug',
  'Sep',
  'Oct',
  'Nov',
  'Dec',
] as const;
export const LONG_MONTHS = [
  'January',
  'February',
  'March',
  'April',
  'May',
  'June',
  'July',
  'August',
  'September',
  'October',
  'November',
  'December',
] as const;

/** Typed weekday words, English and Slovenian, by weekday number (0 = Sunday). */
const WEEKDAY_WORDS: readonly (readonly string[])[] = [
  ['sun', 'sunday', 'ned', 'nedelja'],
  ['mon', 'monday', 'pon', 'ponedeljek'],
  ['tue', 'tues', 'tuesday', 'tor', 'torek'],
  ['wed', 'wednesday', 'sre', 'sreda'],
  ['thu', 'thur', 'thurs', 'thursday', 'čet', 'cet', 'četrtek', 'cetrtek'],
  ['fri', 'friday', 'pet', 'petek'],
  ['sat', 'saturday', 'sob', 'sobota'],
];

/** Typed month words, English and Slovenian, by month number (1 = January). */
const MONTH_WORDS: readonly (readonly string[])[] = [
  ['jan', 'january', 'januar'],
  ['feb', 'february', 'februar'],
  ['mar', 'march', 'marec'],
  ['apr', 'april'],
  ['may', 'maj'],
  ['jun', 'june', 'junij'],
  ['jul', 'july', 'julij'],
  ['aug', 'august', 'avg', 'avgust'],
  ['sep', 'sept', 'september'],
  ['oct', 'october', 'okt', 'oktober'],
  ['nov', 'november'],
  ['dec', 'december'],
];

function indexWords(
  table: readonly (readonly string[])[],
  first: number,
): ReadonlyMap<string, number> {
  const index = new Map<string, number>();
  table.forEach((words, i) => words.forEach((word) => index.set(word, i + first)));
  return index;
}

const weekdayIndex = indexWords(WEEKDAY_WORDS, 0);
const monthIndex = indexWords(MONTH_WORDS, 1);

/** 0 (Sunday) to 6 for a weekday word in either language, or null. */
export function weekdayNumber(word: string): number | null {
  return weekdayIndex.get(word.trim().toLowerCase()) ?? null;
}

/** 1 to 12 for a month word in either language, or null. */
export function monthNumber(word: string): number | null {
  return monthIndex.get(word.trim().toLowerCase()) ?? null;
}
