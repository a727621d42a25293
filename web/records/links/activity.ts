import { dateText } from '../dates/texts';
import { daysBetween, instantOf, weekdayOf } from '../dates/days';
import { SHORT_WEEKDAYS } from '../dates/names';
import { IMPORT, MANUAL, OWNER, RULE } from '../ops/actor';
import type { ActivityEntry } from '../ops/types';

// What happened to a record, as the Activity section shows it.

/** An entry as shown: runs of one agent's entries fold into the newest, counting the rest in `more`. */
export interface ActivityLine {
  readonly entry: ActivityEntry;
  readonly more: number;
}

export const ACTIVITY_LIMIT = 10;
export const AGENT_RUN_MS = 600_000;
const AGENT_PREFIX = 'agent/';
const QUIET_ACTORS: ReadonlySet<string> = new Set([RULE, IMPORT, MANUAL]);
/** The owner's badge. */
export const OWNER_MONOGRAM = 'TS';

export const isAgent = (actor: string): boolean => actor.startsWith(AGENT_PREFIX);

/** The newest entries of the record and its further ids, newest first, at most ten. */
export function mergeActivity(lists: readonly (readonly ActivityEntry[])[]): ActivityEntry[] {
  const seen = new Set<string>();
  const all: ActivityEntry[] = [];
  for (const list of lists) {
    for (const entry of list) {
      // A subject listed twice (as the record and as one of its ids) must not double its entries.
      const key = `${entry.tx}\u0000${entry.subject}\u0000${entry.verb}\u0000${entry.at}\u0000${entry.text}`;
      if (seen.has(key)) continue;
      seen.add(key);
      all.push(entry);
    }
  }
  all.sort((a, b) => (a.at === b.at ? 0 : a.at < b.at ? 1 : -1));
  return all.slice(0, ACTIVITY_LIMIT);
}

function millis(at: string): number {
  return instantOf(at) ?? 0;
}

/** Folds consecutive entries of the same agent less than ten minutes apart; entries are newest first. */
export function collapseActivity(entries: readonly ActivityEntry[]): ActivityLine[] {
  const lines: { entry: ActivityEntry; more: number; last: ActivityEntry }[] = [];
  for (const entry of entries) {
    const previous = lines.at(-1);
    if (
      previous &&
      isAgent(entry.actor) &&
      previous.last.actor === entry.actor &&
      Math.abs(millis(previous.last.at) - millis(entry.at)) <= AGENT_RUN_MS
    ) {
      previous.more += 1;
      previous.last = entry;
      continue;
    }
    lines.push({ entry, more: 0, last: entry });
  }
  return lines.map(({ entry, more }) => ({ entry, more }));
}

/** "you" for the owner, the agent's name for an agent, else the actor label itself. */
export function whoOf(actor: string): string {
  if (actor.startsWith(OWNER)) return 'you';
  if (isAgent(actor)) return actor.slice(AGENT_PREFIX.length);
  return actor;
}

export type ActivityBadge =
  | { readonly kind: 'agent' }
  | { readonly kind: 'dot' }
  | { readonly kind: 'monogram'; readonly text: string };

export function badgeOf(actor: string): ActivityBadge {
  if (isAgent(actor)) return { kind: 'agent' };
  if (QUIET_ACTORS.has(actor)) return { kind: 'dot' };
  return { kind: 'monogram', text: OWNER_MONOGRAM };
}

/** "today 14:05", "yesterday 09:30", "Tue 14:05" within the week, else the date text. */
export function whenText(at: string, today: string): string {
  const day = at.slice(0, 10);
  const time = at.slice(11, 16);
  const ago = daysBetween(day, today);
  if (ago === 0) return `today ${time}`;
  if (ago === 1) return `yesterday ${time}`;
  if (ago > 1 && ago < 7) return `${SHORT_WEEKDAYS[weekdayOf(day)] ?? ''} ${time}`;
  return dateText(day, today);
}

/** The entry's text as the end of "<who> ...": its first letter in lower case. */
export function lineText(text: string): string {
  return text.length === 0 ? text : text.charAt(0).toLowerCase() + text.slice(1);
}

/** The collapsed button: "Activity · <count> · last by <who> <when>". */
export function activitySummary(lines: readonly ActivityLine[], today: string): string {
  const newest = lines[0];
  if (!newest) return '';
  const count = lines.reduce((sum, line) => sum + 1 + line.more, 0);
  return `Activity · ${count} · last by ${whoOf(newest.entry.actor)} ${whenText(newest.entry.at, today)}`;
}
