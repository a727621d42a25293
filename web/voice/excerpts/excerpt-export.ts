import { writeWav } from './wav';

// Turning a saved range into a WAV file on the device: only the pieces of the loaded recording that overlap the
// range are decoded, and the record must stay as it was while that runs, or the file could name a range that no
// longer matches what it holds.

export const EXCERPT_RATE = 48_000;
export const MAX_EXPORT_MS = 600_000;
export const MAX_EXPORT_BYTES = 33_554_432;

export const EXPORT_LIMITS =
  'Local excerpt export supports complete playable recordings up to 10 minutes and 32 MiB. Open the recording and wait for playback to load.';
export const DECODED_TOO_SHORT =
  'Decoded audio is shorter than the saved range. Choose a shorter range.';
export const RECORDING_CHANGED = 'Recording changed. Review the range and retry.';

export const EXCERPT_FILE = 'sorn-voice-excerpt.wav';
export const EXCERPT_TYPE = 'audio/wav';

export interface ExcerptPiece {
  readonly ms: number;
  readonly from: number;
  readonly blob?: Blob | null;
}

/** The player as the export reads it. */
export interface ExcerptSource {
  readonly id: string | null;
  readonly ready: boolean;
  readonly pieces: readonly ExcerptPiece[];
}

export interface DecodedChannels {
  readonly channels: readonly Float32Array[];
}

export interface ExcerptPorts {
  /** Saves pending edits first, so the record read next is the one the user sees. */
  readonly flush: () => Promise<void>;
  /** The recording's record as JSON text now, or null when it is gone. */
  readonly recordJson: () => string | null;
  /** Decodes a piece at `rate` samples per second. */
  readonly decode: (blob: Blob, rate: number) => Promise<DecodedChannels>;
}

export interface ExcerptRequest {
  readonly recordId: string;
  readonly label: string;
  readonly start: number;
  readonly end: number;
}

/** Whether the loaded audio is within what the export handles; else the limits message. */
export function checkExportable(
  source: ExcerptSource,
  recordId: string,
): asserts source is ExcerptSource & { pieces: readonly (ExcerptPiece & { blob: Blob })[] } {
  const { pieces } = source;
  let ms = 0;
  let bytes = 0;
  for (const piece of pieces) {
    if (!piece.blob || !(piece.ms > 0)) throw new Error(EXPORT_LIMITS);
    ms += piece.ms;
    bytes += piece.blob.size;
  }
  if (
    source.id !== recordId ||
    !source.ready ||
    pieces.length === 0 ||
    ms > MAX_EXPORT_MS ||
    bytes > MAX_EXPORT_BYTES
  )
    throw new Error(EXPORT_LIMITS);
}

const framesAt = (ms: number): number => (ms / 1000) * EXCERPT_RATE;

/** The comment the file carries: where it came from and exactly which range it holds. */
export const excerptComment = (request: ExcerptRequest): string =>
  `Sorn Voice source ${request.recordId}; range ${String(request.start)}-${String(request.end)} ms; ${request.label}`;

function join(parts: readonly Float32Array[], frames: number): Float32Array {
  const joined = new Float32Array(frames);
  let at = 0;
  for (const part of parts) {
    joined.set(part, at);
    at += part.length;
  }
  return joined;
}

/** The WAV bytes of the range, two channels at 48,000 Hz (mono audio is written to both). */
export async function excerptWav(
  request: ExcerptRequest,
  source: ExcerptSource,
  ports: ExcerptPorts,
  abandoned: () => boolean = () => false,
): Promise<Uint8Array | null> {
  await ports.flush();
  checkExportable(source, request.recordId);
  const pieces = [...source.pieces];
  const before = ports.recordJson();
  const left: Float32Array[] = [];
  const right: Float32Array[] = [];
  let frames = 0;
  for (const piece of pieces) {
    const start = Math.max(request.start, piece.from);
    const end = Math.min(request.end, piece.from + piece.ms);
    if (start >= end) continue;
    const decoded = await ports.decode(piece.blob, EXCERPT_RATE);
    if (abandoned()) return null;
    const first = decoded.channels[0];
    const length = first?.length ?? 0;
    const from = Math.floor(framesAt(start - piece.from));
    const to = Math.min(length, Math.ceil(framesAt(end - piece.from)));
    if (!first || to <= from || to - from < Math.floor(framesAt(end - start)) - 1)
      throw new Error(DECODED_TOO_SHORT);
    const part = first.subarray(from, to);
    left.push(part);
    right.push(decoded.channels[1]?.subarray(from, to) ?? part);
    frames += to - from;
  }
  if (frames === 0 || before === null || ports.recordJson() !== before)
    throw new Error(RECORDING_CHANGED);
  // Mono audio gives both channels the same samples: one joined copy serves both.
  const joinedLeft = join(left, frames);
  const mono = right.every((part, at) => part === left[at]);
  const channels = [joinedLeft, mono ? joinedLeft : join(right, frames)];
  return writeWav(channels, EXCERPT_RATE, 0, frames / EXCERPT_RATE, excerptComment(request));
}
