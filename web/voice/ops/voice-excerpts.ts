import { defineOp, invalid } from '../../records/ops/index';
import { EXCERPTS_FIELD, excerptsJson, parseExcerpts } from '../excerpts/excerpt-ranges';
import { isPlainObject } from '../../records/ops/index';

// Saving a recording's named excerpt ranges. The whole list is replaced at once and names the list it expects to
// replace, so two panels editing the same recording cannot silently drop each other's ranges.

export const STOP_BEFORE_EXCERPTS = 'Stop an active recording before editing excerpts';
export const EXCERPTS_CHANGED = 'Excerpts changed. Review them again.';
export const INVALID_EXCERPTS = 'Invalid recording excerpts';
export const EXCERPT_BEYOND_RECORDING = 'Excerpt extends beyond the recording';
export const EXCERPTS_SAVED = 'Excerpt ranges saved · Original audio unchanged';

defineOp({
  name: 'voice.excerpts.set',
  label: 'Save recording excerpts',
  mode: 'offline',
  undoable: true,
  roles: ['web'],
  exec(ctx, args) {
    const id = typeof args.id === 'string' ? args.id : '';
    const record = id ? ctx.get(id) : undefined;
    const audio = record?.audio;
    if (!record || !isPlainObject(audio) || record.archived || audio.status === 'recording')
      throw invalid(STOP_BEFORE_EXCERPTS);
    if (args.expected !== excerptsJson(record)) throw invalid(EXCERPTS_CHANGED);
    const ranges = parseExcerpts(args.excerpts);
    if (!ranges) throw invalid(INVALID_EXCERPTS);
    const ms = typeof audio.ms === 'number' ? audio.ms : 0;
    if (ranges.some((range) => range.end > ms)) throw invalid(EXCERPT_BEYOND_RECORDING);
    ctx.patch(record.id, { [EXCERPTS_FIELD]: ranges });
    return { toast: { text: EXCERPTS_SAVED, undo: true } };
  },
});
