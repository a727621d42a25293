import { messageOf } from '../../records/index';
import { AudioStore } from '../audio/audio-store';
import { UNLOCK_FAILED } from '../crypto/messages';
import { envelopeSaltHint } from '../crypto/envelope';
import { createVault, deriveEarly, unlockVault } from '../crypto/vault-open';
import { type HeldVault, VaultSession } from '../crypto/vault-session';
import type { VaultDatabase } from '../database/vault-database';
import {
  currentDocument,
  type StoredDocument,
  validateStoredDocument,
} from '../document/stored-document';
import { freshVaultDocument, type VaultDocument } from '../document/vault-document';
import {
  CANNOT_READ_VAULT,
  CLOSE_FAILED,
  CREATE_FAILED,
  HIDE_SAVE_FAILED,
  LOCK_SAVE_FAILED,
} from './messages';
import type { PassphrasePrompt } from './passphrase-prompt.svelte';
import type { OpenedVault, VaultRootPorts } from './root-ports';
import type { RootStatus } from './root-status.svelte';

/** Inactivity after which a protected vault locks. */
export const IDLE_LOCK_MS = 300000;
/** How often the inactivity is checked. */
export const IDLE_CHECK_MS = 1000;

const validation = { validate: validateStoredDocument };

export type AccessPorts = Omit<VaultRootPorts, 'download'>;

/**
 * Opening and locking the vault: opens the database at start, opens the vault automatically (device key) or
 * after the passphrase, holds the key while the vault is open, and locks again (flush, forget the key, reload
 * the page) on request, on inactivity, when hidden or left, and closes the window after saving.
 *
 * Every open and every lock takes a new generation number; an open that a later open or a lock overtook, or
 * that reaches a checkpoint while the document is hidden, stops there without effect.
 */
export class VaultAccess {
  #loading = $state(true);
  #ready = $state(false);
  #exists = $state(false);
  #unlocked = $state(false);
  #protected = $state(true);
  #locking = $state(false);
  #closing = $state(false);
  #passphrase = $state('');
  #repeat = $state('');
  #opened = $state.raw<OpenedVault | null>(null);

  readonly #ports: AccessPorts;
  readonly #status: RootStatus;
  readonly #prompt: PassphrasePrompt;
  /** What else a lock clears of what was typed (the restore dialog's passphrase). */
  readonly #onLock: () => void;
  #database: VaultDatabase | null = null;
  readonly session: VaultSession<StoredDocument>;
  #audio: AudioStore | null = null;
  #generation = 0;
  #lastActivity: number;
  /** An automatic open stopped because the document was hidden: it runs again once it is shown. */
  #autoOpenDue = false;
  /**
   * The salt the stored vault seemed to have when last read: an unlock by passphrase starts deriving the key
   * for it while it reads and checks the vault again, and uses that key only if the checked salt is the same.
   */
  #saltHint: string | null = null;

  constructor(
    ports: AccessPorts,
    status: RootStatus,
    prompt: PassphrasePrompt,
    onLock: () => void = () => undefined,
  ) {
    this.#ports = ports;
    this.#status = status;
    this.#prompt = prompt;
    this.#onLock = onLock;
    this.#lastActivity = ports.now();
    // The session reaches the database only once it holds a key, which needs the database open.
    this.session = new VaultSession<StoredDocument>(
      {
        readCurrent: () => this.requireDatabase().readCurrent(),
        writeCurrent: (write) => this.requireDatabase().writeCurrent(write),
        setDeviceAccess: (expected, value) =>
          this.requireDatabase().setDeviceAccess(expected, value),
        replaceAll: (replace) => this.requireDatabase().replaceAll(replace),
      },
      validateStoredDocument,
      ...(ports.crypto ? [ports.crypto] : []),
    );
  }

