import { noteTitle, type StoredRecord } from '../../records/index';
import { commentList, freeNotes, hidesHeading, type MarkLike } from '../comments/comment-model';

// A recording's comments and free-form notes as a file that leaves the vault: the exact milliseconds and the
// record id tie it back to the recording; the audio itself is not part of it.

export type CommentsFormat = 'markdown' | 'json';

export const UNTITLED_RECORDING = 'Recording';

export interface ExportedComment {
  readonly milliseconds: number;
  readonly timestamp: string;
  readonly text: string;
}

export interface CommentsDocument {
  readonly version: 1;
  readonly recording: string;
  readonly title: string;
  readonly started: string | null;
  readonly duration: number;
  readonly comments: readonly ExportedComment[];
  readonly notes: string;
}

type Bag = Readonly<Record<string, unknown>>;

const isBag = (value: unknown): value is Bag =>
  typeof value === 'object' && value !== null && !Array.isArray(value);

/** What the export holds, read from the record and its body the way the recording page reads them. */
export function commentsDocument(recording: StoredRecord, body: string): CommentsDocument {
  const audio: Bag = isBag(recording.audio) ? recording.audio : {};
  const marks: MarkLike[] = Array.isArray(audio.marks) ? audio.marks.filter(isBag) : [];
  const title = noteTitle(recording);
  return {
    version: 1,
    recording: recording.id,
    title: title === '' ? UNTITLED_RECORDING : title,
    started: typeof audio.started === 'string' ? audio.started : null,
    duration: typeof audio.ms === 'number' && Number.isFinite(audio.ms) ? audio.ms : 0,
    comments: commentList(body, marks).map((comment) => ({
      milliseconds: comment.ms,
      timestamp: comment.at,
      text: comment.text,
    })),
    notes: freeNotes(body, hidesHeading(body, title)),
  };
}

// Markdown renderers pass raw HTML through; entities keep a comment's text from becoming markup.
const escape = (value: string | number | null): string =>
  String(value ?? '')
    .replace(/&/g, '&amp;')
    .replace(/</g, '&lt;')
    .replace(/>/g, '&gt;');

function markdown(doc: CommentsDocument): string {
  const blocks = [
    `# ${escape(doc.title)}\n\nSource: ${escape(doc.recording)}\nStarted: ${escape(doc.started)}`,
    ...doc.comments.map(
      (comment) =>
        `## ${escape(comment.timestamp)} · ${escape(comment.milliseconds)} ms\n\n${escape(comment.text)}`,
    ),
  ];
  if (doc.notes !== '') blocks.push(`## Notes\n\n${escape(doc.notes)}`);
  return blocks.join('\n\n');
}

/** The recording's comments and notes as Markdown (values HTML-escaped) or as pretty-printed JSON. */
export function commentsExport(
  recording: StoredRecord,
  body: string,
  format: CommentsFormat,
): string {
  const doc = commentsDocument(recording, body);
  return format === 'json' ? JSON.stringify(doc, null, 2) : markdown(doc);
}

/** The file a format downloads as. */
export function commentsFile(format: CommentsFormat): { name: string; type: string } {
  return format === 'json'
    ? { name: 'sorn-voice-comments.json', type: 'application/json' }
    : { name: 'sorn-voice-comments.md', type: 'text/markdown;charset=utf-8' };
}
