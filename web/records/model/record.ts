// The shapes every module of the record layer passes around. Records are plain JSON objects; a record's own
// schema (see ../schemas) is the authority on its fields, these types only name what code commonly reads.

/** Any stored record: the common fields plus whatever its type adds. Unknown keys are kept. */
export interface StoredRecord {
  readonly id: string;
  readonly type: string;
  readonly slug: string;
  readonly title?: string | null;
  readonly aliases?: readonly string[];
  readonly archived?: string | null;
  readonly created?: string;
  readonly createdBy?: string;
  readonly updated?: string;
  readonly updatedBy?: string;
  readonly demo?: true;
  readonly ids?: readonly string[];
  // `reminders` is a list of entries on most types but an options object on the settings record; see ItemRecord.
  readonly seeded?: true;
  readonly [key: string]: unknown;
}

export interface ReminderEntry {
  readonly key: string;
  readonly [key: string]: unknown;
}

export interface TaskFacet {
  readonly status: 'todo' | 'doing' | 'waiting' | 'done';
  readonly done: string | null;
  readonly day?: string;
  readonly deadline?: string;
  readonly duration?: number;
  readonly rank?: string;
  readonly repeat?: string;
  readonly [key: string]: unknown;
}

export interface TimeFacet {
  readonly start: string;
  readonly end: string;
  readonly allDay: boolean;
  readonly source: 'seed' | 'ical' | 'google' | 'orbo';
  readonly calendar?: string;
  readonly location?: string;
  readonly description?: string;
  readonly uid?: string;
  readonly gone?: string;
  readonly [key: string]: unknown;
}

export interface BodyFacet {
  readonly folder: string;
  readonly date?: string;
  readonly outside?: boolean;
  readonly slug?: string;
  readonly title?: string;
  readonly [key: string]: unknown;
}

export interface LinksFacet {
  readonly people?: readonly string[];
  readonly project?: string;
  readonly place?: string;
  readonly about?: string;
  readonly aboutAt?: number;
  readonly [key: string]: unknown;
}

/** The multi-facet record. Todos, events, notes and recordings are views of it. */
export interface ItemRecord extends StoredRecord {
  readonly type: 'item';
  readonly title: string;
  readonly task?: TaskFacet;
  readonly time?: TimeFacet;
  readonly body?: BodyFacet;
  readonly links?: LinksFacet;
  readonly reminders?: readonly ReminderEntry[];
  readonly audio?: unknown;
}

export interface FolderRecord extends StoredRecord {
  readonly type: 'folder';
  readonly tree: 'notes' | 'wiki';
  readonly parent: string | null;
  readonly dir: string;
  readonly locked: boolean;
  readonly bind?: string;
  readonly role?: string;
}

export const FACETS = ['task', 'time', 'body', 'links', 'reminders', 'audio'] as const;
export type Facet = (typeof FACETS)[number];

export const PAGE_TYPES = ['note', 'topic', 'person', 'org', 'place', 'project'] as const;
export type PageType = (typeof PAGE_TYPES)[number];

/** One step of a state's history: a record or a body that appeared, changed or went away. */
export type Change =
  | {
      readonly kind: 'rec';
      readonly id: string;
      readonly before: StoredRecord | null;
      readonly after: StoredRecord | null;
    }
  | {
      readonly kind: 'body';
      readonly id: string;
      readonly before: string | null;
      readonly after: string | null;
    };

/** The whole workspace in memory. Never modified in place: see applyChanges. */
export interface WorkspaceState {
  readonly recs: ReadonlyMap<string, StoredRecord>;
  readonly bodies: ReadonlyMap<string, string>;
  readonly etags: ReadonlyMap<string, string>;
  readonly rev: number;
}

/** What a failed check reports: the user-facing text and, when one field is at fault, that field. */
export interface RecordProblem {
  readonly message: string;
  readonly field?: string;
}
