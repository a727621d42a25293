import { dispatch, flushAll, type OpError } from '../../records/index';
import { browserDownloads, offerDownload } from '../../runtime/index';
import type { DecodedChannels } from './excerpt-export';

// What the panels reach in the running document: the write pipeline, the pending-edit flush, the browser's
// decoder and the downloads service.

/** Runs an operation with its success toast; a refusal comes back as its message instead of an error toast. */
export async function dispatchForPanel(
  op: string,
  args: Readonly<Record<string, unknown>>,
): Promise<string | null> {
  let refusal: OpError | null = null;
  const result = await dispatch(op, args, {
    onError: (error) => {
      refusal = error;
    },
  });
  if (result) return null;
  return (refusal as OpError | null)?.message || 'Excerpt ranges were not saved';
}

export const flushEdits = (): Promise<void> => flushAll();

export function downloadFile(view: Window): (blob: Blob, name: string) => Promise<void> {
  return (blob, name) => offerDownload(blob, name, browserDownloads(view));
}

// One context per rate: decoding resamples to the context's rate, and a context is costly to make.
const contexts = new Map<number, BaseAudioContext>();

/** Decodes encoded audio at `rate` samples per second, every channel. */
export async function decodeAt(blob: Blob, rate: number): Promise<DecodedChannels> {
  let context = contexts.get(rate);
  if (!context) {
    context = new OfflineAudioContext(2, 1, rate);
    contexts.set(rate, context);
  }
  const buffer = await context.decodeAudioData(await blob.arrayBuffer());
  return {
    channels: Array.from({ length: buffer.numberOfChannels }, (_, at) => buffer.getChannelData(at)),
  };
}
