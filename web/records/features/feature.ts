import type { WorkspaceState } from '../model/record';
import type { TypeDescriptor } from '../types/descriptor';

/** What a feature gives the calendar for one day. */
export interface TimelineEntry {
  readonly kind: 'event' | 'todo' | 'deadline';
  readonly id: string;
  readonly date: string;
  readonly title: string;
  readonly allDay: boolean;
  readonly start?: string;
  readonly end?: string;
  readonly color?: string;
  readonly icon?: string;
  readonly done?: boolean;
  readonly label?: string;
  readonly overdue?: boolean;
}

/** Days from `from` to `to`, both included. */
export interface DayRange {
  readonly from: string;
  readonly to: string;
}

export type TimelineSource = (
  state: WorkspaceState,
  range: DayRange,
  today: string,
) => readonly TimelineEntry[];

export interface StatPart {
  readonly order: number;
  readonly [key: string]: unknown;
}

export type StatPartsProvider = (
  state: WorkspaceState,
  first: unknown,
  second: unknown,
) => readonly StatPart[];

/** A row rule of the inbox page. Nothing in this build reads them. */
export interface InboxRule {
  readonly id: string;
  readonly [key: string]: unknown;
}

/** The data side of a feature: the record types it owns and the hooks other code queries. */
export interface FeatureDefinition {
  readonly id: string;
  /** Descriptive only: nothing checks or orders by them. */
  readonly depends: readonly string[];
  /** The data area the feature's records belong to; descriptive only. */
  readonly vault: string;
  readonly types: readonly TypeDescriptor[];
  readonly inbox?: readonly InboxRule[];
  readonly timeline?: TimelineSource;
  readonly statParts?: Readonly<Record<string, StatPartsProvider>>;
}
