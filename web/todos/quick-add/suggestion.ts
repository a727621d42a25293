import {
  memo,
  normalise,
  recordsOfType,
  shortName,
  type WorkspaceState,
} from '../../records/index';
import type { QuickSuggestion } from './types';
import type { Word } from './words';

// A person's name typed as a plain word ("Call Alex") is offered as a mention. Only a name that points at exactly one
// person is offered: a guess between two people would link the wrong one half the time.

interface Candidate {
  readonly id: string;
  readonly short: string;
  readonly handle: string;
}

const TRAILING = /[.,;:!?]+$/;

/** Everyone who may be suggested, by normalised short name and by handle. */
function candidatesByName(state: WorkspaceState): ReadonlyMap<string, readonly Candidate[]> {
  return memo(state, 'todos.quick-add.people', () => {
    const byName = new Map<string, Candidate[]>();
    const file = (name: string, candidate: Candidate): void => {
      if (name === '') return;
      const list = byName.get(name) ?? [];
      if (!list.includes(candidate)) list.push(candidate);
      byName.set(name, list);
    };
    for (const person of recordsOfType(state, 'person')) {
      if (person.archived || person.isYou === true || typeof person.handle !== 'string') continue;
      const candidate = { id: person.id, short: shortName(person), handle: person.handle };
      file(normalise(candidate.short), candidate);
      file(normalise(candidate.handle), candidate);
    }
    return byName;
  });
}

/** The first title word that names exactly one person not yet mentioned. */
export function suggestionFor(
  state: WorkspaceState,
  titleWords: readonly Word[],
  people: readonly string[],
): QuickSuggestion | undefined {
  const byName = candidatesByName(state);
  for (const word of titleWords) {
    const bare = word.text.replace(TRAILING, '');
    if (bare.length < 3 || bare.startsWith('@') || bare.startsWith('#')) continue;
    const matches = byName.get(normalise(bare));
    const only = matches?.length === 1 ? matches[0] : undefined;
    if (!only || people.includes(only.id)) continue;
    return {
      id: only.id,
      label: `Link @${only.short}?`,
      word: bare,
      start: word.start,
      end: word.start + bare.length,
      insert: `@${only.handle}`,
    };
  }
  return undefined;
}
