import type { OpArgs, OpContext } from '../../records/ops/index';
import { isPlainObject, notFound, stringArg } from '../../records/ops/index';
import type { StoredRecord } from '../../records/index';

// What the voice operations share: finding the recording a call names and cleaning the short texts it carries.

export const RECORDING_NOT_FOUND = 'Recording not found';
export const MAX_RECORDING_MS = 14_400_000;

/** A recording's `audio` facet as the operations read and rewrite it. */
export type AudioFacet = Readonly<Record<string, unknown>> & {
  readonly segments: readonly Readonly<Record<string, unknown>>[];
  readonly marks: readonly Readonly<Record<string, unknown>>[];
};

export interface Recording {
  readonly record: StoredRecord;
  readonly audio: AudioFacet;
}

function listOf(value: unknown): Readonly<Record<string, unknown>>[] {
  return Array.isArray(value) ? value.filter(isPlainObject) : [];
}

/** The recording named by `id`: a record with an `audio` facet, else `not-found` "Recording not found". */
export function mustRecording(ctx: OpContext, args: OpArgs): Recording {
  const id = stringArg(args, 'id') ?? '';
  const record = id ? ctx.get(id) : undefined;
  if (!record || !isPlainObject(record.audio)) throw notFound(RECORDING_NOT_FOUND);
  const audio = record.audio;
  return {
    record,
    audio: { ...audio, segments: listOf(audio.segments), marks: listOf(audio.marks) },
  };
}

/** Whether the value is a whole number within the bounds. */
export function isIntegerIn(value: unknown, min: number, max: number): value is number {
  return typeof value === 'number' && Number.isInteger(value) && value >= min && value <= max;
}

// Format (Cf) and control (Cc) characters would hide or break a label in lists and tooltips.
const INVISIBLE = /[\p{Cc}\p{Cf}]/gu;

/** Invisible characters become spaces, whitespace runs collapse, the ends are trimmed and the text is cut. */
export function cleanLabel(value: unknown, limit: number): string {
  if (typeof value !== 'string') return '';
  const cleaned = value.replace(INVISIBLE, ' ').replace(/\s+/g, ' ').trim();
  return [...cleaned].slice(0, limit).join('');
}
