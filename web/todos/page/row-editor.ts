import type { Call } from './destinations';

// What an expanded row saves when it closes: the title through the todo's own edit (which reads mentions and
// tags out of it) and the notes as a property. An emptied title is not saved; the todo keeps its text.

export const TITLE_NOT_SAVED = 'Could not save the task title';
export const NOTES_NOT_SAVED = 'Could not save the task notes';

export interface EditorDraft {
  readonly title: string;
  readonly notes: string;
}

export function editorSaves(id: string, before: EditorDraft, after: EditorDraft): Call[] {
  const calls: Call[] = [];
  const title = after.title.trim();
  if (title !== '' && title !== before.title.trim()) {
    calls.push({ op: 'todo.edit', args: { id, text: title } });
  }
  if (after.notes !== before.notes) {
    calls.push({
      op: 'prop.set',
      args: { id, key: 'notes', value: after.notes === '' ? null : after.notes },
    });
  }
  return calls;
}
