import { normaliseHash } from '../../runtime/index';

// Whether the page on screen is the live recording's page, however either address was written.

export function showsLiveRecording(liveRoute: string | null, currentHash: string): boolean {
  return liveRoute !== null && normaliseHash(liveRoute) === normaliseHash(currentHash);
}
