import fc from 'fast-check';

// Generators for property tests of the day and time code. Days come from a count of days since 1970 turned into
// text by the platform's own Date, so the expected answers never depend on the code under test.

const DAY_MS = 86_400_000;
/** 1600-01-01 and 8999-12-31, so that a `dayShift()` away from any of them is still a four-digit year. */
const FIRST_INDEX = Date.UTC(1600, 0, 1) / DAY_MS;
const LAST_INDEX = Date.UTC(8999, 11, 31) / DAY_MS;

/** `YYYY-MM-DD` of a count of days since 1970-01-01, written by Date. */
export const dayOfIndex = (index: number): string =>
  new Date(index * DAY_MS).toISOString().slice(0, 10);

/** A count of days since 1970-01-01 that names a day with a four-digit year. */
export const dayIndex = (): fc.Arbitrary<number> =>
  fc.integer({ min: FIRST_INDEX, max: LAST_INDEX });

/** A real day, `YYYY-MM-DD`. */
export const day = (): fc.Arbitrary<string> => dayIndex().map(dayOfIndex);

/** Up to about 500 years either way. */
export const dayShift = (): fc.Arbitrary<number> => fc.integer({ min: -200_000, max: 200_000 });

/** A real date-time with seconds, `YYYY-MM-DDTHH:MM:SS`. */
export const dateTime = (): fc.Arbitrary<string> =>
  fc
    .tuple(dayIndex(), fc.integer({ min: 0, max: DAY_MS / 1000 - 1 }))
    .map(([index, second]) => new Date(index * DAY_MS + second * 1000).toISOString().slice(0, 19));

/** Minutes into a day, 0 to 1439. */
export const minuteOfDay = (): fc.Arbitrary<number> => fc.integer({ min: 0, max: 1439 });

/** `HH:MM` written by Date, for a minute of the day. */
export const timeOfMinute = (minute: number): string =>
  new Date(minute * 60_000).toISOString().slice(11, 16);

/** Padding a person may type around a word. */
const blank = fc.constantFrom('', ' ', '  ', '\t');

/** `word` in any mix of upper and lower case, with blanks around it. */
export const typedLoosely = (word: string): fc.Arbitrary<string> =>
  fc
    .tuple(blank, fc.mixedCase(fc.constant(word)), blank)
    .map(([before, text, after]) => before + text + after);

/**
 * Any text at all, weighted towards what the parsers look at: digits with dots, colons, dashes, slashes and
 * spaces, letters of the day and month words, the names every object inherits, and arbitrary code units (lone
 * surrogates included).
 */
export const typedText = (): fc.Arbitrary<string> =>
  fc.oneof(
    fc.string({ unit: 'binary' }),
    fc.string({
      unit: fc.integer({ min: 0, max: 0xffff }).map((code) => String.fromCharCode(code)),
    }),
    fc.string({ unit: fc.constantFrom(...'0123456789.:-/+ dwhT'), maxLength: 16 }),
    fc.string({ unit: fc.constantFrom(...'abcdeijklmnoprstuvyzčČ .'), maxLength: 12 }),
    // Names every plain object has, which a lookup table must not answer.
    fc.constantFrom('constructor', '__proto__', 'toString', 'valueOf', 'hasOwnProperty'),
  );
