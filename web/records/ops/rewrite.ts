import type { StoredRecord, WorkspaceState } from '../model/record';
import { folderByRole } from '../selectors/folders';
import { hasFacet } from '../selectors/facets';
import { givenOrNull, isGiven, isPlainObject } from './args';
import {
  dayOf,
  durationOf,
  isExternalEvent,
  isItemSubject,
  linksOf,
  remindersOf,
  timeOf,
} from './item-facts';
import { forbidden, invalid } from './op-error';
import type { OpArgs } from './types';

// Generic calls name a record and a property or relation; the field belongs to a feature operation. Rewriting turns
// such a call into the calls that really change the field, so every feature keeps one road into its own data.

export interface Step {
  readonly op: string;
  readonly args: OpArgs;
}

/** What rewriting reads of the working state. */
export interface RewriteReader {
  readonly state: WorkspaceState;
  get(id: string): StoredRecord | undefined;
  resolve(id: string): StoredRecord | undefined;
}

export const EXTERNAL_EVENT_READ_ONLY = 'Events are read-only. Edit them in Google Calendar.';
const REFERENCE_ARGS = ['id', 'from', 'to', 'todo', 'eventId'] as const;
const SUBJECT_ARGS = ['id', 'from', 'todo'] as const;
const EXTERNAL_EVENT_KEYS = new Set(['title', 'location', 'start', 'end']);
const CONTACT_LISTS: Readonly<Record<string, string>> = {
  email: 'emails',
  phone: 'phones',
  address: 'addresses',
};

function resolveReference(reader: RewriteReader, value: unknown): unknown {
  if (typeof value !== 'string' || reader.get(value)) return value;
  return reader.resolve(value)?.id ?? value;
}

/** Reference arguments that name a record through one of its further ids are replaced by the record's id. */
export function resolveReferences(reader: RewriteReader, args: OpArgs): OpArgs {
  let out: Record<string, unknown> | undefined;
  const set = (key: string, value: unknown): void => {
    out ??= { ...args };
    out[key] = value;
  };
  for (const key of REFERENCE_ARGS) {
    const value = args[key];
    const resolved = resolveReference(reader, value);
    if (resolved !== value) set(key, resolved);
  }
  const ids = args.ids;
  if (Array.isArray(ids)) {
    const resolved = ids.map((value: unknown) => resolveReference(reader, value));
    if (resolved.some((value, index) => value !== ids[index])) set('ids', resolved);
  }
  return out ?? args;
}

function subjectOf(reader: RewriteReader, args: OpArgs): StoredRecord | undefined {
  for (const key of SUBJECT_ARGS) {
    const value = args[key];
    if (typeof value === 'string') return reader.get(value);
  }
  return undefined;
}

/** The calls a call stands for: usually itself, sometimes a feature operation, sometimes none. */
export function rewriteCall(reader: RewriteReader, op: string, rawArgs: OpArgs): Step[] {
  const args = resolveReferences(reader, rawArgs);
  const subject = subjectOf(reader, args);

  if (op === 'reminder.fire' && typeof args.todo === 'string') return reminderFire(subject, args);
  if (
    op === 'prop.set' &&
    subject &&
    (subject.type === 'person' || subject.type === 'org') &&
    typeof args.key === 'string' &&
    Object.hasOwn(CONTACT_LISTS, args.key)
  ) {
    return [contactField(subject, args.key, args.value)];
  }
  if (!subject || !isItemSubject(subject)) return [{ op, args }];
  if (op === 'prop.set') return itemProperty(reader, subject, args);
  if (op === 'link' || op === 'unlink') return itemLink(subject, op, args);
  return [{ op, args }];
}

function reminderFire(subject: StoredRecord | undefined, args: OpArgs): Step[] {
  const { todo, ...rest } = args;
  const reminders = subject ? remindersOf(subject) : [];
  if (subject && isItemSubject(subject) && reminders.length === 0) return [];
  const entry =
    reminders.find((reminder) => reminder.handled === undefined || reminder.handled === null) ??
    reminders[0];
  const key = typeof entry?.key === 'string' ? entry.key : 'r1';
  return [{ op: 'reminder.fire', args: { ...rest, id: todo, key } }];
}

interface ContactEntry {
  readonly value: unknown;
  readonly label?: unknown;
  readonly pref?: unknown;
}

