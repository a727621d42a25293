import type { Change, StoredRecord, WorkspaceState } from '../model/record';

// The shapes that cross the engine's boundary: definitions registered by features, the call the pipeline submits,
// the context an operation works through, and the transaction result the pipeline journals.

/** Callers that may run an operation. */
export type OpRole =
  'web' | 'cli' | 'agent-intake' | 'wiki-intake' | 'import' | 'transcriber' | 'rule';

/** `online` operations need a connection; the pipeline refuses them while offline. */
export type OpMode = 'offline' | 'online';

/** Arguments of a call. Operations read them defensively: they come from the interface, journals and imports. */
export type OpArgs = Readonly<Record<string, unknown>>;

/** Who acts. The owner is `tamsel` with a `device`; automatic steps act as `rule`. */
export interface Actor {
  readonly who: string;
  /** Up to 40 characters. */
  readonly device?: string;
}

/** What the pipeline submits; its `opId` is also the journal key. */
export interface OpCall {
  /** The transaction id: 10 to 64 characters. */
  readonly opId: string;
  readonly op: string;
  /** An absent value counts as an empty object; anything else that is not an object is refused. */
  readonly args?: unknown;
  /** Zone-clock date-time, YYYY-MM-DDTHH:MM:SS. */
  readonly at: string;
  readonly actor: Actor;
}

/** A call made from inside a running operation (bulk steps, compositions). */
export interface NestedCall {
  readonly op: string;
  readonly args?: unknown;
}

export interface OpEnv {
  /** The call's `at`. */
  readonly now: string;
  readonly actor: Actor;
  /** The stored transaction result of an earlier call, by its id. */
  readonly journal: (txId: string) => TransactionResult | undefined;
}

export interface StepToast {
  readonly text: string;
  /** Offer undo of the transaction. */
  readonly undo?: boolean;
  /** The part of the text to emphasise. */
  readonly name?: string;
}

/** What an operation's `exec` may return. */
export interface StepResult {
  readonly toast?: StepToast;
  /** A route to open afterwards. */
  readonly nav?: string;
  /** Ids whose derived texts need regenerating; only passed through. */
  readonly regenerate?: readonly string[];
}

export interface ActivityEntry {
  readonly verb: string;
  /** The record the entry is about. */
  readonly subject: string;
  readonly text: string;
  /** The transaction id. */
  readonly tx: string;
  readonly at: string;
  /** The actor label. */
  readonly actor: string;
}

export interface TransactionToast {
  readonly text: string;
  /** Present (true) only when the step asked for undo and the transaction is undoable. */
  readonly undo?: true;
  readonly name?: string;
}

/** What a run returns beside the next state; the pipeline keeps it in the journal. */
export interface TransactionResult {
  readonly txId: string;
  readonly op: string;
  readonly actor: Actor;
  readonly at: string;
  /** Net changes: records in order of first touch, then bodies. */
  readonly changes: readonly Change[];
  /** The definition is undoable and there is at least one change. */
  readonly undoable: boolean;
  readonly activity: readonly ActivityEntry[];
  readonly toast?: TransactionToast;
  readonly nav?: string;
  readonly regenerate?: readonly string[];
}

export interface ExecOutcome {
  readonly state: WorkspaceState;
  readonly result: TransactionResult;
}

export interface PatchOptions {
  /** false: keep `updated` and `updatedBy` as they are. */
  readonly stamp?: boolean;
}

/** The first argument of every `exec`: reads the working state and records changes against it. */
export interface OpContext {
  /** The working state, with every change so far applied (revision unchanged). */
  readonly state: WorkspaceState;
  readonly call: OpCall;
  readonly env: OpEnv;
  /** The actor label stamped into records and activity. */
  readonly who: string;
  /** `env.now`. */
  readonly now: string;
  /** The day of `now`. */
  readonly today: string;
  /** The record with exactly this id (no alias resolution). */
  get(id: string): StoredRecord | undefined;
  /** The record with this id, or the one listing it among its further ids (`ids`). */
  resolve(id: string): StoredRecord | undefined;
  /** The record, or `not-found` "<type> not found" ("Record not found" without a type). */
  must(id: string, type?: string): StoredRecord;
  /** The body text, or null. */
  body(id: string): string | null;
  /** Adds a new record stamped with `now` and `who`; `invalid` "<id> already exists" when the id resolves. */
  create(record: Readonly<Record<string, unknown>> & { readonly id: string }): StoredRecord;
  /** Merges fields over the record; an undefined value deletes the key. */
  patch(
    id: string,
    fields: Readonly<Record<string, unknown>>,
    options?: PatchOptions,
  ): StoredRecord;
  /** Removes the record and its body; returns the old record. */
  remove(id: string): StoredRecord;
  /** Puts the record exactly as given (no stamping), and the body when one is given. */
  restore(record: StoredRecord, body?: string | null): void;
  /** Sets the text, or (null) deletes it; nothing when unchanged. */
  setBody(id: string, text: string | null): void;
  /** Appends an activity entry. */
  log(verb: string, subject: string, text: string): void;
  /** The net changes so far. */
  changes(): Change[];
}

/** One registered operation. */
export interface OpDefinition {
  /** Dotted lower-case name, e.g. `todo.plan`: `^[a-z]+(\.[a-zA-Z]+){0,2}$`. */
  readonly name: string;
  /** Short verb shown to the user ("Plan", "Change several"). */
  readonly label: string;
  readonly mode: OpMode;
  readonly undoable: boolean;
  /** May run as a step of a bulk operation. */
  readonly bulk?: boolean;
  readonly roles: readonly OpRole[];
  /** Arguments that must hold fresh ids; the pipeline fills missing ones. */
  readonly ids?: readonly string[];
  readonly exec: (ctx: OpContext, args: OpArgs) => StepResult | undefined | void;
}
