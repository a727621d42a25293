import type { LibraryRecording } from './library-recordings';

// The words of the "Recording health & space" panel, from a capacity measurement, the platform's estimate, the
// live recording's gap and the recordings' statuses.

export const HEALTH_SUMMARY = 'Recording health & space';
export const CHECK_CAPACITY = 'Check recording capacity';
export const CHECKING = 'Checking…';
export const LOW_SPACE_BYTES = 5_242_880;
export const SPACE_LOW =
  'Space is low. Export an encrypted backup and remove unwanted recordings before a long capture.';
export const CAPACITY_NOTE =
  'Capacity is checked again before starting from the recording control. Recording length cannot be predicted from bytes because codec/bitrate varies. Up to four seconds can be in flight during a crash. Closing or locking flushes accepted chunks; forced termination cannot be guaranteed.';

export interface CapacityReading {
  readonly used: number;
  readonly remaining: number;
  readonly limit: number;
  readonly chunks: number;
}

/** Bytes as MiB with one decimal. */
export const mib = (bytes: number): string => (bytes / 1_048_576).toFixed(1);

export const capacityLine = (reading: CapacityReading): string =>
  `${mib(reading.used)} MiB audio saved · ${mib(reading.remaining)} MiB left of ${mib(reading.limit)} MiB. ${reading.chunks} saved chunks.`;

/** `time` is the local time of the measurement. */
export const snapshotLine = (time: string): string =>
  `Snapshot: ${time}. Refresh during long recordings; space is not reserved.`;

export const estimateLine = (usage: number, quota: number): string =>
  `Browser-origin estimate: ${mib(usage)} MiB used of ${mib(quota)} MiB. This is an estimate, not reserved disk space.`;

/** The alert of a live recording that lost its microphone for a while (gap in ms); null without a gap. */
export function gapAlert(gapMs: number): string | null {
  if (!(gapMs > 0)) return null;
  return `Microphone interruption detected: ${Math.round(gapMs / 1000)} seconds. Review the saved recording before relying on its continuity.`;
}

/** How many recordings not archived ended interrupted or failed, told; null when none did. */
export function troubleLine(recordings: readonly LibraryRecording[]): string | null {
  const count = recordings.filter(
    (entry) => !entry.archived && (entry.status === 'interrupted' || entry.status === 'failed'),
  ).length;
  if (count === 0) return null;
  return `${count} recordings have interrupted/failed status. Their saved chunks may be recoverable; review each before deleting it.`;
}

export const unknownCapacity = (message: string): string =>
  `${message} Capacity is unknown, not zero.`;
