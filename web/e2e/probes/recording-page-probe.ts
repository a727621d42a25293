// Loaded into a plain page in Chromium by the recording page's benchmark: the waveform's decoding and buckets,
// and the player's timeline with its comments, over audio the page makes itself. Everything it answers is plain
// data (milliseconds measured inside the page).
import { flushSync, mount, unmount } from 'svelte';
import { commentList } from '../../voice/comments/comment-model';
import { decodeForWaveform } from '../../voice/page/document-page';
import Player from '../../voice/player/Player.svelte';
import { SharedPlayer } from '../../voice/player/shared-player.svelte';
import { waveformOf } from '../../voice/waveform/peaks';

const RATE = 16_000;

/** A mono 16-bit WAV of `seconds` of speech-like sound: a voiced tone under a slow syllable envelope. */
function speechWav(seconds: number, seed: number): Blob {
  const frames = seconds * RATE;
  const bytes = new ArrayBuffer(44 + frames * 2);
  const view = new DataView(bytes);
  const text = (at: number, value: string): void => {
    for (let i = 0; i < value.length; i++) view.setUint8(at + i, value.charCodeAt(i));
  };
  text(0, 'RIFF');
  view.setUint32(4, 36 + frames * 2, true);
  text(8, 'WAVEfmt ');
  view.setUint32(16, 16, true);
  view.setUint16(20, 1, true);
  view.setUint16(22, 1, true);
  view.setUint32(24, RATE, true);
  view.setUint32(28, RATE * 2, true);
  view.setUint16(32, 2, true);
  view.setUint16(34, 16, true);
  text(36, 'data');
  view.setUint32(40, frames * 2, true);
  let noise = seed;
  for (let i = 0; i < frames; i++) {
    noise = (noise * 1_103_515_245 + 12_345) % 2_147_483_648;
    const t = i / RATE;
    const envelope = Math.max(0, Math.sin(2 * Math.PI * 3.1 * t + seed)) ** 2;
    const sample =
      envelope * (0.5 * Math.sin(2 * Math.PI * 180 * t) + 0.1 * (noise / 2_147_483_648 - 0.5));
    view.setInt16(44 + i * 2, Math.round(sample * 32_767), true);
  }
  return new Blob([bytes], { type: 'audio/wav' });
}

/** Ten minutes as two five-minute segments, as a recording interrupted once would have them. */
const TEN_MINUTES = [speechWav(300, 1), speechWav(300, 2)];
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
