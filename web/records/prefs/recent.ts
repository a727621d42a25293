// The recently opened records and how often each was opened, kept as the preferences `recent` and `usage`.

export const RECENT_LIMIT = 20;
export const USAGE_CAP = 50;

/** The stored `recent` value as unique ids, newest first, at most 20; anything that is not text is skipped. */
export function readRecent(value: unknown): string[] {
  if (!Array.isArray(value)) return [];
  const ids = new Set<string>();
  for (const entry of value) {
    if (typeof entry !== 'string') continue;
    ids.add(entry);
    if (ids.size === RECENT_LIMIT) break;
  }
  return [...ids];
}

/** `recent` after opening a record: its id first, the others after it in their order. */
export function withRecent(value: unknown, id: string): string[] {
  return readRecent([id, ...readRecent(value).filter((entry) => entry !== id)]);
}

/** The stored `usage` value as open counts; entries that are not counts are skipped. */
export function readUsage(value: unknown): Map<string, number> {
  const counts = new Map<string, number>();
  if (typeof value !== 'object' || value === null || Array.isArray(value)) return counts;
  for (const [id, count] of Object.entries(value)) {
    if (typeof count === 'number' && Number.isFinite(count) && count >= 0) counts.set(id, count);
  }
  return counts;
}

/** `usage` after opening a record: its count raised by one, never above 50. */
export function withUsage(value: unknown, id: string): Record<string, number> {
  const counts = readUsage(value);
  counts.set(id, Math.min(USAGE_CAP, (counts.get(id) ?? 0) + 1));
  // fromEntries defines every id as an own key, whatever the id.
  return Object.fromEntries(counts);
}
