import type { LookupTables } from '../../records/index';
import type { ChipKind, QuickChip, QuickKind, RepeatRule } from './types';
import type { Word } from './words';

// The working record of one parse. Rules read words from it, mark the ones they take and note what they found;
// the pipeline turns it into the result at the end.

/** A reminder as read: the clock time is put on a day only once every word has been read. */
export type DraftReminder = { readonly time: string } | { readonly offset: number };

export interface Draft {
  readonly line: string;
  readonly words: readonly Word[];
  readonly consumed: boolean[];
  readonly today: string;
  /** Tags and handles of the workspace; absent when the line is parsed without a state. */
  readonly names?: LookupTables;
  readonly kind: QuickKind;
  readonly people: string[];
  readonly chips: QuickChip[];
  context?: string;
  day?: string;
  time?: string;
  duration?: number;
  reminder?: DraftReminder;
  deadline?: string;
  repeat?: RepeatRule;
}

/** The word at `index` when no rule has taken it, lower-cased. */
export function freeWord(draft: Draft, index: number): string | undefined {
  if (draft.consumed[index] === true) return undefined;
  return draft.words[index]?.text.toLowerCase();
}

/** A chip over the words `first` to `last`; the words stay in the title unless `take` says otherwise. */
export function addChip(
  draft: Draft,
  kind: ChipKind,
  first: number,
  last: number,
  extra: Pick<QuickChip, 'value' | 'id'> = {},
  take = true,
): void {
  const from = draft.words[first];
  const to = draft.words[last];
  if (!from || !to) return;
  if (take) for (let index = first; index <= last; index += 1) draft.consumed[index] = true;
  draft.chips.push({
    kind,
    start: from.start,
    end: to.end,
    raw: draft.line.slice(from.start, to.end),
    ...extra,
  });
}
