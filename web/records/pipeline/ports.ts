import type { WorkspaceState } from '../model/record';
import type { OpError } from '../ops/op-error';
import type { Actor } from '../ops/types';

// What the pipeline needs of the interface. The workspace shell connects the real services; until it does, the
// pipeline works without toasts or navigation.

export interface ToastRequest {
  readonly text: string;
  readonly tone: 'info' | 'error';
  /** The transaction the toast's undo button undoes; absent for no button. */
  readonly undo?: string;
  /** The part of the text to emphasise. */
  readonly name?: string;
}

export interface ToastPort {
  show(toast: ToastRequest): void;
}

export interface NavigationPort {
  /** The current route (hash), with its query. */
  current(): string;
  open(route: string): void;
}

/** The interface's workspace state. Publishing replaces it. */
export interface ViewPort {
  current(): WorkspaceState | null;
  publish(state: WorkspaceState): void;
}

export interface PipelinePorts {
  readonly toasts: ToastPort;
  readonly navigation: NavigationPort;
  readonly view: ViewPort;
  /** The zone clock's current date-time, YYYY-MM-DDTHH:MM:SS. */
  readonly now: () => string;
  /** The device name preference; empty or missing means `mac`. */
  readonly deviceName: () => string | null | undefined;
}

export interface DispatchOptions {
  /** No success toast. */
  readonly quiet?: boolean;
  /** Open the route the operation returns. */
  readonly nav?: boolean;
  /** Act as the automatic actor `rule`: no undo entry, no toast, no navigation. */
  readonly rule?: boolean;
  /** Act as another actor. */
  readonly actor?: Actor;
  /** Receives the error instead of an error toast. */
  readonly onError?: (error: OpError) => void;
}

export interface BulkStep {
  readonly op: string;
  readonly args?: Readonly<Record<string, unknown>>;
}
