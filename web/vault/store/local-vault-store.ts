import {
  type ActivityEntry,
  asOpError,
  type BackendStatus,
  COULD_NOT_SAVE,
  CROSS_DEVICE_UNAVAILABLE,
  type CrossDeviceContext,
  emptyState,
  type ExecOutcome,
  hasFacet,
  loadOps,
  type OpCall,
  type OpEnv,
  OpError,
  type PipelineBackend,
  splitChanges,
  type StoredRecord,
  type SubmissionOutcome,
  type TransactionResult,
  VAULT_LOCKED,
  type WorkspaceState,
} from '../../records';
// The operation module is a chunk of its own; its error type and shapes are small and needed before it loads.
import type { AudioPart, AudioStore, WriteCheck } from '../audio/audio-store';
import { AUDIO_LOCKED } from '../audio/messages';
import { BOOKMARKS_PREF } from '../document/bookmarks';
import { documentState, validateVaultDocument } from '../document/validate-document';
import type { VaultDocument, VaultMeta } from '../document/vault-document';
import { BOOKMARK_OP, nextBookmarks } from './bookmarks-update';
import { applyChangeSet, type ChangeSet } from './change-set';
import {
  AUDIO_STORAGE_LOCKED,
  AUDIO_UNAVAILABLE,
  STORAGE_FIXED,
  STORE_NAME,
  UNAVAILABLE_HERE,
  UNSUPPORTED_VALUE,
} from './messages';
import { ObservableValue } from './status';
import {
  registerStorageAuthority,
  type StorageAuthority,
  unregisterStorageAuthority,
} from './storage-authority';
import { WriteQueue } from './write-queue';

/** Runs one operation call against a state (the engine's `execOp`). */
export type ExecOp = (state: WorkspaceState, call: OpCall, env: OpEnv) => ExecOutcome;

export interface LocalVaultStoreOptions {
  /** The opened (or freshly created) vault document. */
  document: VaultDocument;
  /** Encrypts and writes a whole document as the new `current` (compare-and-swap). */
  persist: (document: VaultDocument) => Promise<void>;
  /** The open audio store, or null where there is none. */
  audio: AudioStore | null;
  /** The operation engine; by default the lazily loaded operation module's. */
  execOp?: () => Promise<ExecOp>;
  /**
   * The workspace state of exactly this document, when the caller has already built it (it must hold the
   * document's own record objects and body texts); built here otherwise.
   */
  state?: WorkspaceState;
}

function sameContent(state: WorkspaceState, document: VaultDocument): boolean {
  return (
    state.recs.size === document.recs.length &&
    state.bodies.size === document.bodies.length &&
    document.recs.every((record) => state.recs.get(record.id) === record) &&
    document.bodies.every(([id, text]) => state.bodies.get(id) === text)
  );
}

/** Records, bodies and meta as `load` gives them: copies the caller may change. */
export interface LoadedVault {
  recs: StoredRecord[];
  bodies: [string, string][];
  meta: VaultMeta;
}

/** The storage face of the store, as registered with the storage authority. */
export interface VaultStoreStorage {
  readonly kind: 'memory';
  readonly sealed: true;
  load(): LoadedVault;
  commit(changes: ChangeSet, check?: (document: VaultDocument) => void): Promise<void>;
  setMeta(fields: Partial<VaultMeta>, check?: (document: VaultDocument) => void): Promise<void>;
  getMeta(): VaultMeta;
  /** The last `count` entries about `subject`, newest first. */
  activityFor(subject: string, count: number): unknown[];
  allActivity(): unknown[];
  getValue(key: string): undefined;
  clear(): never;
  putValue(key: string, value: unknown): never;
}

/** The audio as the recording runtime uses it: writes queued with vault commits, reads direct. */
export interface MediaFacade {
  recordings(): Promise<string[]>;
  put(
    recording: string,
    seg: number,
    n: number,
    bytes: Uint8Array<ArrayBuffer>,
    check?: WriteCheck,
  ): Promise<void>;
  drop(recording: string, seg?: number, check?: WriteCheck): Promise<void>;
  get(recording: string, seg: number, n: number): Promise<Uint8Array<ArrayBuffer> | undefined>;
  list(recording: string): Promise<AudioPart[]>;
}

/** What the store offers the recording runtime while it is open. `epoch` and `media` never change. */
export interface MediaAuthority {
  readonly epoch: object;
  readonly state: WorkspaceState;
  readonly media: MediaFacade;
}

export interface LocalVaultBackend extends PipelineBackend {
  readonly kind: 'local';
  /** Registers the store as the storage authority and gives the state of the vault. */
  init(): WorkspaceState;
  loadBody(id: string): string;
  /** The last 10 entries about a record, newest first. */
  activity(id: string): unknown[];
  mediaAuthority(): MediaAuthority | null;
  /** The recording bookmarks as the vault last stored them. */
  bookmarks(): string[];
}

const ACTIVITY_SHOWN = 10;

