import {
  DATE_TIME_PATTERN,
  DAY_PATTERN,
  RANK_KEY_PATTERN,
  REFERENCE_PATTERN,
  TASK_STATUSES,
  TIME_SOURCES,
} from './formats';

// A quick check for the records a vault is mostly made of: items (notes, todos, events, recordings) whose
// fields are all of the plain kinds the item schema names. Walking the schema for each of 20,000 records is
// most of what opening a vault costs; this reads the same fields directly.
//
// It answers true only when the item schema surely accepts the record, and false for anything it does not
// recognise, valid or not: a false sends the record through the schema, which then gives the real answer and
// its message. So it may be stricter than the schema (an object with a prototype of its own, a list with holes,
// a number outside the safe integers), never more lenient.

type Bag = Record<string, unknown>;

const statuses: ReadonlySet<unknown> = new Set(TASK_STATUSES);
const sources: ReadonlySet<unknown> = new Set(TIME_SOURCES);

function isPlainBag(value: unknown): value is Bag {
  if (typeof value !== 'object' || value === null) return false;
  const prototype: unknown = Object.getPrototypeOf(value);
  return prototype === Object.prototype || prototype === null;
}

const isString = (value: unknown): value is string => typeof value === 'string';
const matches = (value: unknown, pattern: RegExp): boolean =>
  isString(value) && pattern.test(value);
const isReference = (value: unknown): boolean => matches(value, REFERENCE_PATTERN);
const isDay = (value: unknown): boolean => matches(value, DAY_PATTERN);
const isDateTime = (value: unknown): boolean => matches(value, DATE_TIME_PATTERN);
const lengthIn = (value: unknown, low: number, high: number): boolean =>
  isString(value) && value.length >= low && value.length <= high;

function isListOf(value: unknown, each: (entry: unknown) => boolean): boolean {
  if (!Array.isArray(value) || Object.getPrototypeOf(value) !== Array.prototype) return false;
  for (let at = 0; at < value.length; at++) if (!(at in value) || !each(value[at])) return false;
  return true;
}

/** Absent (or undefined, which an optional field of the schema takes too), or accepted by `check`. */
function optional(bag: Bag, key: string, check: (value: unknown) => boolean): boolean {
  const value = bag[key];
  return value === undefined || check(value);
}

const isReminder = (value: unknown): boolean =>
  isPlainBag(value) && lengthIn(value['key'], 1, Infinity);

function isTask(value: unknown): boolean {
  if (!isPlainBag(value)) return false;
  const done = value['done'];
  return (
    statuses.has(value['status']) &&
    (done === null || isDateTime(done)) &&
    optional(value, 'day', isDay) &&
    optional(value, 'deadline', isDay) &&
    optional(value, 'duration', (n) => Number.isSafeInteger(n) && (n as number) > 0) &&
    optional(value, 'rank', (rank) => matches(rank, RANK_KEY_PATTERN)) &&
    (value['status'] === 'done') === (done !== null)
  );
}

const isTime = (value: unknown): boolean =>
  isPlainBag(value) &&
  isDateTime(value['start']) &&
  isDateTime(value['end']) &&
  typeof value['allDay'] === 'boolean' &&
  sources.has(value['source']);

const isBody = (value: unknown): boolean =>
  isPlainBag(value) && isReference(value['folder']) && optional(value, 'date', isDay);

const isLinks = (value: unknown): boolean =>
  isPlainBag(value) &&
  optional(value, 'people', (people) => isListOf(people, isReference)) &&
  optional(value, 'project', isReference) &&
  optional(value, 'place', isReference) &&
  optional(value, 'about', isReference) &&
  optional(value, 'aboutAt', (n) => Number.isSafeInteger(n) && (n as number) >= 0);

/** True when `record` is an item the item schema surely accepts; false means: ask the schema. */
export function isCommonItem(record: unknown): boolean {
  if (!isPlainBag(record) || record['type'] !== 'item') return false;
  const archived = record['archived'];
  return (
    isReference(record['id']) &&
    lengthIn(record['slug'], 1, 200) &&
    lengthIn(record['title'], 1, 2000) &&
    isListOf(record['aliases'], isString) &&
    (archived === null || isDateTime(archived)) &&
    isDateTime(record['created']) &&
    isString(record['createdBy']) &&
    isDateTime(record['updated']) &&
    isString(record['updatedBy']) &&
    optional(record, 'demo', (flag) => flag === true) &&
    optional(record, 'seeded', (flag) => flag === true) &&
    optional(record, 'ids', (ids) => isListOf(ids, isReference)) &&
    optional(record, 'reminders', (reminders) => isListOf(reminders, isReminder)) &&
    optional(record, 'task', isTask) &&
    optional(record, 'time', isTime) &&
    optional(record, 'body', isBody) &&
    optional(record, 'links', isLinks)
  );
}
