import { addChip, type Draft } from './draft';

// `@alex`: the person (or organisation) with that handle joins the todo; the mention stays in the title, where it
// reads naturally ("Meet @alex").

const HANDLE = /^@([A-Za-z0-9][A-Za-z0-9-]*)/;

export function handleRule(draft: Draft, index: number): boolean {
  const word = draft.words[index];
  const match = word ? HANDLE.exec(word.text) : null;
  if (!match) return false;
  const id = draft.names?.handle.get((match[1] ?? '').toLowerCase());
  if (id !== undefined && !draft.people.includes(id)) {
    draft.people.push(id);
    addChip(draft, 'person', index, index, { id }, false);
  }
  return true;
}
