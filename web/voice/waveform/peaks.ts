// The playback waveform: each piece of a recording decoded and reduced to a share of about 2,048 loudness values,
// normalised so that quiet recordings still show their shape, then drawn as bars at a fixed pitch.

export const WAVEFORM_MAX_MS = 600_000;
export const WAVEFORM_MAX_PIECE_BYTES = 12_582_912;
export const WAVEFORM_VALUES = 2048;
export const BAR_PITCH = 4;
export const BAR_WIDTH = 2;
export const BOX_HEIGHT = 112;
export const BAR_SCALE = 88;

const SILENCE = 0.0001;
const MAX_GAIN = 8;
const TARGET_LEVEL = 0.85;
const REFERENCE_RANK = 0.95;
const CURVE = 0.7;

/** The decoded samples of a piece, one array per channel. */
export interface DecodedAudio {
  readonly channels: readonly Float32Array[];
}

export interface WaveformPiece {
  readonly blob?: Blob | null;
  readonly ms: number;
}

/** How many values a piece contributes: its share of about 2,048, at least one. */
export function bucketCount(piece: WaveformPiece, total: number, pieces: number): number {
  const ms = piece.ms > 0 ? piece.ms : total / pieces;
  return Math.max(1, Math.round((WAVEFORM_VALUES * ms) / total));
}

/** Each bucket's loudness (¾ root mean square, ¼ peak, at most 1), the loudest channel per bucket. */
export function bucketValues(channels: readonly Float32Array[], count: number): number[] {
  const values = new Array<number>(count).fill(0);
  for (const samples of channels) {
    for (let bucket = 0; bucket < count; bucket += 1) {
      const start = Math.floor((bucket * samples.length) / count);
      const end = Math.floor(((bucket + 1) * samples.length) / count);
      if (end <= start) continue;
      let squares = 0;
      let peak = 0;
      for (let i = start; i < end; i += 1) {
        const sample = samples[i]!;
        squares += sample * sample;
        const size = Math.abs(sample);
        if (size > peak) peak = size;
      }
      const value = Math.min(1, 0.75 * Math.sqrt(squares / (end - start)) + 0.25 * peak);
      if (value > values[bucket]!) values[bucket] = value;
    }
  }
  return values;
}

/** Values scaled so that the 95th percentile of the audible ones reaches 0.85 (at most 8×), then curved. */
export function normaliseValues(values: readonly number[]): number[] {
  const audible = values.filter((value) => value > SILENCE).sort((a, b) => a - b);
  const reference =
    audible.length === 0 ? 1 : audible[Math.floor((audible.length - 1) * REFERENCE_RANK)]!;
  const gain = Math.min(MAX_GAIN, TARGET_LEVEL / Math.max(SILENCE, reference));
  return values.map((value) => (value > SILENCE ? Math.min(1, value * gain) ** CURVE : 0));
}

/** The bars of a width: one per 4 pixels (at least one), each the loudest value that falls in it. */
export function barValues(values: readonly number[], width: number): number[] {
  const count = Math.max(1, Math.floor(width / BAR_PITCH));
  if (values.length === 0) return new Array<number>(count).fill(0);
  const bars: number[] = [];
  for (let bar = 0; bar < count; bar += 1) {
    const start = Math.floor((bar * values.length) / count);
    const end = Math.max(start + 1, Math.floor(((bar + 1) * values.length) / count));
    let loudest = 0;
    for (let i = start; i < end; i += 1) loudest = Math.max(loudest, values[i]!);
    bars.push(loudest);
  }
  return bars;
}

/** A bar's height in the 112-unit box. */
export const barHeight = (value: number): number => Math.max(2, value * BAR_SCALE);

/**
 * The normalised values of a recording's pieces, or null when it gets none: too long, a piece without audio or
 * larger than 12 MiB, or any piece that does not decode.
 */
export async function waveformOf(
  pieces: readonly WaveformPiece[],
  total: number,
  decode: (blob: Blob) => Promise<DecodedAudio>,
): Promise<number[] | null> {
  if (pieces.length === 0 || !(total > 0) || total > WAVEFORM_MAX_MS) return null;
  const values: number[] = [];
  try {
    for (const piece of pieces) {
      const blob = piece.blob;
      if (!blob || blob.size > WAVEFORM_MAX_PIECE_BYTES) return null;
      const decoded = await decode(blob);
      values.push(...bucketValues(decoded.channels, bucketCount(piece, total, pieces.length)));
    }
  } catch {
    return null;
  }
  return normaliseValues(values);
}
