// A WAV file of 16-bit PCM built in memory from decoded float samples, with a LIST/INFO/ICMT chunk that names
// where the excerpt came from. Players and editors read the comment as the file's description.

export const INVALID_DECODED_RANGE = 'Invalid decoded audio range';
export const OUTPUT_TOO_LARGE = 'Excerpt exceeds the 100 MiB output limit';

export const MIN_WAV_RATE = 8_000;
export const MAX_WAV_RATE = 192_000;
export const MAX_WAV_DATA_BYTES = 104_857_600;
export const WAV_COMMENT_CHARACTERS = 1_000;
/** The end may overshoot the samples by this much (seconds), so a range in whole ms still covers the last frame. */
const END_SLACK_SECONDS = 0.001;
const HEADER_BYTES = 44;
const LIST_HEADER_BYTES = 20;

const LITTLE_ENDIAN = new Uint8Array(new Uint16Array([1]).buffer)[0] === 1;

function validate(channels: readonly Float32Array[], rate: number, start: number, end: number) {
  const length = channels[0]?.length ?? 0;
  if (
    (channels.length !== 1 && channels.length !== 2) ||
    channels.some((channel) => channel.length !== length) ||
    !Number.isInteger(rate) ||
    rate < MIN_WAV_RATE ||
    rate > MAX_WAV_RATE ||
    !Number.isFinite(start) ||
    !Number.isFinite(end) ||
    start < 0 ||
    start >= end ||
    end > length / rate + END_SLACK_SECONDS
  )
    throw new Error(INVALID_DECODED_RANGE);
  return length;
}

/** The comment's first 1,000 characters as UTF-8, ending in a zero byte. */
export function commentBytes(comment: string): Uint8Array {
  const text = [...comment].slice(0, WAV_COMMENT_CHARACTERS).join('');
  const encoded = new TextEncoder().encode(text);
  const bytes = new Uint8Array(encoded.length + 1);
  bytes.set(encoded);
  return bytes;
}

const toInt16 = (sample: number): number => {
  if (!(sample === sample)) return 0; // NaN: silence rather than a click
  const clamped = sample < -1 ? -1 : sample > 1 ? 1 : sample;
  return Math.round(clamped < 0 ? clamped * 32768 : clamped * 32767);
};

function writeSamples(
  view: DataView,
  channels: readonly Float32Array[],
  from: number,
  frames: number,
): void {
  const count = channels.length;
  if (LITTLE_ENDIAN) {
    const out = new Int16Array(view.buffer, view.byteOffset + HEADER_BYTES, frames * count);
    if (count === 2 && channels[0] === channels[1]) {
      // One channel given twice (mono written as two): each sample is converted once.
      const channel = channels[0]!;
      for (let f = 0, at = 0; f < frames; f += 1, at += 2) {
        const value = toInt16(channel[from + f]!);
        out[at] = value;
        out[at + 1] = value;
      }
      return;
    }
    for (let c = 0; c < count; c += 1) {
      const channel = channels[c]!;
      for (let f = 0, at = c; f < frames; f += 1, at += count)
        out[at] = toInt16(channel[from + f]!);
    }
    return;
  }
  for (let f = 0; f < frames; f += 1) {
    for (let c = 0; c < count; c += 1) {
      view.setInt16(HEADER_BYTES + (f * count + c) * 2, toInt16(channels[c]![from + f]!), true);
    }
  }
}

const ascii = (view: DataView, at: number, text: string): void => {
  for (let i = 0; i < text.length; i += 1) view.setUint8(at + i, text.charCodeAt(i));
};

/**
 * A WAV file of the frames from `start` to `end` (seconds) of one or two equally long channels, with the
 * comment embedded. Refuses a bad range with "Invalid decoded audio range" and more than 100 MiB of samples
 * with "Excerpt exceeds the 100 MiB output limit".
 */
export function writeWav(
  channels: Float32Array[],
  rate: number,
  start: number,
  end: number,
  comment: string,
): Uint8Array {
  const length = validate(channels, rate, start, end);
  const from = Math.floor(start * rate);
  const to = Math.min(length, Math.ceil(end * rate));
  const frames = Math.max(0, to - from);
  const count = channels.length;
  const dataBytes = frames * count * 2;
  if (dataBytes > MAX_WAV_DATA_BYTES) throw new Error(OUTPUT_TOO_LARGE);
  const note = commentBytes(comment);
  const pad = note.length % 2;
  const total = HEADER_BYTES + dataBytes + LIST_HEADER_BYTES + note.length + pad;

  const bytes = new Uint8Array(total);
  const view = new DataView(bytes.buffer);
  ascii(view, 0, 'RIFF');
  view.setUint32(4, total - 8, true);
  ascii(view, 8, 'WAVEfmt ');
  view.setUint32(16, 16, true);
  view.setUint16(20, 1, true);
  view.setUint16(22, count, true);
  view.setUint32(24, rate, true);
  view.setUint32(28, rate * count * 2, true);
  view.setUint16(32, count * 2, true);
  view.setUint16(34, 16, true);
  ascii(view, 36, 'data');
  view.setUint32(40, dataBytes, true);
  writeSamples(view, channels, from, frames);

  const list = HEADER_BYTES + dataBytes;
  ascii(view, list, 'LIST');
  view.setUint32(list + 4, 12 + note.length + pad, true);
  ascii(view, list + 8, 'INFOICMT');
  view.setUint32(list + 16, note.length, true);
  bytes.set(note, list + LIST_HEADER_BYTES);
  return bytes;
}
