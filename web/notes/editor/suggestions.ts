// Suggestions while typing a body: "[[" offers pages and notes, "@" people and organisations, "#" projects and
// places, each followed by entries that create what was typed. Pure: the editor passes the text, the caret and the
// records.

import {
  descriptorOf,
  hasFacet,
  isPage,
  noteTitle,
  normalise,
  type StoredRecord,
  type WorkspaceState,
} from '../../records/index';
import { capitalised, type OfferType } from '../render/references';

export const SUGGESTION_LIMIT = 7;
const LOOK_BACK = 200;
const SIGIL_QUERY = /(^|[\s(])([@#])([\p{L}\p{N}-]{0,40})$/u;
const collator = new Intl.Collator('sl');

export interface Trigger {
  readonly kind: 'link' | 'mention' | 'tag';
  /** Where the trigger ("[[", "@" or "#") starts in the text. */
  readonly start: number;
  readonly query: string;
}

export interface Suggestion {
  readonly label: string;
  /** The type label, or "Note". */
  readonly detail: string;
  readonly insert: string;
  readonly score: number;
  /** A create entry: the page to create first (the note entry only inserts its link). */
  readonly create?: { readonly type: OfferType; readonly title: string };
}

/** What the text just before the caret asks for, or null. */
export function triggerAt(text: string, caret: number): Trigger | null {
  const from = Math.max(0, caret - LOOK_BACK);
  const before = text.slice(from, caret);
  const open = before.lastIndexOf('[[');
  if (open >= 0) {
    const query = before.slice(open + 2);
    if (!query.includes(']]') && !query.includes('\n') && !query.includes('['))
      return { kind: 'link', start: from + open, query };
  }
  const sigil = SIGIL_QUERY.exec(before);
  if (!sigil) return null;
  const start = from + sigil.index + (sigil[1] ?? '').length;
  return { kind: sigil[2] === '@' ? 'mention' : 'tag', start, query: sigil[3] ?? '' };
}

/** How well a title answers a query: 3 starts with it, 2 a word starts with it, 1 contains it, 0 not at all. */
export function scoreTitle(title: string, query: string): number {
  const wanted = normalise(query);
  if (wanted === '') return 1;
  const name = normalise(title);
  if (name.startsWith(wanted)) return 3;
  if (name.split(/[\s-]+/).some((word) => word.startsWith(wanted))) return 2;
  return name.includes(wanted) ? 1 : 0;
}

const typeLabel = (record: StoredRecord): string =>
  hasFacet(record, 'body') ? 'Note' : (descriptorOf(record.type)?.label ?? record.type);

const text = (value: unknown): string => (typeof value === 'string' ? value : '');

function candidates(state: WorkspaceState, trigger: Trigger): Suggestion[] {
  const found: Suggestion[] = [];
  for (const record of state.recs.values()) {
    if (record.archived) continue;
    const title = hasFacet(record, 'body') ? noteTitle(record) : text(record.title);
    let score = 0;
    let insert = '';
    if (trigger.kind === 'mention' && (record.type === 'person' || record.type === 'org')) {
      const handle = text(record.handle);
      if (!handle) continue;
      score = Math.max(scoreTitle(title, trigger.query), scoreTitle(handle, trigger.query));
      insert = `@${handle}`;
    } else if (trigger.kind === 'tag' && (record.type === 'project' || record.type === 'place')) {
      const tag = text(record.tag);
      if (!tag) continue;
      score = scoreTitle(title, trigger.query);
      insert = `#${tag}`;
    } else if (trigger.kind === 'link' && (isPage(record) || hasFacet(record, 'body')) && title) {
      score = scoreTitle(title, trigger.query);
      insert = `[[${title}]]`;
    }
    if (score > 0) found.push({ label: title || insert, detail: typeLabel(record), insert, score });
  }
  return found;
}

function createEntries(trigger: Trigger): Suggestion[] {
  const typed = trigger.query.trim();
  if (typed === '') return [];
  const name = capitalised(typed);
  const entry = (type: OfferType, label: string): Suggestion => ({
    label: `Create ${label} '${name}'`,
    detail: '',
    insert: '',
    score: 0,
    create: { type, title: name },
  });
  if (trigger.kind === 'mention') return [entry('person', 'person')];
  if (trigger.kind === 'tag') return [entry('project', 'project'), entry('place', 'place')];
  return [{ label: `Create note '${typed}'`, detail: '', insert: `[[${typed}]]`, score: 0 }];
}

/** At most seven entries: the best candidates by score and title, then the create entries. */
export function suggestionsFor(state: WorkspaceState, trigger: Trigger): Suggestion[] {
  const ranked = candidates(state, trigger).sort(
    (a, b) => b.score - a.score || collator.compare(a.label, b.label),
  );
  return [...ranked, ...createEntries(trigger)].slice(0, SUGGESTION_LIMIT);
}

/** The text and caret after picking: the trigger up to the caret replaced by the insert and one blank. */
export function applyPick(
  text: string,
  caret: number,
  trigger: Trigger,
  insert: string,
): { text: string; caret: number } {
  const link = trigger.kind === 'link';
  const rest = link && text.startsWith(']]', caret) ? text.slice(caret + 2) : text.slice(caret);
  const added = link ? insert : `${insert} `;
  return { text: text.slice(0, trigger.start) + added + rest, caret: trigger.start + added.length };
}
