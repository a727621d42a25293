import { currentBackend, keyOf, onFlush } from '../../records/index';
import type { MediaAuthority } from '../../vault/index';
import { CommentDrafts } from '../comments/comment-drafts.svelte';
import { readRecordingAudio } from '../player/segment-audio';
import { SharedPlayer } from '../player/shared-player.svelte';
import type { DecodedAudio } from '../waveform/peaks';

// What the recording pages of this document share: the one player, the open comment drafts, and decoding for the
// waveform. Each is made the first time a recording page asks for it.

type WithMedia = { mediaAuthority?: () => MediaAuthority | null };

const AUDIO_UNAVAILABLE = 'Audio storage is unavailable';

function media() {
  const backend = currentBackend() as WithMedia | null;
  const authority = backend?.mediaAuthority?.() ?? null;
  if (!authority) throw new Error(AUDIO_UNAVAILABLE);
  return authority.media;
}

let player: SharedPlayer | null = null;
let drafts: CommentDrafts | null = null;

/** The document's player, reading the audio store of the vault open now. */
export function documentPlayer(): SharedPlayer {
  player ??= new SharedPlayer({
    read: (id, segments) =>
      readRecordingAudio(
        media(),
        keyOf(id),
        (n) => segments.find((segment) => segment.n === n)?.mime ?? 'audio/webm',
      ),
    objectUrl: (blob) => URL.createObjectURL(blob),
    revoke: (url) => URL.revokeObjectURL(url),
  });
  return player;
}

/** The document's open comment drafts, saved by every pending-edit flush. */
export function documentDrafts(): CommentDrafts {
  drafts ??= new CommentDrafts(onFlush);
  return drafts;
}

// About 2,048 values of a recording of up to 10 minutes need far fewer samples than playback: decoding at a low
// rate spares most of the resampler's work and the bucket loops.
const WAVEFORM_RATE = 8000;
let context: BaseAudioContext | null = null;

/** Decodes a piece for the waveform with one shared audio context. */
export async function decodeForWaveform(blob: Blob): Promise<DecodedAudio> {
  context ??= new OfflineAudioContext(1, 1, WAVEFORM_RATE);
  const buffer = await context.decodeAudioData(await blob.arrayBuffer());
  const channels = Array.from({ length: buffer.numberOfChannels }, (_, at) =>
    buffer.getChannelData(at),
  );
  return { channels };
}
