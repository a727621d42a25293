import type { Change, ReminderEntry, StoredRecord } from '../model/record';
import { deepEqual } from '../state/deep-equal';

// Undo and redo move a journaled transaction's records from the version it produced (`from`) to the version on
// its other side (`to`), but only where nobody has touched them since: a later edit is kept, and counted.

export type MergeDirection = 'undo' | 'redo';

/** What the merge reads of the present state. */
export interface MergeSource {
  record(id: string): StoredRecord | undefined;
  body(id: string): string | null;
}

export type MergeAction =
  | { readonly kind: 'put'; readonly record: StoredRecord }
  | { readonly kind: 'remove'; readonly id: string }
  | { readonly kind: 'body'; readonly id: string; readonly text: string | null };

export interface MergePlan {
  readonly actions: readonly MergeAction[];
  /** Parts that could not be moved because they changed since. */
  readonly skipped: number;
}

export interface MergeStamp {
  readonly now: string;
  readonly who: string;
}

const FACETS_ONE_LEVEL_DEEPER: ReadonlySet<string> = new Set(['task', 'time', 'body', 'links']);
const UNSTAMPED: ReadonlySet<string> = new Set(['updated', 'updatedBy']);

type Fields = Record<string, unknown>;

const isObject = (value: unknown): value is Fields =>
  typeof value === 'object' && value !== null && !Array.isArray(value);

const isListOrAbsent = (value: unknown): value is readonly unknown[] | undefined =>
  value === undefined || Array.isArray(value);

/** Counts what could not be reversed while building the merged values. */
class Merger {
  skipped = 0;

  /**
   * The plain rule: an untouched value moves from `from` to `to`. A value that already is `to` stays without
   * counting, so parts that a later change (or the removal of their record) already took there are not reported.
   */
  plain(from: unknown, to: unknown, current: unknown): { value: unknown } {
    if (deepEqual(current, from)) return { value: to };
    if (!deepEqual(current, to)) this.skipped += 1;
    return { value: current };
  }

  /** Key by key over the union of both sides; keys equal on both sides are left alone. */
  fields(from: Fields, to: Fields, current: Fields, deeper: (key: string) => boolean): Fields {
    const merged: Fields = { ...current };
    for (const key of new Set([...Object.keys(from), ...Object.keys(to)])) {
      if (UNSTAMPED.has(key)) continue;
      if (deepEqual(from[key], to[key])) continue;
      const value = deeper(key)
        ? this.field(key, from[key], to[key], current[key])
        : this.plain(from[key], to[key], current[key]).value;
      if (value === undefined) delete merged[key];
      else merged[key] = value;
    }
    return merged;
  }

  private field(key: string, from: unknown, to: unknown, current: unknown): unknown {
    if (FACETS_ONE_LEVEL_DEEPER.has(key) && isObject(from) && isObject(to) && isObject(current))
      return this.fields(from, to, current, () => false);
    if (
      key === 'reminders' &&
      isListOrAbsent(from) &&
      isListOrAbsent(to) &&
      isListOrAbsent(current)
    )
      return this.reminders(from ?? [], to ?? [], current ?? []);
    return this.plain(from, to, current).value;
  }

  /** Reminders merge entry by entry, matched by `key`. */
  private reminders(
    from: readonly unknown[],
    to: readonly unknown[],
    current: readonly unknown[],
  ): unknown {
    const fromByKey = byKey(from);
    const toByKey = byKey(to);
    const result = byKey(current);
    for (const key of new Set([...fromByKey.keys(), ...toByKey.keys()])) {
      const before = fromByKey.get(key);
      const after = toByKey.get(key);
      const now = result.get(key);
      if (deepEqual(before, after)) continue;
      if (after === undefined) {
        // The entry goes away again, unless it was edited since.
        if (deepEqual(now, before)) result.delete(key);
        else if (now !== undefined) this.skipped += 1;
      } else if (before === undefined) {
        // The entry comes back, unless one with its key was made since.
        if (now === undefined) result.set(key, after);
        else if (!deepEqual(now, after)) this.skipped += 1;
      } else if (now === undefined) {
        this.skipped += 1;
      } else if (isObject(before) && isObject(after) && isObject(now)) {
        result.set(key, this.fields(before, after, now, () => false) as ReminderEntry);
      } else {
        result.set(key, this.plain(before, after, now).value as ReminderEntry);
      }
    }
    const ordered: unknown[] = [];
    for (const key of toByKey.keys()) {
      const entry = result.get(key);
      if (entry !== undefined) ordered.push(entry);
    }
    for (const entry of current) {
      const key = keyOf(entry);
      if (key !== undefined && !toByKey.has(key) && result.has(key)) ordered.push(result.get(key));
    }
    // Entries without a key cannot be matched; they stay as they are.
    for (const entry of current) if (keyOf(entry) === undefined) ordered.push(entry);
    return ordered.length === 0 ? undefined : ordered;
  }
}

function keyOf(entry: unknown): string | undefined {
  return isObject(entry) && typeof entry.key === 'string' ? entry.key : undefined;
}

function byKey(list: readonly unknown[]): Map<string, unknown> {
  const map = new Map<string, unknown>();
  for (const entry of list) {
    const key = keyOf(entry);
    if (key !== undefined && !map.has(key)) map.set(key, entry);
  }
  return map;
}

/** The actions that reverse (undo) or replay (redo) the changes against the present state. */
export function planMerge(
  direction: MergeDirection,
  changes: readonly Change[],
  source: MergeSource,
  stamp: MergeStamp,
): MergePlan {
  const merger = new Merger();
  const actions: MergeAction[] = [];
  // Records first, so that a body change sees whether its record came back or went away.
  const removed = new Set<string>();
  for (const change of changes) {
    if (change.kind !== 'rec') continue;
    const from = direction === 'undo' ? change.after : change.before;
    const to = direction === 'undo' ? change.before : change.after;
    const current = source.record(change.id);
    if (from === null) {
      if (!current && to) actions.push({ kind: 'put', record: to });
      else if (current && !deepEqual(current, to)) merger.skipped += 1;
      continue;
    }
    if (to === null) {
      if (current) {
        actions.push({ kind: 'remove', id: change.id });
        removed.add(change.id);
      }
      continue;
    }
    if (!current) {
      merger.skipped += 1;
      continue;
    }
    const merged = merger.fields(from, to, current, () => true);
    if (!deepEqual(stripStamp(merged), stripStamp(current)))
      actions.push({
        kind: 'put',
        record: { ...merged, updated: stamp.now, updatedBy: stamp.who } as StoredRecord,
      });
  }
  for (const change of changes) {
    if (change.kind !== 'body') continue;
    const from = direction === 'undo' ? change.after : change.before;
    const to = direction === 'undo' ? change.before : change.after;
    // Removing a record takes its text with it.
    const current = removed.has(change.id) ? null : source.body(change.id);
    if (current === from) {
      if (from !== to) actions.push({ kind: 'body', id: change.id, text: to });
    } else if (current !== to) {
      merger.skipped += 1;
    }
  }
  return { actions, skipped: merger.skipped };
}

function stripStamp(record: Fields): Fields {
  const { updated: _updated, updatedBy: _updatedBy, ...rest } = record;
  return rest;
}
