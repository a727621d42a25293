import type { MediaFacade } from '../../vault/index';
import { joinChunks, sha256Hex } from './audio-bytes';

// A segment's audio, read back from the store: its chunks in order, joined.

/** The segment's stored chunks joined in chunk order; chunks that cannot be read are left out. */
export async function readSegment(
  media: MediaFacade,
  key: string,
  seg: number,
): Promise<{ bytes: Uint8Array<ArrayBuffer>; chunks: number }> {
  const parts = (await media.list(key)).filter((part) => part.seg === seg);
  const chunks: Uint8Array[] = [];
  for (const part of parts) {
    try {
      const bytes = await media.get(key, seg, part.n);
      if (bytes) chunks.push(bytes);
    } catch {
      // An unreadable chunk leaves the digest to tell that the segment is not whole.
    }
  }
  return { bytes: joinChunks(chunks), chunks: parts.length };
}

/** The timeline entry's digest fields of a segment. */
export async function segmentDigest(
  bytes: Uint8Array<ArrayBuffer>,
): Promise<{ sha256: string; bytes: number }> {
  return { sha256: await sha256Hex(bytes), bytes: bytes.length };
}
