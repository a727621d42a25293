import type { StoredRecord } from '../../records/index';

// Named time ranges of a recording, kept on the recording record itself. The audio is never cut: a range only
// says which part of it an export decodes.

export const EXCERPTS_FIELD = 'vanduExcerpts';
export const MAX_EXCERPTS = 100;
export const EXCERPT_LABEL_LIMIT = 100;
export const MAX_EXCERPT_END_MS = 14_400_000;

export interface ExcerptRange {
  readonly id: string;
  readonly label: string;
  readonly start: number;
  readonly end: number;
}

const RANGE_ID = /^[0-9a-f-]{36}$/;

const isMs = (value: unknown): value is number =>
  typeof value === 'number' && Number.isInteger(value) && value >= 0 && value <= MAX_EXCERPT_END_MS;

function rangeOf(value: unknown): ExcerptRange | null {
  if (typeof value !== 'object' || value === null || Array.isArray(value)) return null;
  const { id, label, start, end } = value as Record<string, unknown>;
  if (typeof id !== 'string' || !RANGE_ID.test(id)) return null;
  if (typeof label !== 'string' || label.trim() === '' || label.length > EXCERPT_LABEL_LIMIT)
    return null;
  if (!isMs(start) || !isMs(end) || start >= end) return null;
  return { id, label, start, end };
}

/** The list as ranges of exactly the stored shape, or null when any rule is broken. */
export function parseExcerpts(value: unknown): ExcerptRange[] | null {
  if (!Array.isArray(value) || value.length > MAX_EXCERPTS) return null;
  const ranges: ExcerptRange[] = [];
  const ids = new Set<string>();
  for (const entry of value) {
    const range = rangeOf(entry);
    if (!range || ids.has(range.id)) return null;
    ids.add(range.id);
    ranges.push(range);
  }
  return ranges;
}

/** What the record stores, as it stores it: an absent field reads as an empty list. */
export function storedExcerpts(record: StoredRecord): unknown {
  return record[EXCERPTS_FIELD] ?? [];
}

/** The JSON text a change of the ranges names as the list it expects to replace. */
export const excerptsJson = (record: StoredRecord): string =>
  JSON.stringify(storedExcerpts(record));

/** The record's ranges for display: the valid ones, in stored order. */
export function excerptsOf(record: StoredRecord): ExcerptRange[] {
  const stored = storedExcerpts(record);
  return Array.isArray(stored) ? stored.flatMap((entry) => rangeOf(entry) ?? []) : [];
}

/** "<start>–<end>s" with the seconds to the millisecond, without trailing zeros. */
export function rangeText(range: Pick<ExcerptRange, 'start' | 'end'>): string {
  const seconds = (ms: number): string => String(ms / 1000);
  return `${seconds(range.start)}–${seconds(range.end)}s`;
}
