import { currentBackend } from '../../records/index';
import {
  measureAudioCapacity,
  readStorageEstimate,
  type AudioCapacity,
  type MediaAuthority,
  type StorageEstimateReading,
} from '../../vault/index';

// The library's ways to the audio space: the open backend's media authority, and the platform's estimate.

type WithMedia = { mediaAuthority?: () => MediaAuthority | null };

export function measureLibraryCapacity(): Promise<AudioCapacity> {
  return measureAudioCapacity((currentBackend() as WithMedia | null)?.mediaAuthority?.() ?? null);
}

export function platformEstimate(view: Window): Promise<StorageEstimateReading | null> {
  const storage = view.navigator.storage as StorageManager | undefined;
  return readStorageEstimate(storage?.estimate ? () => storage.estimate() : undefined);
}

/** The bookmarks the open vault stored; none without an open vault. */
export function storedBookmarks(): string[] {
  const backend = currentBackend() as { bookmarks?: () => string[] } | null;
  return backend?.bookmarks?.() ?? [];
}