/** The primary entry of the contact list (else the first) takes the value; an empty value removes it. */
function contactField(subject: StoredRecord, key: string, value: unknown): Step {
  const listKey = CONTACT_LISTS[key] ?? key;
  const current = subject[listKey];
  const list: ContactEntry[] = Array.isArray(current)
    ? current.filter(isPlainObject).map((entry) => ({ ...entry, value: entry.value }))
    : [];
  const primary = list.findIndex((entry) => entry.pref === true);
  const index = primary >= 0 ? primary : 0;
  const text = typeof value === 'string' ? value.trim() : '';
  if (text !== '') {
    const entry = list[index];
    if (entry) list[index] = { ...entry, value: text };
    else list.push({ value: text, pref: true });
  } else if (list.length > 0) {
    list.splice(index, 1);
  }
  return { op: 'people.field.set', args: { id: subject.id, key: listKey, value: list } };
}

/** `todo.plan` keeping the item's duration unless it is zero or a new one is given. */
function plan(subject: StoredRecord, day: unknown, time: unknown, duration?: number): Step {
  const args: Record<string, unknown> = { id: subject.id, day, time };
  if (duration !== undefined) args.duration = duration;
  else {
    const current = durationOf(subject);
    if (current) args.duration = current;
  }
  return { op: 'todo.plan', args };
}

function itemProperty(reader: RewriteReader, subject: StoredRecord, args: OpArgs): Step[] {
  const id = subject.id;
  const key = args.key;
  const value = args.value;
  if (typeof key !== 'string') return [{ op: 'prop.set', args }];
  if (EXTERNAL_EVENT_KEYS.has(key) && isExternalEvent(subject)) {
    throw forbidden(EXTERNAL_EVENT_READ_ONLY, key);
  }
  switch (key) {
    case 'text':
      return [{ op: 'todo.edit', args: { id, text: value } }];
    case 'day':
      if (!isGiven(value)) return [{ op: 'todo.unplan', args: { id } }];
      return [plan(subject, value, timeOf(subject) ?? null)];
    case 'time': {
      const day = dayOf(subject);
      if (day === undefined) throw invalid('Set a day first', 'time');
      return [plan(subject, day, givenOrNull(value))];
    }
    case 'duration': {
      const time = timeOf(subject);
      if (time !== undefined && isGiven(value)) {
        return [plan(subject, dayOf(subject), time, Number(value))];
      }
      return [{ op: 'task.set', args: { id, duration: givenOrNull(value) } }];
    }
    case 'deadline':
    case 'repeat':
      return [{ op: 'task.set', args: { id, [key]: givenOrNull(value) } }];
    case 'context':
      return [{ op: 'link.set', args: { id, context: givenOrNull(value) } }];
    case 'people':
    case 'about':
      return [{ op: 'link.set', args: { id, links: { [key]: givenOrNull(value) } } }];
    case 'event':
      return [{ op: 'link.set', args: { id, links: { about: givenOrNull(value) } } }];
    case 'notes':
      return notes(reader, subject, value);
    default:
      return [{ op: 'prop.set', args }];
  }
}

function notes(reader: RewriteReader, subject: StoredRecord, value: unknown): Step[] {
  const id = subject.id;
  const hasBody = hasFacet(subject, 'body');
  if (typeof value === 'string' && value.trim() !== '') {
    if (hasBody) return [{ op: 'body.set', args: { id, body: value } }];
    const inbox = folderByRole(reader.state, 'inbox');
    return [
      {
        op: 'item.addFacet',
        args: { id, facet: 'body', value: { folder: inbox?.id }, body: value },
      },
    ];
  }
  return hasBody ? [{ op: 'item.removeFacet', args: { id, facet: 'body' } }] : [];
}

const PROJECT_IS_CONTEXT =
  'A todo has one project, and its context is another one. Change the context instead.';

function itemLink(subject: StoredRecord, op: 'link' | 'unlink', args: OpArgs): Step[] {
  const id = subject.id;
  const linking = op === 'link';
  const target = typeof args.to === 'string' && args.to !== '' ? args.to : null;
  const links = linksOf(subject);
  switch (args.rel) {
    case 'context':
      return [{ op: 'link.set', args: { id, context: linking ? target : null } }];
    case 'people': {
      const people = Array.isArray(links.people)
        ? links.people.filter((person): person is string => typeof person === 'string')
        : [];
      let next: string[] | null;
      if (linking) next = target === null ? people : [...people, target];
      else next = target === null ? null : people.filter((person) => person !== target);
      return [{ op: 'link.set', args: { id, links: { people: next } } }];
    }
    case 'project':
      if (
        linking &&
        typeof links.project === 'string' &&
        links.project !== target &&
        links.place === undefined
      ) {
        throw invalid(PROJECT_IS_CONTEXT, 'project');
      }
      return [{ op: 'link.set', args: { id, links: { project: linking ? target : null } } }];
    case 'about':
    case 'event':
      return [{ op: 'link.set', args: { id, links: { about: linking ? target : null } } }];
    default:
      return [{ op, args }];
  }
}
