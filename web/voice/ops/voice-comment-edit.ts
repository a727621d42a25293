import { defineOp, invalid, opDef, runNested, type OpContext } from '../../records/ops/index';
import {
  bodyLines,
  collapseWhitespace,
  freeNotes,
  parseCommentLine,
  replaceLineText,
  withNotes,
} from '../comments/comment-model';
import {
  BAD_COMMENT,
  COMMENT_CHANGED,
  COMMENTS_CHANGED,
  EMPTY_COMMENT,
  MARK_TEXT_LENGTH,
  STOP_BEFORE_EDITING,
} from './messages';
import { isIntegerIn, mustRecording } from './recording';
import { MARK_LABEL_LIMIT } from './voice-mark';

// Editing one comment of a finished recording: a typed comment's line, a mark's label, or the free-form notes.
// Every edit names what it expects to replace, so an edit made from a stale view is refused and kept by its editor.

export const COMMENT_TEXT_LIMIT = 500_000;

function setBody(ctx: OpContext, id: string, body: string): void {
  if (opDef('body.set')) runNested(ctx, { op: 'body.set', args: { id, body } });
  else ctx.setBody(id, body);
}

defineOp({
  name: 'voice.comment.edit',
  label: 'Edit comment',
  mode: 'offline',
  undoable: true,
  roles: ['web'],
  exec(ctx, args) {
    const { record, audio } = mustRecording(ctx, args);
    if (audio.status === 'recording') throw invalid(STOP_BEFORE_EDITING);
    const { text, expected, kind } = args;
    if (
      typeof text !== 'string' ||
      text.length > COMMENT_TEXT_LIMIT ||
      typeof expected !== 'string'
    )
      throw invalid(BAD_COMMENT);
    const body = ctx.body(record.id) ?? '';

    if (kind === 'mark') {
      const index = args.index;
      const mark = isIntegerIn(index, 0, audio.marks.length - 1) ? audio.marks[index] : undefined;
      if (!mark || JSON.stringify(mark) !== expected) throw invalid(COMMENT_CHANGED);
      const label = collapseWhitespace(text);
      const length = [...label].length;
      if (length < 1 || length > MARK_LABEL_LIMIT) throw invalid(MARK_TEXT_LENGTH);
      const marks = audio.marks.map((each, at) => (at === index ? { ...each, label } : each));
      ctx.patch(record.id, { audio: { ...audio, marks } });
      return;
    }
    if (kind === 'line') {
      const lines = bodyLines(body);
      const index = args.line;
      const line = isIntegerIn(index, 0, lines.length - 1) ? lines[index] : undefined;
      if (line === undefined || line !== expected || !parseCommentLine(line))
        throw invalid(COMMENT_CHANGED);
      if (collapseWhitespace(text) === '') throw invalid(EMPTY_COMMENT);
      lines[index as number] = replaceLineText(line, text);
      setBody(ctx, record.id, lines.join('\n'));
      return;
    }
    if (kind === 'prose') {
      const hide = args.hideHeading === true;
      if (freeNotes(body, hide) !== expected) throw invalid(COMMENTS_CHANGED);
      setBody(ctx, record.id, withNotes(body, hide, text));
      return;
    }
    throw invalid(BAD_COMMENT);
  },
});
