import { defineOp, forbidden, invalid } from '../../records/ops/index';
import { BAD_STATUS, notYours, TRANSCRIBED } from './messages';
import { cleanLabel, mustRecording } from './recording';

// A recording's status. The owner's screens end a capture in `local`; the transcription rule owns the statuses of
// a transcript, and a transcribed recording is no longer the owner's to change.

export const RECORDING_STATUSES = [
  'recording',
  'interrupted',
  'uploading',
  'stored',
  'queued',
  'transcribing',
  'ready',
  'failed',
  'local',
] as const;
export type RecordingStatus = (typeof RECORDING_STATUSES)[number];

export const REASON_LIMIT = 120;
const TRANSCRIBER_STATUSES: readonly string[] = ['transcribing', 'ready', 'failed'];
const TRANSCRIBER_ONLY: readonly string[] = ['transcribing', 'ready'];

const isStatus = (value: unknown): value is RecordingStatus =>
  typeof value === 'string' && (RECORDING_STATUSES as readonly string[]).includes(value);

defineOp({
  name: 'voice.status',
  label: 'Update',
  mode: 'offline',
  undoable: false,
  roles: ['web', 'transcriber'],
  exec(ctx, args) {
    const { record, audio } = mustRecording(ctx, args);
    const status = args.status;
    if (!isStatus(status)) throw invalid(BAD_STATUS, 'status');
    const actor = ctx.env.actor;
    const transcriber = actor.who === 'rule' && actor.device === 'transcriber';
    const allowed = transcriber
      ? TRANSCRIBER_STATUSES.includes(status)
      : !TRANSCRIBER_ONLY.includes(status);
    if (!allowed) throw forbidden(notYours(status), 'status');
    if (!transcriber && audio.status === 'ready') throw invalid(TRANSCRIBED, 'status');
    const reason = cleanLabel(args.reason, REASON_LIMIT);
    const { reason: _previous, ...rest } = audio;
    ctx.patch(record.id, { audio: { ...rest, status, ...(reason === '' ? {} : { reason }) } });
  },
});
