import { AUDIO_LIMIT_BYTES, MAX_AUDIO_CHUNKS } from './audio-index';
import { AUDIO_NOT_MEASURED, AUDIO_REVIEW_LIMIT, AUDIO_UNAVAILABLE_UNLOCK } from './messages';

/** What capacity measurement reads from the backend's media authority. */
export interface MeasurableAudio {
  recordings?: () => Promise<string[]>;
  list: (recording: string) => Promise<{ bytes: number }[]>;
}

export interface AudioCapacity {
  used: number;
  remaining: number;
  limit: number;
  chunks: number;
  recordings: number;
}

/** Below this much room a long capture is warned about (5 MiB). */
export const LOW_AUDIO_SPACE = 5242880;

/**
 * How much of the 128 MiB audio allowance is used, from the media authority's own listings. Fails with
 * "Audio storage is unavailable. Unlock and retry." without an authority that lists recordings, with "Audio
 * index exceeds the review limit" beyond 20,000 recordings or chunks, and with "Audio storage could not be
 * measured" when a byte count is not a non-negative safe integer.
 */
export async function measureAudioCapacity(
  authority: { media?: MeasurableAudio | null } | null | undefined,
): Promise<AudioCapacity> {
  const audio = authority?.media;
  if (!audio || typeof audio.recordings !== 'function') throw new Error(AUDIO_UNAVAILABLE_UNLOCK);
  const recordings = await audio.recordings();
  if (recordings.length > MAX_AUDIO_CHUNKS) throw new Error(AUDIO_REVIEW_LIMIT);
  let used = 0;
  let chunks = 0;
  for (const recording of recordings) {
    const parts = await audio.list(recording);
    chunks += parts.length;
    if (chunks > MAX_AUDIO_CHUNKS) throw new Error(AUDIO_REVIEW_LIMIT);
    for (const { bytes } of parts) {
      if (!Number.isSafeInteger(bytes) || bytes < 0) throw new Error(AUDIO_NOT_MEASURED);
      used += bytes;
    }
  }
  if (!Number.isSafeInteger(used)) throw new Error(AUDIO_NOT_MEASURED);
  return {
    used,
    remaining: Math.max(0, AUDIO_LIMIT_BYTES - used),
    limit: AUDIO_LIMIT_BYTES,
    chunks,
    recordings: recordings.length,
  };
}

/** The platform's estimate of this site's storage, in bytes. */
export interface StorageEstimateReading {
  usage: number;
  quota: number;
}

/**
 * Asks the platform for its storage estimate (for example `navigator.storage.estimate`), or gives null when
 * it offers none, fails, or answers without both numbers. An estimate, never reserved space.
 */
export async function readStorageEstimate(
  estimate: (() => Promise<StorageEstimate>) | undefined,
): Promise<StorageEstimateReading | null> {
  if (!estimate) return null;
  try {
    const { usage, quota } = await estimate();
    return typeof usage === 'number' && typeof quota === 'number' ? { usage, quota } : null;
  } catch {
    return null;
  }
}
