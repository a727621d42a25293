import { addChip, type Draft } from './draft';

// `#home`: the first tag that names a project or place is the context; a tag that names nothing is shown as such
// and kept as a word of the title.

const TAG = /^#([A-Za-z][A-Za-z0-9-]*)[.,;:!?]?$/;

export function tagRule(draft: Draft, index: number): boolean {
  const word = draft.words[index];
  const match = word ? TAG.exec(word.text) : null;
  if (!match || draft.kind === 'note') return false;
  const tag = (match[1] ?? '').toLowerCase();
  const id = draft.names?.tag.get(tag);
  if (id === undefined) {
    addChip(draft, 'unknown-tag', index, index, { value: tag }, false);
  } else if (draft.context === undefined) {
    draft.context = id;
    addChip(draft, 'context', index, index, { value: tag, id });
  }
  return true;
}
