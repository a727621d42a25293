import { bodyOf, dispatch, type OpError, type WorkspaceState } from '../../records/index';
import { collapseWhitespace, type Comment, withComment } from '../comments/comment-model';

// How the recording page saves comments: quietly through the write pipeline; a refusal becomes an error with its
// message (or the given one), which the draft keeps beside the text.

export const RECORDING_GONE = 'This recording is no longer available. Your comment is kept.';
export const COMMENT_NOT_SAVED = 'Comment could not be saved. Your text is kept.';
export const EDIT_NOT_SAVED = 'Comment could not be saved. Your text is still here.';

type Dispatch = typeof dispatch;

async function send(
  run: Dispatch,
  op: string,
  args: Readonly<Record<string, unknown>>,
  fallback: string,
): Promise<void> {
  let refusal: OpError | null = null;
  const result = await run(op, args, {
    quiet: true,
    onError: (error) => {
      refusal = error;
    },
  });
  if (!result) throw new Error((refusal as OpError | null)?.message || fallback);
}

/** A typed comment at `ms`, appended to the recording's current body against its current version. */
export async function addComment(
  state: WorkspaceState | null,
  id: string,
  ms: number,
  text: string,
  run: Dispatch = dispatch,
): Promise<void> {
  if (collapseWhitespace(text) === '') return;
  if (!state?.recs.has(id)) throw new Error(RECORDING_GONE);
  const body = withComment(bodyOf(state, id), ms, text);
  await send(run, 'body.set', { id, body, base: state.etags.get(id) ?? null }, COMMENT_NOT_SAVED);
}

/** An edit of one listed comment: its line or its mark, naming what it expects to replace. */
export function editComment(
  id: string,
  comment: Comment,
  text: string,
  run: Dispatch = dispatch,
): Promise<void> {
  const place = comment.kind === 'mark' ? { index: comment.place } : { line: comment.place };
  return send(
    run,
    'voice.comment.edit',
    { id, kind: comment.kind, text, expected: comment.expected, ...place },
    EDIT_NOT_SAVED,
  );
}

/** An edit of the free-form notes as they were shown. */
export function editNotes(
  id: string,
  shown: string,
  hideHeading: boolean,
  text: string,
  run: Dispatch = dispatch,
): Promise<void> {
  return send(
    run,
    'voice.comment.edit',
    { id, kind: 'prose', text, expected: shown, hideHeading },
    EDIT_NOT_SAVED,
  );
}
