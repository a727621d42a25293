import type { MediaFacade } from '../../vault/index';

// A recording's stored audio, segment by segment, for playback. A segment plays only when every one of its
// chunks reads back whole: a segment with a chunk missing or failing to decrypt would play as broken audio, so it
// is reported with the store's reason instead and the other segments still play.

/** The store's own reasons, shown as they are; anything else (a failed decryption) reads as unreadable. */
const KNOWN_REASONS = new Set([
  'An encrypted audio chunk is missing',
  'Audio chunk is incomplete',
  'Invalid encrypted audio',
  'Could not read encrypted audio',
  'Audio vault is locked',
]);
export const UNREADABLE_AUDIO = 'Could not read encrypted audio';

export interface SegmentProblem {
  readonly n: number;
  readonly message: string;
}

export interface RecordingAudio {
  readonly blobs: Map<number, Blob>;
  readonly problems: SegmentProblem[];
}

const reasonOf = (error: unknown): string =>
  error instanceof Error && KNOWN_REASONS.has(error.message) ? error.message : UNREADABLE_AUDIO;

/** Every stored segment of the recording as one blob of its container type, or the reason it cannot play. */
export async function readRecordingAudio(
  media: MediaFacade,
  key: string,
  typeOf: (n: number) => string,
): Promise<RecordingAudio> {
  const parts = await media.list(key);
  const blobs = new Map<number, Blob>();
  const problems: SegmentProblem[] = [];
  for (const n of [...new Set(parts.map((part) => part.seg))]) {
    try {
      const chunks: Uint8Array<ArrayBuffer>[] = [];
      for (const part of parts.filter((each) => each.seg === n)) {
        const bytes = await media.get(key, n, part.n);
        if (!bytes) throw new Error('An encrypted audio chunk is missing');
        chunks.push(bytes);
      }
      blobs.set(n, new Blob(chunks, { type: typeOf(n) }));
    } catch (error) {
      problems.push({ n, message: reasonOf(error) });
    }
  }
  return { blobs, problems };
}

/** No audio at all: the whole recording could not be read (the store is closed, the index unreadable). */
export function unreadable(error: unknown): RecordingAudio {
  return { blobs: new Map(), problems: [{ n: -1, message: reasonOf(error) }] };
}
