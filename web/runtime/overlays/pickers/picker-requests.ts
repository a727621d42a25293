// What a caller asks a picker for. `kind` chooses the picker: `folder`, `relation`, `date`, and any other word a
// choice list. Every picker reports through `onpick`: the picked value, or null for "none".

interface PickerBase {
  /** The element the picker opens at, and gives the focus back to. */
  readonly anchor?: HTMLElement | null;
  /** The accessible name (the folder picker's search placeholder too). */
  readonly label: string;
}

export interface FolderPickerRequest extends PickerBase {
  readonly kind: 'folder';
  /** The records to move. */
  readonly ids: readonly string[];
  readonly onpick: (folderId: string | null) => unknown;
}

export interface RelationPickerRequest extends PickerBase {
  readonly kind: 'relation';
  /** The record types that may be picked. */
  readonly to: readonly string[];
  readonly selected?: readonly string[];
  readonly many?: boolean;
  readonly allowClear?: boolean;
  readonly onpick: (id: string | null) => unknown;
}

export interface DatePickerRequest extends PickerBase {
  readonly kind: 'date';
  /** The current day (YYYY-MM-DD) or month (YYYY-MM). */
  readonly value?: string | null;
  /** A reference day: past days are picked, undated day numbers resolve near it. */
  readonly near?: string;
  /** Pick a month instead of a day. */
  readonly month?: boolean;
  /** On by default. */
  readonly allowClear?: boolean;
  readonly onpick: (value: string | null) => unknown;
}

export interface ChoicePickerRequest extends PickerBase {
  readonly kind: string;
  readonly options: readonly string[];
  /** Value → label; a value without one shows as itself. */
  readonly labels?: Readonly<Record<string, string>>;
  readonly value?: string | null;
  readonly allowClear?: boolean;
  /** Offers "Create ‘…’" for a typed text no option matches. */
  readonly oncreate?: (text: string) => unknown;
  readonly onpick: (value: string | null) => unknown;
}

export type PickerRequest =
  FolderPickerRequest | RelationPickerRequest | DatePickerRequest | ChoicePickerRequest;

export const isFolderRequest = (request: PickerRequest): request is FolderPickerRequest =>
  request.kind === 'folder' && 'ids' in request;

export const isRelationRequest = (request: PickerRequest): request is RelationPickerRequest =>
  request.kind === 'relation' && 'to' in request;

export const isDateRequest = (request: PickerRequest): request is DatePickerRequest =>
  request.kind === 'date';

export const isChoiceRequest = (request: PickerRequest): request is ChoicePickerRequest =>
  !isFolderRequest(request) && !isRelationRequest(request) && !isDateRequest(request);
