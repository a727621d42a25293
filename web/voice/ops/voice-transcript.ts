import { keyOf } from '../../records/index';
import { defineOp, forbidden, invalid, notFound, type Actor } from '../../records/ops/index';
import { parseSegments, writeSegments, type Correction } from '../transcripts/transcript-body';
import { BAD_TIME } from './messages';
import { cleanLabel, mustRecording } from './recording';

// Transcripts come from a transcription service acting as the transcription rule; the owner only corrects single
// segments. A new transcript replaces the old one wholesale, corrections included, because its segments and
// their indexes are new.

export const TRANSCRIPT_BYTES = 1_048_576;
export const ENGINE_LIMIT = 80;
export const LANG_LIMIT = 8;
export const CORRECTION_LIMIT = 500;
export const MAX_CORRECTIONS = 2_000;
export const MAX_CORRECTION_BYTES = 204_800;

export const NOT_TRANSCRIBER = 'Only the transcription service writes transcripts';
export const BAD_TRANSCRIPT_ID = 'Bad transcript id';
export const TRANSCRIPT_TOO_LARGE = 'A transcript is up to 1 MB';
export const NO_TRANSCRIPT = 'No transcript yet';
export const BAD_INDEX = 'Bad i';
export const CORRECTION_TOO_LONG = 'A correction is up to 500 characters';
export const NO_MORE_CORRECTIONS = 'This transcript holds no more corrections';

const DATE_TIME = /^\d{4}-\d{2}-\d{2}(T\d{2}:\d{2}(:\d{2})?)?$/;
const isDateTime = (value: unknown): value is string =>
  typeof value === 'string' && DATE_TIME.test(value);

const utf8Bytes = (text: string): number => new TextEncoder().encode(text).length;

export const isTranscriber = (actor: Actor): boolean =>
  actor.who === 'rule' && actor.device === 'transcriber';

defineOp({
  name: 'voice.transcript.set',
  label: 'Transcribe',
  mode: 'offline',
  undoable: false,
  roles: ['transcriber'],
  exec(ctx, args) {
    // The engine leaves roles to the operations; a transcript is never the owner's to write.
    if (!isTranscriber(ctx.env.actor)) throw forbidden(NOT_TRANSCRIBER);
    const { record, audio } = mustRecording(ctx, args);
    const key = keyOf(record.id);
    const id = `transcript:${key}`;
    if (args.transcript !== id) throw invalid(BAD_TRANSCRIPT_ID, 'transcript');
    const body = args.body;
    if (typeof body !== 'string' || utf8Bytes(body) > TRANSCRIPT_BYTES)
      throw invalid(TRANSCRIPT_TOO_LARGE, 'body');
    if (!isDateTime(args.at)) throw invalid(BAD_TIME, 'at');
    const fields = {
      slug: key,
      title: null,
      item: record.id,
      engine: cleanLabel(args.engine, ENGINE_LIMIT) || 'unknown',
      lang: cleanLabel(args.lang, LANG_LIMIT) || 'auto',
      createdAt: args.at,
      outside: true,
    };
    if (ctx.get(id)) ctx.patch(id, { ...fields, corrections: undefined });
    else ctx.create({ id, type: 'transcript', ...fields });
    ctx.setBody(id, writeSegments(parseSegments(body)));
    if (audio.transcript !== id) ctx.patch(record.id, { audio: { ...audio, transcript: id } });
  },
});

function correctionsOf(value: unknown): Correction[] {
  return Array.isArray(value)
    ? value.filter(
        (entry): entry is Correction =>
          typeof entry === 'object' &&
          entry !== null &&
          Number.isInteger((entry as Correction).i) &&
          typeof (entry as Correction).text === 'string',
      )
    : [];
}

defineOp({
  name: 'voice.correct',
  label: 'Correct',
  mode: 'offline',
  undoable: true,
  roles: ['web'],
  exec(ctx, args) {
    const { audio } = mustRecording(ctx, args);
    const transcript = typeof audio.transcript === 'string' ? ctx.get(audio.transcript) : undefined;
    if (!transcript || transcript.type !== 'transcript') throw notFound(NO_TRANSCRIPT);
    const segments = parseSegments(ctx.body(transcript.id) ?? '');
    const i = args.i;
    if (typeof i !== 'number' || !Number.isInteger(i) || i < 0 || i >= segments.length)
      throw invalid(BAD_INDEX, 'i');
    if (typeof args.text !== 'string' || args.text.length > CORRECTION_LIMIT)
      throw invalid(CORRECTION_TOO_LONG, 'text');
    if (!isDateTime(args.at)) throw invalid(BAD_TIME, 'at');
    const correction: Correction = {
      i,
      text: cleanLabel(args.text, CORRECTION_LIMIT),
      at: args.at,
    };
    const corrections = [
      ...correctionsOf(transcript.corrections).filter((entry) => entry.i !== i),
      correction,
    ].sort((a, b) => a.i - b.i);
    const bytes = corrections.reduce((sum, entry) => sum + utf8Bytes(entry.text), 0);
    if (corrections.length > MAX_CORRECTIONS || bytes > MAX_CORRECTION_BYTES)
      throw invalid(NO_MORE_CORRECTIONS);
    ctx.patch(transcript.id, { corrections });
  },
});
