import { weekdayDate } from '../dates/texts';
import { keyOf } from '../ids/ids';
import type { StoredRecord } from '../model/record';
import {
  eventDeletable,
  folderDeletable,
  itemDeletable,
  personDeletable,
  settingsDeletable,
} from './deletion';
import type { TypeDescriptor } from './descriptor';
import {
  EVENT_FIELDS,
  NOTE_FIELDS,
  ORG_FIELDS,
  PERSON_FIELDS,
  PLACE_FIELDS,
  PROJECT_FIELDS,
  TODO_FIELDS,
  TOPIC_FIELDS,
} from './fields';
import { eventRoute, folderRoute, itemRoute, pageRoute, transcriptRoute } from './routes';

// The descriptor of every record type of this edition. Features register them (see ../features); until then, and
// for tests, lookups fall back to these same objects.

/** "Event · Fri 17. 10." and, for a timed event, the start time; the year only when it is not today's. */
function eventSubtitle(record: StoredRecord, _state: unknown, today?: string): string | undefined {
  const start = typeof record.start === 'string' ? record.start : '';
  if (!/^\d{4}-\d{2}-\d{2}/.test(start)) return undefined;
  const time =
    record.allDay !== true && /T\d{2}:\d{2}/.test(start) ? ` ${start.slice(11, 16)}` : '';
  return `Event · ${weekdayDate(start.slice(0, 10), today ?? '')}${time}`;
}

const textOf = (value: unknown): string | undefined =>
  typeof value === 'string' && value ? value : undefined;

export const ITEM_TYPE: TypeDescriptor = {
  type: 'item',
  kind: 'record',
  label: 'Item',
  plural: 'Items',
  icon: 'check',
  shown: [],
  fields: [],
  nav: 'notes',
  searchRank: 2,
  route: itemRoute,
  deletable: itemDeletable,
};

export const FOLDER_TYPE: TypeDescriptor = {
  type: 'folder',
  kind: 'system',
  label: 'Folder',
  plural: 'Folders',
  icon: 'folder',
  shown: [],
  fields: [],
  nav: 'notes',
  searchRank: -1,
  context: 'never',
  route: folderRoute,
  deletable: folderDeletable,
};

export const PROPOSAL_TYPE: TypeDescriptor = {
  type: 'proposal',
  kind: 'system',
  label: 'Proposed change',
  plural: 'Proposed changes',
  icon: 'upload',
  shown: [],
  fields: [],
  nav: 'inbox',
  searchRank: -1,
  context: 'never',
  route: (record) => `#/inbox?sheet=approve/${keyOf(record.id)}`,
  title: (record) => textOf(record.summary),
};

export const MARK_TYPE: TypeDescriptor = {
  type: 'mark',
  kind: 'system',
  label: 'Mark',
  plural: 'Marks',
  icon: 'flag',
  shown: [],
  fields: [],
  nav: 'inbox',
  searchRank: -1,
  context: 'never',
  route: () => '#/inbox',
  title: (record) => textOf(record.rowKey),
};

export const SETTINGS_TYPE: TypeDescriptor = {
  type: 'settings',
  kind: 'system',
  label: 'Settings',
  plural: 'Settings',
  icon: 'settings',
  shown: [],
  fields: [],
  nav: 'settings',
  searchRank: -1,
  context: 'never',
  route: () => '#/settings',
  title: () => 'Settings',
  deletable: settingsDeletable,
};

export const TODO_TYPE: TypeDescriptor = {
  type: 'todo',
  kind: 'record',
  label: 'Todo',
  plural: 'Todos',
  icon: 'check',
  shown: ['day', 'time', 'context', 'reminder'],
  fields: TODO_FIELDS,
  nav: 'todos',
  searchRank: 3,
  route: (record) => `#/todos/${keyOf(record.id)}`,
  title: (record) => textOf(record.text),
};

export const EVENT_TYPE: TypeDescriptor = {
  type: 'event',
  kind: 'record',
  label: 'Event',
  plural: 'Events',
  icon: 'calendar',
  shown: ['start', 'end', 'calendar', 'location'],
  fields: EVENT_FIELDS,
  nav: 'calendar',
  searchRank: 10,
  route: (record: StoredRecord) => eventRoute(record.id, record.start),
  subtitle: eventSubtitle,
  deletable: eventDeletable,
};

export const NOTE_TYPE: TypeDescriptor = {
  type: 'note',
  kind: 'page',
  label: 'Note',
  plural: 'Notes',
  icon: 'note',
  shown: [],
  fields: NOTE_FIELDS,
  nav: 'notes',
  searchRank: 1,
  route: pageRoute('notes'),
  tree: 'notes',
  homeRole: 'inbox',
};

export const TOPIC_TYPE: TypeDescriptor = {
  type: 'topic',
  kind: 'page',
  label: 'Wiki page',
  plural: 'Wiki pages',
  icon: 'file',
  shown: [],
  fields: TOPIC_FIELDS,
  nav: 'wiki',
  searchRank: 4,
  route: pageRoute('wiki'),
  tree: 'wiki',
  homeRole: 'topics',
};

export const PERSON_TYPE: TypeDescriptor = {
  type: 'person',
  kind: 'page',
  label: 'Person',
  plural: 'People',
  icon: 'user',
  shown: ['email', 'phone', 'address'],
  fields: PERSON_FIELDS,
  nav: 'people',
  searchRank: 5,
  route: pageRoute('people'),
  deletable: personDeletable,
  tree: 'wiki',
  homeRole: 'people',
};

export const ORG_TYPE: TypeDescriptor = {
  type: 'org',
  kind: 'page',
  label: 'Organization',
  plural: 'Organizations',
  icon: 'building',
  shown: ['address', 'taxId', 'email'],
  fields: ORG_FIELDS,
  nav: 'people',
  searchRank: 6,
  route: pageRoute('people'),
  tree: 'wiki',
  homeRole: 'orgs',
};

export const PROJECT_TYPE: TypeDescriptor = {
  type: 'project',
  kind: 'page',
  label: 'Project',
  plural: 'Projects',
  icon: 'box',
  shown: ['client', 'status', 'repo', 'rate'],
  fields: PROJECT_FIELDS,
  nav: 'projects',
  searchRank: 7,
  route: pageRoute('projects'),
  tree: 'wiki',
  homeRole: 'wiki-projects',
};

export const PLACE_TYPE: TypeDescriptor = {
  type: 'place',
  kind: 'page',
  label: 'Place',
  plural: 'Places',
  icon: 'house',
  shown: ['kind', 'address'],
  fields: PLACE_FIELDS,
  nav: 'places',
  searchRank: 8,
  route: pageRoute('places'),
  tree: 'wiki',
  homeRole: 'wiki-places',
};

export const TRANSCRIPT_TYPE: TypeDescriptor = {
  type: 'transcript',
  kind: 'record',
  label: 'Transcript',
  plural: 'Transcripts',
  icon: 'mic',
  shown: [],
  fields: [],
  nav: 'notes',
  searchRank: 11,
  context: 'never',
  route: transcriptRoute,
};

/** Every type of this edition, in the order the features define them. */
export const TYPE_DESCRIPTORS: readonly TypeDescriptor[] = [
  ITEM_TYPE,
  FOLDER_TYPE,
  PROPOSAL_TYPE,
  MARK_TYPE,
  SETTINGS_TYPE,
  TODO_TYPE,
  EVENT_TYPE,
  NOTE_TYPE,
  TOPIC_TYPE,
  PERSON_TYPE,
  ORG_TYPE,
  PROJECT_TYPE,
  PLACE_TYPE,
  TRANSCRIPT_TYPE,
];