  get loading(): boolean {
    return this.#loading;
  }
  get ready(): boolean {
    return this.#ready;
  }
  /** A vault is stored on this device. */
  get exists(): boolean {
    return this.#exists;
  }
  get unlocked(): boolean {
    return this.#unlocked;
  }
  /** The vault opens only with the passphrase. */
  get protected(): boolean {
    return this.#protected;
  }
  get locking(): boolean {
    return this.#locking;
  }
  get closing(): boolean {
    return this.#closing;
  }
  /** The unlock card's fields. */
  get passphrase(): string {
    return this.#passphrase;
  }
  get repeat(): string {
    return this.#repeat;
  }
  get opened(): OpenedVault | null {
    return this.#opened;
  }
  /** The open vault's audio storage. */
  get audio(): AudioStore | null {
    return this.#audio;
  }

  enterPassphrase(text: string): void {
    this.#passphrase = text;
  }

  enterRepeat(text: string): void {
    this.#repeat = text;
  }

  requireDatabase(): VaultDatabase {
    if (this.#database === null) throw new Error(CANNOT_READ_VAULT);
    return this.#database;
  }

  /** The vault's protection changed (the switch, or a new passphrase). */
  markProtected(on: boolean): void {
    this.#protected = on;
  }

  /** A vault now exists (a restore wrote one). */
  markExists(): void {
    this.#exists = true;
    // The restored vault has a salt of its own; the next unlock reads it before deriving.
    this.#saltHint = null;
  }

  // Start and open

  async start(): Promise<void> {
    let automatic: boolean;
    try {
      this.#database = await this.#ports.openDatabase();
      const current = await this.#database.readCurrent();
      this.#saltHint = current === null ? null : envelopeSaltHint(current);
      this.#exists = current !== null;
      this.#ready = true;
      automatic = current === null || (await this.#database.readDeviceAccess()) !== null;
    } catch {
      this.#loading = false;
      this.#status.fail(CANNOT_READ_VAULT);
      return;
    }
    // "Opening your space…" stays up while the vault opens by itself, so that the card never flashes.
    if (automatic) await this.open(false);
    // Shown again while the first try ran: try once more before the card appears.
    if (this.#autoOpenDue && !this.#ports.hidden()) await this.open(false);
    this.#loading = false;
  }

  #overtaken(generation: number): boolean {
    return generation !== this.#generation || this.#ports.hidden();
  }

  /** Opens the vault: by the form with the typed passphrase, or automatically with the device key. */
  async open(byForm: boolean): Promise<void> {
    const database = this.#database;
    const status = this.#status;
    if (database === null || status.busy || this.#unlocked) return;
    status.setBusy(true);
    status.clearError();
    const generation = ++this.#generation;
    if (!byForm) this.#autoOpenDue = false;
    // A lock in the meantime clears the fields; this open goes on with what was typed and stops later.
    const typed = { passphrase: this.#passphrase, repeat: this.#repeat };
    const crypto = this.#ports.crypto;
    let existed = this.#exists;
    let audio: AudioStore | null = null;
    const abandon = (): void => {
      if (!byForm) this.#autoOpenDue = true;
    };
    const early =
      byForm && this.#saltHint !== null
        ? deriveEarly(typed.passphrase, this.#saltHint, crypto)
        : null;
    try {
      const current = await database.readCurrent();
      this.#saltHint = current === null ? null : envelopeSaltHint(current);
      existed = current !== null;
      let held: HeldVault;
      let document: VaultDocument;
      if (current !== null) {
        const deviceAccess = byForm ? null : await database.readDeviceAccess();
        const unlocked = await unlockVault(
          current,
          { passphrase: byForm ? typed.passphrase : '', deviceAccess, early },
          { ...validation, ...(crypto ? { crypto } : {}) },
        );
        this.#protected = !unlocked.usedDeviceKey;
        if (this.#overtaken(generation)) return abandon();
        held = {
          key: unlocked.key,
          salt: unlocked.salt,
          expected: current,
          legacyText: unlocked.legacyText,
        };
        document = currentDocument(unlocked.document);
      } else {
        const fresh = freshVaultDocument();
        const created = await createVault(database, fresh, byForm ? typed : null, {
          ...validation,
          ...(crypto ? { crypto } : {}),
        });
        this.#protected = byForm;
        this.#exists = true;
        if (this.#overtaken(generation)) return abandon();
        held = { key: created.key, salt: created.salt, expected: created.text, legacyText: null };
        document = fresh;
      }
      this.session.hold(held);
      audio = await AudioStore.open({
        database,
        key: held.key,
        vaultText: () => this.session.expected,
        ...(crypto ? { crypto } : {}),
      });
      if (this.#overtaken(generation)) {
        audio.close();
        this.session.forget();
        return abandon();
      }
      this.#audio = audio;
      this.#ports.theme.adopt(document.prefs['theme']);
      this.#opened = { document, save: this.session.saveVault, audio };
      this.#unlocked = true;
      this.#lastActivity = this.#ports.now();
      void this.#ports.persistStorage().catch(() => undefined);
    } catch (error) {
      audio?.close();
      this.session.forget();
      this.#opened = null;
      status.fail(existed ? UNLOCK_FAILED : messageOf(error, CREATE_FAILED));
    } finally {
      this.#passphrase = '';
      this.#repeat = '';
      status.setBusy(false);
    }
  }

  // Lock

  /**
   * Saves pending work (unless told to skip it), forgets the key and reloads the page. While not unlocked it
   * only clears the fields. A failed save keeps the curtain up with its text and "Return to your draft".
   */
  async lock(skipFlush = false): Promise<void> {
    if (this.#locking) return;
    this.#generation++;
    if (!this.#unlocked) {
      this.#passphrase = '';
      this.#repeat = '';
      return;
    }
    this.#locking = true;
    this.#status.clearError();
    this.#prompt.cancel();
    if (!skipFlush) {
      try {
        await this.#ports.flush();
      } catch (error) {
        this.#status.fail(messageOf(error, LOCK_SAVE_FAILED));
        return;
      }
    }
    this.#audio?.close();
    this.#audio = null;
    this.session.forget();
    this.#passphrase = '';
    this.#repeat = '';
    this.#onLock();
    this.#ports.reload();
  }

  /** After a failed lock: the curtain goes and the workspace shows again, unchanged. */
  returnToDraft(): void {
    this.#locking = false;
    this.#status.clearError();
  }

  // What locks

  /** A pointer press or a key press anywhere in the window. */
  activity(): void {
    this.#lastActivity = this.#ports.now();
  }

  /** The inactivity check, every second. A recording in its `recording` phase holds it off. */
  tick(): void {
    if (!this.#protected || !this.#unlocked || this.#ports.isRecording()) return;
    if (this.#ports.now() - this.#lastActivity >= IDLE_LOCK_MS) void this.lock();
  }

  /** Ctrl or ⌘ with Shift and L locks a protected open vault; answers whether the press was taken. */
  lockKey(): boolean {
    if (!this.#unlocked || !this.#protected) return false;
    void this.lock();
    return true;
  }

  /** The document was hidden or shown again. */
  async visibility(hidden: boolean): Promise<void> {
    if (!hidden) {
      if (this.#autoOpenDue && !this.#loading && !this.#status.busy && !this.#unlocked)
        await this.open(false);
      return;
    }
    if (this.#protected) return this.lock();
    if (!this.#unlocked) return;
    try {
      await this.#ports.flush();
    } catch (error) {
      this.#status.fail(messageOf(error, HIDE_SAVE_FAILED));
    }
  }

  /** The page is being left. */
  async pageHide(): Promise<void> {
    if (this.#protected) await this.lock();
  }

  // Window close

  /** The window's close request: save, then ask the host to close; the window stays when either fails. */
  async closeRequest(): Promise<void> {
    if (this.#closing) return;
    this.#closing = true;
    try {
      await this.#ports.flush();
      await this.#ports.closeWindow();
    } catch {
      this.#closing = false;
      this.#status.fail(CLOSE_FAILED);
    }
  }
}
