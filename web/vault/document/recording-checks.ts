import {
  EXCERPT_EXCEEDS_DURATION,
  INVALID_RECORDING,
  INVALID_TIMELINE,
  INVALID_TRASH,
} from './messages';

// The checks a record with an `audio` facet must pass before a vault is accepted. The record schemas leave
// the facet alone; these are the rules of the recording runtime, the library's trash and the excerpt ranges.

export const MAX_RECORDING_MS = 14400000;
export const MAX_SEGMENTS = 1000;
export const MAX_MARKS = 500;
export const RECORDING_KINDS: readonly string[] = ['memo', 'meeting'];
export const RECORDING_STATUSES: readonly string[] = [
  'recording',
  'interrupted',
  'local',
  'uploading',
  'stored',
  'queued',
  'transcribing',
  'ready',
  'failed',
];

/** The field on a recording record that holds its excerpt ranges. */
export const EXCERPTS_FIELD = 'vanduExcerpts';

type Bag = Record<string, unknown>;

const isBag = (value: unknown): value is Bag =>
  typeof value === 'object' && value !== null && !Array.isArray(value);

const isFiniteAtLeastZero = (value: unknown): value is number =>
  typeof value === 'number' && Number.isFinite(value) && value >= 0;

const STAMP = /^\d{4}-\d{2}-\d{2}T/;
const isStamp = (value: unknown): boolean => typeof value === 'string' && STAMP.test(value);

/** Whether a record carries a recording (an `audio` facet of any value). */
export function hasAudio(record: unknown): record is Bag & { audio: unknown } {
  return isBag(record) && record['audio'] !== undefined;
}

function checkExcerpts(record: Bag, audio: unknown): void {
  const ranges = record[EXCERPTS_FIELD];
  if (!Array.isArray(ranges) || !isBag(audio)) return;
  const ms = audio['ms'];
  if (typeof ms !== 'number' || !Number.isFinite(ms)) return;
  for (const range of ranges) {
    if (isBag(range) && typeof range['end'] === 'number' && range['end'] > ms)
      throw new Error(EXCERPT_EXCEEDS_DURATION);
  }
}

function checkTrash(audio: unknown): void {
  if (!isBag(audio) || audio['trash'] === undefined) return;
  const trash = audio['trash'];
  if (
    !isBag(trash) ||
    !isStamp(trash['at']) ||
    !(trash['archived'] === null || isStamp(trash['archived']))
  ) {
    throw new Error(INVALID_TRASH);
  }
}

function checkFacet(
  audio: unknown,
): asserts audio is Bag & { segments: unknown[]; marks: unknown[] } {
  if (
    !isBag(audio) ||
    !RECORDING_KINDS.includes(audio['kind'] as string) ||
    typeof audio['started'] !== 'string' ||
    !Array.isArray(audio['segments']) ||
    audio['segments'].length > MAX_SEGMENTS ||
    !Array.isArray(audio['marks']) ||
    audio['marks'].length > MAX_MARKS ||
    !isFiniteAtLeastZero(audio['ms']) ||
    audio['ms'] > MAX_RECORDING_MS ||
    !RECORDING_STATUSES.includes(audio['status'] as string)
  ) {
    throw new Error(INVALID_RECORDING);
  }
}

function checkTimeline(audio: Bag & { segments: unknown[]; marks: unknown[] }): void {
  for (const segment of audio.segments) {
    if (
      !isBag(segment) ||
      !Number.isInteger(segment['n']) ||
      (segment['n'] as number) < 0 ||
      typeof segment['mime'] !== 'string' ||
      !isFiniteAtLeastZero(segment['ms'])
    ) {
      throw new Error(INVALID_TIMELINE);
    }
  }
  for (const mark of audio.marks) {
    if (
      !isBag(mark) ||
      !isFiniteAtLeastZero(mark['ms']) ||
      !(mark['label'] === undefined || typeof mark['label'] === 'string')
    ) {
      throw new Error(INVALID_TIMELINE);
    }
  }
}

/**
 * Checks a record that has an `audio` facet, stopping at the first failure: excerpt ranges within the
 * recorded duration ("Excerpt exceeds recording duration"), the trash entry ("Invalid recording trash
 * metadata"), the facet itself ("Invalid recording"), then its segments and marks ("Invalid recording
 * timeline").
 */
export function checkRecording(record: Bag & { audio: unknown }): void {
  checkExcerpts(record, record.audio);
  checkTrash(record.audio);
  checkFacet(record.audio);
  checkTimeline(record.audio);
}
