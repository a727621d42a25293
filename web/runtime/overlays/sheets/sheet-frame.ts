// The buttons of a sheet frame.

export interface SheetButton {
  readonly label: string;
  readonly run: () => unknown;
  readonly disabled?: boolean;
  readonly danger?: boolean;
}

/** Ctrl/⌘+Enter runs the primary action when there is one, it is enabled and the sheet is not busy. */
export function primaryRuns(primary: SheetButton | null | undefined, busy: boolean): boolean {
  return !!primary && !primary.disabled && !busy;
}
