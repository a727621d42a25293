import { defineOp, invalid } from '../../records/ops/index';
import { BAD_MS, TOO_MANY_MARKS } from './messages';
import { cleanLabel, isIntegerIn, MAX_RECORDING_MS, mustRecording } from './recording';

// A time mark set while recording: a moment of the recording, with an optional short label.

export const MAX_MARKS = 500;
export const MARK_LABEL_LIMIT = 80;

defineOp({
  name: 'voice.mark',
  label: 'Mark',
  mode: 'offline',
  undoable: true,
  roles: ['web'],
  exec(ctx, args) {
    const { record, audio } = mustRecording(ctx, args);
    const ms = args.ms;
    if (!isIntegerIn(ms, 0, MAX_RECORDING_MS)) throw invalid(BAD_MS, 'ms');
    if (audio.marks.length >= MAX_MARKS) throw invalid(TOO_MANY_MARKS);
    const label = cleanLabel(args.label, MARK_LABEL_LIMIT);
    const mark = label === '' ? { ms } : { ms, label };
    // A stable sort keeps marks at the same moment in the order they were set.
    const marks = [...audio.marks, mark].sort((a, b) => Number(a.ms) - Number(b.ms));
    ctx.patch(record.id, { audio: { ...audio, marks } });
  },
});
