import type { CreateOffer, ReferenceResolver } from './references';

/** What a rendered body may do besides showing text: resolve references, offer to create, flip task boxes. */
export interface MarkdownEnvironment {
  readonly resolve: ReferenceResolver;
  /** Read-only rendering: unresolved references are plain text and task boxes are disabled. */
  readonly readOnly: boolean;
  /** Shows the create offers of an unresolved reference beside the element that was clicked. */
  readonly offer?: (offers: readonly CreateOffer[], anchor: HTMLElement) => void;
  /** Flips the task box of the list item on this source line. */
  readonly toggleTask?: (line: number) => void;
}

export const CALLOUT_LABELS: Readonly<Record<string, string>> = {
  NOTE: 'Note',
  WARNING: 'Warning',
  TIP: 'Tip',
  IMPORTANT: 'Important',
  CAUTION: 'Caution',
  CONTRADICTION: 'Contradiction',
};

const WARNING_CALLOUTS = new Set(['WARNING', 'CAUTION', 'CONTRADICTION']);

export const calloutLabel = (kind: string): string => CALLOUT_LABELS[kind] ?? kind;
export const isWarningCallout = (kind: string): boolean => WARNING_CALLOUTS.has(kind);

/** Short cells holding a digit line up as numbers. */
export const isNumericCell = (text: string): boolean => text.length <= 32 && /[0-9]/.test(text);