const subjectOf = (entry: unknown): unknown =>
  typeof entry === 'object' && entry !== null
    ? (entry as { subject?: unknown }).subject
    : undefined;

const unavailable = (): never => {
  throw new Error(UNAVAILABLE_HERE);
};

/** The part of a record id after the first ":": the recording's key in the audio store. */
const recordingKeyOf = (id: string): string => id.slice(id.indexOf(':') + 1);

/**
 * The open vault in memory (named `vandu-encrypted`): the document, the workspace state built from it, the
 * journal of this session's transactions and one write queue. Every accepted change produces a new document
 * that is checked and persisted whole; the new document and state are adopted only after the write succeeded.
 */
export class LocalVaultStore {
  #document: VaultDocument;
  #state: WorkspaceState;
  #closed = false;
  readonly #persistDocument: (document: VaultDocument) => Promise<void>;
  readonly #audio: AudioStore | null;
  readonly #execOp: () => Promise<ExecOp>;
  readonly #journal = new Map<string, TransactionResult>();
  readonly #status = new ObservableValue<BackendStatus>({
    online: true,
    pending: 0,
    locked: false,
    channel: STORE_NAME,
  });
  readonly #queue = new WriteQueue((pending) =>
    this.#status.set({ ...this.#status.get(), pending }),
  );
  readonly #epoch = Object.freeze({});
  readonly #authority: StorageAuthority<VaultStoreStorage>;

  readonly storage: VaultStoreStorage;
  readonly backend: LocalVaultBackend;
  readonly #media: MediaFacade;

  constructor(options: LocalVaultStoreOptions) {
    this.#document = validateVaultDocument(options.document);
    if (options.state && !sameContent(options.state, this.#document))
      throw new Error('The given state is not the state of the vault document');
    this.#state = options.state ?? documentState(this.#document);
    this.#persistDocument = options.persist;
    this.#audio = options.audio;
    this.#execOp = options.execOp ?? (async () => (await loadOps()).execOp);
    this.storage = this.#makeStorage();
    this.#media = this.#makeMedia();
    this.backend = this.#makeBackend();
    this.#authority = {
      kind: 'local',
      name: STORE_NAME,
      storage: this.storage,
      use: () => {
        throw new Error(STORAGE_FIXED);
      },
      idle: () => this.idle(),
    };
  }

  get closed(): boolean {
    return this.#closed;
  }

  /** A deep copy of the whole vault document (for backups). */
  snapshot(): VaultDocument {
    return structuredClone(this.#document);
  }

  /** Resolves when every queued write has finished. */
  idle(): Promise<void> {
    return this.#queue.idle();
  }

  /** Stores the interface preferences; the stored recording bookmarks are kept whatever `prefs` holds. */
  savePrefs(prefs: Readonly<Record<string, unknown>>): Promise<void> {
    return this.#queue.run(async () => {
      const next: Record<string, unknown> = structuredClone({ ...prefs });
      delete next[BOOKMARKS_PREF];
      const bookmarks = this.#document.prefs[BOOKMARKS_PREF];
      if (bookmarks !== undefined) next[BOOKMARKS_PREF] = bookmarks;
      await this.#persist({ ...this.#document, prefs: next });
    });
  }

  /** Closes the store: every later submission is refused, the journal and state are dropped. */
  close(): void {
    if (this.#closed) return;
    this.#closed = true;
    this.#journal.clear();
    this.#state = emptyState();
    unregisterStorageAuthority(this.#authority);
    this.#status.set({ ...this.#status.get(), locked: true });
  }

  // Checks and writes a whole new document; only a successful write makes it the store's.
  async #persist(next: VaultDocument): Promise<void> {
    if (this.#closed) throw new OpError('locked', VAULT_LOCKED);
    const checked = validateVaultDocument(next);
    await this.#persistDocument(checked);
    this.#document = checked;
  }

  async #commit(changes: ChangeSet, check?: (document: VaultDocument) => void): Promise<void> {
    const next = applyChangeSet(this.#document, changes);
    if (changes.values !== undefined) throw new Error(UNSUPPORTED_VALUE);
    check?.(next);
    await this.#persist(next);
  }

  async #submit(
    call: OpCall,
    crossDevice: CrossDeviceContext | undefined,
  ): Promise<SubmissionOutcome> {
    try {
      if (this.#closed) return { status: 'rejected', error: new OpError('locked', VAULT_LOCKED) };
      if (crossDevice)
        return { status: 'rejected', error: new OpError('forbidden', CROSS_DEVICE_UNAVAILABLE) };
      const execOp = await this.#execOp();
      const before = this.#state;
      const { state, result } = execOp(before, call, {
        now: call.at,
        actor: call.actor,
        journal: (txId) => this.#journal.get(txId),
      });
      const changes = this.#changeSetOf(call, result, state);
      if (changes) await this.#commit(changes);
      // Stored: the answer is applied even if the store closed meanwhile, but a closed store keeps nothing.
      if (!this.#closed) this.#state = state;
      await this.#dropRemovedAudio(result, before);
      if (!this.#closed) this.#journal.set(result.txId, result);
      return { status: 'applied', state, result };
    } catch (error) {
      return { status: 'rejected', error: asOpError(error, COULD_NOT_SAVE) };
    }
  }

  #changeSetOf(call: OpCall, result: TransactionResult, state: WorkspaceState): ChangeSet | null {
    const { put, del, bodies, delBodies } = splitChanges(result.changes);
    const bookmarks =
      call.op === BOOKMARK_OP
        ? nextBookmarks(this.#document.prefs[BOOKMARKS_PREF], call.args, state)
        : undefined;
    if (result.changes.length === 0 && result.activity.length === 0 && bookmarks === undefined)
      return null;
    const meta = { rev: state.rev, writes: (this.#document.meta.writes ?? 0) + 1 };
    return {
      put,
      del,
      bodies,
      delBodies,
      activity: result.activity as readonly ActivityEntry[],
      meta,
      ...(bookmarks ? { prefs: { [BOOKMARKS_PREF]: bookmarks } } : {}),
    };
  }

  // A removed recording's audio goes too; if that fails the chunks are only wasted space.
  async #dropRemovedAudio(result: TransactionResult, before: WorkspaceState): Promise<void> {
    if (!this.#audio) return;
    for (const change of result.changes) {
      if (change.kind !== 'rec' || change.after) continue;
      const removed = change.before ?? before.recs.get(change.id);
      if (!removed || !hasFacet(removed, 'audio')) continue;
      try {
        await this.#audio.drop(recordingKeyOf(change.id));
      } catch {
        // Ignored by design: the record is gone either way.
      }
    }
  }

  #makeStorage(): VaultStoreStorage {
    return {
      kind: 'memory',
      sealed: true,
      load: () =>
        structuredClone({
          recs: this.#document.recs,
          bodies: this.#document.bodies,
          meta: this.#document.meta,
        }),
      commit: (changes, check) => this.#queue.run(() => this.#commit(changes, check)),
      setMeta: (fields, check) => this.#queue.run(() => this.#commit({ meta: fields }, check)),
      getMeta: () => structuredClone(this.#document.meta),
      activityFor: (subject, count) => {
        const activity = this.#document.activity;
        const wanted = Math.max(0, Math.floor(count));
        const found: unknown[] = [];
        for (let at = activity.length - 1; at >= 0 && found.length < wanted; at--)
          if (subjectOf(activity[at]) === subject) found.push(structuredClone(activity[at]));
        return found;
      },
      allActivity: () => structuredClone(this.#document.activity),
      getValue: () => undefined,
      clear: unavailable,
      putValue: unavailable,
    };
  }

  #makeMedia(): MediaFacade {
    const queued = <T>(work: (audio: AudioStore) => Promise<T>): Promise<T> => {
      const audio = this.#audio;
      if (!audio) return Promise.reject(new Error(UNAVAILABLE_HERE));
      return this.#queue.run(() => {
        if (this.#closed) throw new Error(AUDIO_LOCKED);
        return work(audio);
      });
    };
    return {
      recordings: async () => {
        const audio = this.#audio;
        if (this.#closed || !audio) throw new Error(AUDIO_UNAVAILABLE);
        let keys: string[];
        try {
          keys = await audio.recordings();
        } catch {
          throw new Error(this.#closed ? AUDIO_STORAGE_LOCKED : AUDIO_UNAVAILABLE);
        }
        if (this.#closed) throw new Error(AUDIO_STORAGE_LOCKED);
        return keys;
      },
      put: (recording, seg, n, bytes, check) =>
        queued((audio) => audio.put(recording, seg, n, bytes, check)),
      drop: (recording, seg, check) => queued((audio) => audio.drop(recording, seg, check)),
      get: async (recording, seg, n) =>
        this.#audio ? this.#audio.get(recording, seg, n) : undefined,
      list: async (recording) => (this.#audio ? this.#audio.list(recording) : []),
    };
  }

  #makeBackend(): LocalVaultBackend {
    return {
      kind: 'local',
      status: this.#status,
      init: () => {
        if (!this.#closed) registerStorageAuthority(this.#authority);
        return this.#state;
      },
      submit: (call, crossDevice) => this.#queue.run(() => this.#submit(call, crossDevice)),
      journal: (txId) => this.#journal.get(txId),
      loadBody: (id) => this.#state.bodies.get(id) ?? '',
      activity: (id) => this.storage.activityFor(id, ACTIVITY_SHOWN),
      mediaAuthority: () =>
        this.#closed ? null : { epoch: this.#epoch, state: this.#state, media: this.#media },
      bookmarks: () => {
        const stored = this.#document.prefs[BOOKMARKS_PREF];
        return Array.isArray(stored)
          ? stored.filter((id): id is string => typeof id === 'string')
          : [];
      },
    };
  }
}
