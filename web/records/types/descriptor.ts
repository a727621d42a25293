import type { StoredRecord, WorkspaceState } from '../model/record';

/**
 * How a deletion reason names another record. The caller that holds the descriptor table passes it in, so the
 * rules need not look descriptors up themselves.
 */
export interface RecordNames {
  /** The record's display title. */
  title(record: StoredRecord): string;
  /** The label of a record type ("Project"); the type itself when it has no descriptor. */
  typeLabel(type: string): string;
}

export type FieldKind =
  | 'relation'
  | 'date'
  | 'time'
  | 'datetime'
  | 'daterange'
  | 'email'
  | 'phone'
  | 'url'
  | 'text'
  | 'longtext'
  | 'number'
  | 'money'
  | 'bool'
  | 'select'
  | 'tags'
  | 'computed';

/** One row of a property list or sheet. */
export interface FieldDescriptor {
  readonly key: string;
  readonly label: string;
  readonly kind: FieldKind;
  /** Allowed target types of a relation. */
  readonly to?: readonly string[];
  readonly many?: boolean;
  readonly options?: readonly string[];
  readonly dynamicOptions?: 'categories';
  readonly placeholder?: string;
  readonly unit?: string;
  readonly readonly?: boolean;
  /** false: not offered in context menus. */
  readonly context?: false;
}

export type TypeKind = 'page' | 'record' | 'system';

/** What the workspace knows about a record type: labels, properties, and the hooks its feature adds. */
export interface TypeDescriptor {
  readonly type: string;
  readonly kind: TypeKind;
  readonly label: string;
  readonly plural: string;
  readonly icon: string;
  /** Field keys the property list always shows, even when empty, and offers no clearing for. */
  readonly shown: readonly string[];
  readonly fields: readonly FieldDescriptor[];
  /** The sidebar area the type belongs to. */
  readonly nav: string;
  /** Lower ranks come first in search; -1 for system types. */
  readonly searchRank: number;
  readonly route: (record: StoredRecord, state: WorkspaceState) => string;
  /** "never" keeps the type out of context pickers. */
  readonly context?: 'never';
  /** The display title of a record without a title of its own. */
  readonly title?: (
    record: StoredRecord,
    state: WorkspaceState,
    today?: string,
  ) => string | undefined;
  readonly subtitle?: (
    record: StoredRecord,
    state: WorkspaceState,
    today?: string,
  ) => string | undefined;
  /** Why the record cannot be deleted, or null; `names` tells how other records are called in the reason. */
  readonly deletable?: (
    record: StoredRecord,
    state: WorkspaceState,
    names: RecordNames,
  ) => string | null;
  /** Why a field of the record cannot be changed through a property or link edit, or null. */
  readonly locked?: (
    record: StoredRecord,
    state: WorkspaceState,
    field: string,
    today?: string,
  ) => string | null;
  /** Page types: the tree their pages live in and the role of the folder where new pages land. */
  readonly tree?: 'notes' | 'wiki';
  readonly homeRole?: string;
}
