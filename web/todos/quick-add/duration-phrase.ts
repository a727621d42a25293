import { freeWord, type Draft } from './draft';

// *45min*, *1.5h*, *2 days*, *30 min*: a number with a unit, as one word or two. A bare number is no duration.

export interface Phrase<T> {
  readonly value: T;
  /** The index of the phrase's last word. */
  readonly last: number;
}

const JOINED = /^(\d+(?:[.,]\d+)?)(h|m|min|d)$/;
const NUMBER = /^\d+(?:[.,]\d+)?$/;
const UNITS: ReadonlySet<string> = new Set([
  'h',
  'm',
  'min',
  'mins',
  'minutes',
  'hour',
  'hours',
  'ur',
  'd',
  'day',
  'days',
]);

function minutesPer(unit: string): number {
  if (unit.startsWith('h') || unit === 'ur') return 60;
  if (unit.startsWith('d')) return 1440;
  return 1;
}

const amount = (digits: string): number => Number(digits.replace(',', '.'));

/** The duration in whole minutes of the phrase that starts at word `index`. */
export function durationAt(draft: Draft, index: number): Phrase<number> | undefined {
  const word = freeWord(draft, index);
  if (word === undefined) return undefined;
  const joined = JOINED.exec(word);
  if (joined) {
    return {
      value: Math.round(amount(joined[1] ?? '') * minutesPer(joined[2] ?? '')),
      last: index,
    };
  }
  const unit = freeWord(draft, index + 1);
  if (!NUMBER.test(word) || unit === undefined || !UNITS.has(unit)) return undefined;
  return { value: Math.round(amount(word) * minutesPer(unit)), last: index + 1 };
}
