// Loaded into a plain page in Chromium by the recording page's benchmark: the waveform's decoding and buckets,
// and the player's timeline with its comments, over audio the page makes itself. Everything it answers is plain
// data (milliseconds measured inside the page).
import { flushSync, mount, unmount } from 'svelte';
import { commentList } from '../../voice/comments/comment-model';
import { decodeForWaveform } from '../../voice/page/document-page';
import Player from '../../voice/player/Player.svelte';
import { SharedPlayer } from '../../voice/player/shared-player.svelte';
import { waveformOf } from '../../voice/waveform/peaks';
import { TEN_MINUTES } from './speech-wav';

const pieces = TEN_MINUTES.map((blob) => ({ blob, ms: 300_000 }));

async function bareDecode(): Promise<number> {
  const start = performance.now();
  for (const blob of TEN_MINUTES) await decodeForWaveform(blob);
  return performance.now() - start;
}

async function waveform(): Promise<number> {
  const start = performance.now();
  const values = await waveformOf(pieces, 600_000, decodeForWaveform);
  if (!values || values.length < 2000) throw new Error('no waveform');
  return performance.now() - start;
}

/** A four-hour timeline of 240 one-minute segments with 500 marks and 300 typed comments. */
const FOUR_HOURS = {
  ms: 14_400_000,
  segments: Array.from({ length: 240 }, (_, n) => ({ n, ms: 60_000, mime: 'audio/webm' })),
  marks: Array.from({ length: 500 }, (_, i) => ({ ms: i * 28_000, label: `mark ${String(i)}` })),
};
const BODY = Array.from(
  { length: 300 },
  (_, i) =>
    `[${String(Math.floor(i / 1.25))}:${String((i * 7) % 60).padStart(2, '0')}] comment ${String(i)}`,
).join('\n');
const SEGMENT_BLOB = new Blob([new Uint8Array(64)], { type: 'audio/webm' });

async function openTimeline(): Promise<number> {
  const target = document.getElementById('app')!;
  const start = performance.now();
  const player = new SharedPlayer({
    read: () =>
      Promise.resolve({
        blobs: new Map(FOUR_HOURS.segments.map((segment) => [segment.n, SEGMENT_BLOB])),
        problems: [],
      }),
    objectUrl: (blob) => URL.createObjectURL(blob),
    revoke: (url) => URL.revokeObjectURL(url),
  });
  await player.load('item:bench', FOUR_HOURS);
  const comments = commentList(BODY, FOUR_HOURS.marks);
  const component = mount(Player, {
    target,
    props: {
      player,
      comments,
      canComment: true,
      choose: () => undefined,
      focusComment: () => undefined,
      decode: decodeForWaveform,
    },
  });
  flushSync();
  const elapsed = performance.now() - start;
  if (target.querySelectorAll('.orbo-timeline-marker').length !== comments.length)
    throw new Error('markers missing');
  void unmount(component);
  player.release();
  return elapsed;
}

export const recordingPageProbe = { bareDecode, waveform, openTimeline };
export type RecordingPageProbe = typeof recordingPageProbe;

(globalThis as unknown as { recordingPageProbe: RecordingPageProbe }).recordingPageProbe =
  recordingPageProbe;
document.documentElement.dataset['probe'] = 'ready';
