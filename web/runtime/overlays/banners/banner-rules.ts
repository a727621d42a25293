import type { StoredRecord } from '../../../records/index';

// Reminder banners: one per record and reminder key, and gone as soon as what they remind of has changed.

export interface Banner {
  readonly id: number;
  readonly title: string;
  readonly meta: string;
  /** The record the reminder belongs to. */
  readonly todo?: string;
  /** The reminder's key. */
  readonly key?: string;
}

/** The banners a new one replaces: the same record and the same reminder key. */
export function replacedBanners(
  banners: readonly Banner[],
  incoming: Pick<Banner, 'todo' | 'key'>,
): number[] {
  if (incoming.todo === undefined) return [];
  return banners
    .filter((banner) => banner.todo === incoming.todo && banner.key === incoming.key)
    .map((banner) => banner.id);
}

function reminderOf(record: StoredRecord, key: string | undefined): unknown {
  const reminders = record['reminders'];
  if (!Array.isArray(reminders)) return null;
  return (
    reminders.find((entry: unknown) => (entry as { key?: unknown } | null)?.key === key) ?? null
  );
}

function startOf(record: StoredRecord): unknown {
  const time = record['time'];
  return typeof time === 'object' && time !== null
    ? ((time as { start?: unknown }).start ?? null)
    : null;
}

/**
 * What a banner depends on: the record's task, its event start and that reminder. A banner whose record now
 * gives another fingerprint (or none: the record is gone) is out of date.
 */
export function bannerFingerprint(
  record: StoredRecord | undefined,
  key: string | undefined,
): string | null {
  if (!record) return null;
  return JSON.stringify([record['task'] ?? null, startOf(record), reminderOf(record, key)]);
}

/** The banners whose record disappeared or changed since they were pushed. */
export function staleBanners(
  banners: readonly Banner[],
  fingerprints: ReadonlyMap<number, string>,
  lookup: (id: string) => StoredRecord | undefined,
): number[] {
  return banners
    .filter((banner) => {
      const before = fingerprints.get(banner.id);
      if (banner.todo === undefined || before === undefined) return false;
      return bannerFingerprint(lookup(banner.todo), banner.key) !== before;
    })
    .map((banner) => banner.id);
}

/** The newest banner that belongs to a record (Alt+D and Alt+H act on it). */
export function newestRecordBanner(banners: readonly Banner[]): Banner | undefined {
  return banners.findLast((banner) => banner.todo !== undefined);
}
