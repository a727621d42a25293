// What quick add makes of one typed line. Offsets are character offsets into the whole line, end exclusive.

export type QuickKind = 'todo' | 'note';

export type ChipKind =
  | 'context'
  | 'unknown-tag'
  | 'person'
  | 'reminder'
  | 'duration'
  | 'deadline'
  | 'repeat'
  | 'time'
  | 'day';

export type RepeatRule = 'daily' | 'weekly' | 'monthly' | 'yearly';

/** An absolute moment (`YYYY-MM-DDTHH:MM`) or minutes before the todo's start (negative). */
export type QuickReminder = { readonly at: string } | { readonly offset: number };

export interface QuickChip {
  readonly kind: ChipKind;
  readonly start: number;
  readonly end: number;
  /** The text the chip was read from, exactly as typed. */
  readonly raw: string;
  readonly value?: string | number | QuickReminder;
  /** The record the chip names (context, person). */
  readonly id?: string;
}

/** An offer to turn a plain name into a mention. */
export interface QuickSuggestion {
  readonly id: string;
  readonly label: string;
  readonly word: string;
  readonly start: number;
  readonly end: number;
  readonly insert: string;
}

export interface QuickParse {
  readonly kind: QuickKind;
  readonly title: string;
  readonly people: readonly string[];
  readonly context?: string;
  readonly day?: string;
  readonly time?: string;
  readonly duration?: number;
  readonly reminder?: QuickReminder;
  readonly deadline?: string;
  readonly repeat?: RepeatRule;
  readonly chips: readonly QuickChip[];
  readonly suggestion?: QuickSuggestion;
}
