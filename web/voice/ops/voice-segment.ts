import { defineOp, invalid } from '../../records/ops/index';
import { BAD_BYTES, BAD_GAP, BAD_HASH, BAD_MIME, BAD_MS, BAD_N, TOO_LONG } from './messages';
import { isIntegerIn, MAX_RECORDING_MS, mustRecording } from './recording';

// A closed segment of a recording joins its timeline: its number, the digest and size of its audio, its container
// type and its duration, and the microphone gap before it.

export const MAX_SEGMENT_NUMBER = 999;
export const MAX_RECORDING_BYTES = 1_073_741_824;

const SHA256_HEX = /^[0-9a-f]{64}$/;
const CODECS_VALUE = '[A-Za-z0-9.,-]{1,40}';
const AUDIO_TYPE = new RegExp(
  `^audio/(?:webm|mp4|ogg|mpeg|wav)(?:;\\s*codecs=(?:"${CODECS_VALUE}"|${CODECS_VALUE}))?$`,
  'i',
);

/** Whether the container type is one the timeline keeps. */
export function isKeptAudioType(value: unknown): value is string {
  return typeof value === 'string' && AUDIO_TYPE.test(value);
}

const total = (segments: readonly Readonly<Record<string, unknown>>[], key: string): number =>
  segments.reduce((sum, segment) => sum + (typeof segment[key] === 'number' ? segment[key] : 0), 0);

defineOp({
  name: 'voice.segment',
  label: 'Upload',
  mode: 'offline',
  undoable: false,
  roles: ['web'],
  exec(ctx, args) {
    const { record, audio } = mustRecording(ctx, args);
    const { n, sha256, bytes, mime, ms } = args;
    const gapBefore = args.gapBefore ?? 0;
    if (!isIntegerIn(n, 0, MAX_SEGMENT_NUMBER)) throw invalid(BAD_N, 'n');
    if (typeof sha256 !== 'string' || !SHA256_HEX.test(sha256)) throw invalid(BAD_HASH, 'sha256');
    if (!isKeptAudioType(mime)) throw invalid(BAD_MIME, 'mime');
    if (!isIntegerIn(bytes, 0, MAX_RECORDING_BYTES)) throw invalid(BAD_BYTES, 'bytes');
    if (!isIntegerIn(ms, 0, MAX_RECORDING_MS)) throw invalid(BAD_MS, 'ms');
    if (!isIntegerIn(gapBefore, 0, MAX_RECORDING_MS)) throw invalid(BAD_GAP, 'gapBefore');

    const entry = { n, sha256, bytes, mime, ms, ...(gapBefore !== 0 ? { gapBefore } : {}) };
    const segments = [...audio.segments.filter((segment) => segment.n !== n), entry].sort(
      (a, b) => Number(a.n) - Number(b.n),
    );
    const totalMs = total(segments, 'ms');
    if (totalMs > MAX_RECORDING_MS || total(segments, 'bytes') > MAX_RECORDING_BYTES)
      throw invalid(TOO_LONG);
    ctx.patch(record.id, { audio: { ...audio, segments, ms: totalMs } });
  },
});
