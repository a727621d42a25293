import { messageOf, type Theme } from '../../records/index';
import { audioRekeying } from '../audio/audio-backup';
import { AudioStore } from '../audio/audio-store';
import { backupFileName, BACKUP_MEDIA_TYPE } from '../backup/backup-file';
import { buildBackup } from '../backup/export-backup';
import { BACKUP_FAILED, BACKUP_RESTORED, BACKUP_STARTED, RESTORE_FAILED } from '../backup/messages';
import { restoreBackup } from '../backup/restore-backup';
import { RestoreForm } from '../backup/restore-form.svelte';
import type { CryptoSource } from '../crypto/crypto-source';
import { UNLOCK_FAILED } from '../crypto/messages';
import { createVault, unlockVault } from '../crypto/vault-open';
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
  PROTECTION_CHANGE_FAILED,
  PROTECTION_ON_FAILED,
  PROTECTION_TITLE,
} from './messages';
import { PassphrasePrompt } from './passphrase-prompt.svelte';

/** Inactivity after which a protected vault locks. */
export const IDLE_LOCK_MS = 300000;
/** How often the inactivity is checked. */
export const IDLE_CHECK_MS = 1000;

/** The colour theme as the root holds it (the records layer's theme state serves). */
export interface RootTheme {
  readonly current: Theme;
  readonly dark: boolean;
  adopt(pref: unknown): void;
  toggle(vaultOpen: boolean): unknown;
  choose(theme: Theme, vaultOpen: boolean): void;
}

/** What the root needs of the page, the workspace and the host; injected so that tests control each. */
export interface VaultRootPorts {
  openDatabase(): Promise<VaultDatabase>;
  now(): number;
  /** The document is hidden (another tab, a minimised window). */
  hidden(): boolean;
  reload(): void;
  /** The mounted workspace's flush; resolves at once while none is mounted. */
  flush(): Promise<void>;
  /** The recording runtime is in its `recording` phase. */
  isRecording(): boolean;
  /** Asks the browser to keep the site's storage; the answer does not matter. */
  persistStorage(): Promise<unknown>;
  /** Asks the desktop host to close the window. */
  closeWindow(): Promise<unknown>;
  download(blob: Blob, name: string): void;
  theme: RootTheme;
  crypto?: CryptoSource;
}

/** What the workspace is mounted with while the vault is open. */
export interface OpenedVault {
  readonly document: VaultDocument;
  /** Seals and writes a whole document as the new `current` (compare-and-swap). */
  readonly save: (document: VaultDocument) => Promise<void>;
  readonly audio: AudioStore;
}

const validation = { validate: validateStoredDocument };

/**
 * The vault root: opens the database at start, opens the vault automatically (device key) or after the
 * passphrase, holds the key while the vault is open, and locks again (flush, forget the key, reload the page).
 * It also runs the password protection switch, the window close, the theme toggle, backups and restores.
 *
 * Every open and every lock takes a new generation number; an open that a later open or a lock overtook, or
 * that reaches a checkpoint while the document is hidden, stops there without effect.
 */
export class VaultRoot {
  loading = $state(true);
  ready = $state(false);
  exists = $state(false);
  unlocked = $state(false);
  protected = $state(true);
  busy = $state(false);
  locking = $state(false);
  closing = $state(false);
  passphrase = $state('');
  repeat = $state('');
  error = $state('');
  status = $state('');
  opened = $state.raw<OpenedVault | null>(null);

  /** The settings page's privacy row. */
  protectionSaving = $state(false);
  protectionError = $state('');
  /** The settings page's export row. */
  exporting = $state(false);
  exportNotice = $state('');

  readonly prompt = new PassphrasePrompt();
  readonly restore = new RestoreForm();

  readonly #ports: VaultRootPorts;
  readonly #crypto: CryptoSource | undefined;
  #database: VaultDatabase | null = null;
  readonly #session: VaultSession<StoredDocument>;
  #audio: AudioStore | null = null;
  #generation = 0;
  #lastActivity: number;
  /** An automatic open stopped because the document was hidden: it runs again once it is shown. */
  #autoOpenDue = false;

  constructor(ports: VaultRootPorts) {
    this.#ports = ports;
    this.#crypto = ports.crypto;
    this.#lastActivity = ports.now();
    // The session reaches the database only once it holds a key, which needs the database open.
    this.#session = new VaultSession<StoredDocument>(
      {
        readCurrent: () => this.#requireDatabase().readCurrent(),
        writeCurrent: (write) => this.#requireDatabase().writeCurrent(write),
        setDeviceAccess: (expected, value) =>
          this.#requireDatabase().setDeviceAccess(expected, value),
        replaceAll: (replace) => this.#requireDatabase().replaceAll(replace),
      },
      validateStoredDocument,
      ...(ports.crypto ? [ports.crypto] : []),
    );
  }

  #requireDatabase(): VaultDatabase {
    if (this.#database === null) throw new Error(CANNOT_READ_VAULT);
    return this.#database;
  }

  get theme(): Theme {
    return this.#ports.theme.current;
  }

  get dark(): boolean {
    return this.#ports.theme.dark;
  }

  /** Busy, locking, closing or a dialog open: the workspace takes no input. */
  get workspaceInert(): boolean {
    return (
      this.busy ||
      this.locking ||
      this.closing ||
      this.restore.shown ||
      this.prompt.request !== null
    );
  }

  /** A vault exists that is not open here: a restore would replace it unseen. */
  get restoreBlocked(): boolean {
    return this.exists && !this.unlocked;
  }

  // Start and open

  async start(): Promise<void> {
    let automatic: boolean;
    try {
      this.#database = await this.#ports.openDatabase();
      const current = await this.#database.readCurrent();
      this.exists = current !== null;
      this.ready = true;
      automatic = current === null || (await this.#database.readDeviceAccess()) !== null;
    } catch {
      this.loading = false;
      this.error = CANNOT_READ_VAULT;
      return;
    }
    // "Opening your space…" stays up while the vault opens by itself, so that the card never flashes.
    if (automatic) await this.open(false);
    // Shown again while the first try ran: try once more before the card appears.
    if (this.#autoOpenDue && !this.#ports.hidden()) await this.open(false);
    this.loading = false;
  }

  #overtaken(generation: number): boolean {
    return generation !== this.#generation || this.#ports.hidden();
  }

  /** Opens the vault: by the form with the typed passphrase, or automatically with the device key. */
  async open(byForm: boolean): Promise<void> {
    const database = this.#database;
    if (database === null || this.busy || this.unlocked) return;
    this.busy = true;
    this.error = '';
    const generation = ++this.#generation;
    if (!byForm) this.#autoOpenDue = false;
    // A lock in the meantime clears the fields; this open goes on with what was typed and stops later.
    const typed = { passphrase: this.passphrase, repeat: this.repeat };
    let existed = this.exists;
    let audio: AudioStore | null = null;
    const abandon = (): void => {
      if (!byForm) this.#autoOpenDue = true;
    };
    try {
      const current = await database.readCurrent();
      existed = current !== null;
      let held: HeldVault;
      let document: VaultDocument;
      if (current !== null) {
        const deviceAccess = byForm ? null : await database.readDeviceAccess();
        const unlocked = await unlockVault(
          current,
          { passphrase: byForm ? typed.passphrase : '', deviceAccess },
          { ...validation, ...(this.#crypto ? { crypto: this.#crypto } : {}) },
        );
        this.protected = !unlocked.usedDeviceKey;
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
          ...(this.#crypto ? { crypto: this.#crypto } : {}),
        });
        this.protected = byForm;
        this.exists = true;
        if (this.#overtaken(generation)) return abandon();
        held = { key: created.key, salt: created.salt, expected: created.text, legacyText: null };
        document = fresh;
      }
      this.#session.hold(held);
      audio = await AudioStore.open({
        database,
        key: held.key,
        vaultText: () => this.#session.expected,
        ...(this.#crypto ? { crypto: this.#crypto } : {}),
      });
      if (this.#overtaken(generation)) {
        audio.close();
        this.#session.forget();
        return abandon();
      }
      this.#audio = audio;
      this.#ports.theme.adopt(document.prefs['theme']);
      this.opened = { document, save: this.#session.saveVault, audio };
      this.unlocked = true;
      this.#lastActivity = this.#ports.now();
      void this.#ports.persistStorage().catch(() => undefined);
    } catch (error) {
      audio?.close();
      this.#session.forget();
      this.opened = null;
      this.error = existed ? UNLOCK_FAILED : messageOf(error, CREATE_FAILED);
    } finally {
      this.passphrase = '';
      this.repeat = '';
      this.busy = false;
    }
  }

  // Lock

  /**
   * Saves pending work (unless told to skip it), forgets the key and reloads the page. While not unlocked it
   * only clears the fields. A failed save keeps the curtain up with its text and "Return to your draft".
   */
  async lock(skipFlush = false): Promise<void> {
    if (this.locking) return;
    this.#generation++;
    if (!this.unlocked) {
      this.passphrase = '';
      this.repeat = '';
      return;
    }
    this.locking = true;
    this.error = '';
    this.prompt.cancel();
    if (!skipFlush) {
      try {
        await this.#ports.flush();
      } catch (error) {
        this.error = messageOf(error, LOCK_SAVE_FAILED);
        return;
      }
    }
    this.#audio?.close();
    this.#audio = null;
    this.#session.forget();
    this.passphrase = '';
    this.repeat = '';
    this.restore.passphrase = '';
    this.#ports.reload();
  }

  /** After a failed lock: the curtain goes and the workspace shows again, unchanged. */
  returnToDraft(): void {
    this.locking = false;
    this.error = '';
  }

  // What locks

  /** A pointer press or a key press anywhere in the window. */
  activity(): void {
    this.#lastActivity = this.#ports.now();
  }

  /** The inactivity check, every second. A recording in its `recording` phase holds it off. */
  tick(): void {
    if (!this.protected || !this.unlocked || this.#ports.isRecording()) return;
    if (this.#ports.now() - this.#lastActivity >= IDLE_LOCK_MS) void this.lock();
  }

  /** Ctrl or ⌘ with Shift and L locks a protected open vault; answers whether the press was taken. */
  lockKey(): boolean {
    if (!this.unlocked || !this.protected) return false;
    void this.lock();
    return true;
  }

  /** The document was hidden or shown again. */
  async visibility(hidden: boolean): Promise<void> {
    if (!hidden) {
      if (this.#autoOpenDue && !this.loading && !this.busy && !this.unlocked)
        await this.open(false);
      return;
    }
    if (this.protected) return this.lock();
    if (!this.unlocked) return;
    try {
      await this.#ports.flush();
    } catch (error) {
      this.error = messageOf(error, HIDE_SAVE_FAILED);
    }
  }

  /** The page is being left. */
  async pageHide(): Promise<void> {
    if (this.protected) await this.lock();
  }

  // Window close

  /** The window's close request: save, then ask the host to close; the window stays when either fails. */
  async closeRequest(): Promise<void> {
    if (this.closing) return;
    this.closing = true;
    try {
      await this.#ports.flush();
      await this.#ports.closeWindow();
    } catch {
      this.closing = false;
      this.error = CLOSE_FAILED;
    }
  }

  // Password protection

  /** The settings switch. */
  async setProtection(on: boolean): Promise<void> {
    if (!this.unlocked || this.busy || on === this.protected) return;
    this.protectionError = '';
    if (on) {
      const passphrase = await this.prompt.ask(PROTECTION_TITLE);
      if (passphrase === null) return;
      this.protectionSaving = true;
      try {
        await this.#turnOn(passphrase);
      } catch (error) {
        this.protectionError = messageOf(error, PROTECTION_CHANGE_FAILED);
      } finally {
        this.protectionSaving = false;
      }
      return;
    }
    this.busy = true;
    this.protectionSaving = true;
    try {
      await this.#ports.flush();
      await this.#session.turnProtectionOff();
      this.protected = false;
    } catch (error) {
      this.protectionError = messageOf(error, PROTECTION_CHANGE_FAILED);
    } finally {
      this.protectionSaving = false;
      this.busy = false;
    }
  }

  /** The rail's lock tool: locks, or without protection sets it up (which locks). */
  async railLock(): Promise<void> {
    if (this.busy) return;
    if (this.protected) return this.lock();
    const passphrase = await this.prompt.ask(PROTECTION_TITLE);
    if (passphrase === null) return;
    try {
      await this.#turnOn(passphrase);
    } catch (error) {
      this.error = messageOf(error, PROTECTION_ON_FAILED);
    }
  }

  /** Re-encrypts the vault and its audio under the new passphrase, then locks without another flush. */
  async #turnOn(passphrase: string): Promise<void> {
    if (this.busy) return;
    const audio = this.#audio;
    if (audio === null) throw new Error(PROTECTION_CHANGE_FAILED);
    this.busy = true;
    try {
      await this.#session.rekeyVault(passphrase, {
        flush: () => this.#ports.flush(),
        audio: audioRekeying(audio, this.#crypto),
      });
      this.protected = true;
      await this.lock(true);
    } finally {
      this.busy = false;
    }
  }

  // Theme

  toggleTheme(): void {
    this.#ports.theme.toggle(this.unlocked);
  }

  chooseTheme(theme: Theme): void {
    this.#ports.theme.choose(theme, this.unlocked);
  }

  // Backup and restore

  /**
   * Builds and downloads a backup; nothing happens without a vault or an open audio storage, except for the
   * backup a restore takes first, which must not be skipped.
   */
  async #exportBackup(announce: boolean, required = false): Promise<void> {
    const audio = this.#audio;
    if (!this.exists || audio === null || audio.closed) {
      if (required) throw new Error(BACKUP_FAILED);
      return;
    }
    const bytes = await buildBackup({
      flush: () => this.#ports.flush(),
      held: () => this.#session.keyAndSalt,
      protected: () => this.protected,
      readCurrent: () => this.#requireDatabase().readCurrent(),
      audioSnapshot: () => audio.snapshot(),
      askPassphrase: (title) => this.prompt.ask(title),
      ...(this.#crypto ? { crypto: this.#crypto } : {}),
    });
    this.#ports.download(
      new Blob([bytes], { type: BACKUP_MEDIA_TYPE }),
      backupFileName(this.#ports.now()),
    );
    if (announce) this.status = BACKUP_STARTED;
  }

  /** The command "Back up": the page announces the download, or shows the failure. */
  async backUp(): Promise<void> {
    if (this.busy) return;
    this.busy = true;
    this.error = '';
    try {
      await this.#exportBackup(true);
    } catch (error) {
      this.error = messageOf(error, BACKUP_FAILED);
    } finally {
      this.busy = false;
    }
  }

  /** The settings page's "Export backup": the outcome shows in its row. */
  async exportFromSettings(): Promise<void> {
    if (this.busy || this.exporting) return;
    this.busy = true;
    this.exporting = true;
    this.exportNotice = '';
    try {
      await this.#exportBackup(false);
      this.exportNotice = BACKUP_STARTED;
    } catch (error) {
      this.exportNotice = messageOf(error, BACKUP_FAILED);
    } finally {
      this.exporting = false;
      this.busy = false;
    }
  }

  openRestore(): void {
    this.restore.shown = true;
  }

  /** The unlock card's button shows or hides the dialog. */
  toggleRestore(): void {
    if (this.restore.shown) this.cancelRestore();
    else this.openRestore();
  }

  /** "Cancel", Escape or a press outside: nothing while a restore runs. */
  cancelRestore(): void {
    if (this.busy) return;
    this.restore.reset();
  }

  /**
   * Replaces the vault with the chosen backup. Every failure shows one message; nothing stored changes then.
   * An open vault reloads into the unlock card afterwards; one that was not open stays there with a status.
   */
  async submitRestore(): Promise<void> {
    const { file, confirmed } = this.restore;
    if (file === null || !confirmed || this.busy || this.restoreBlocked) return;
    const passphrase = this.restore.passphrase;
    this.busy = true;
    this.error = '';
    this.restore.failed = false;
    try {
      await restoreBackup(file, passphrase, {
        storage: this.#requireDatabase(),
        open: () => this.unlocked && this.#session.isOpen,
        flush: () => this.#ports.flush(),
        expected: () => this.#session.expected,
        backUpCurrent: () => this.#exportBackup(true, true),
        protected: () => this.protected,
        ...(this.#crypto ? { crypto: this.#crypto } : {}),
      });
    } catch {
      this.error = RESTORE_FAILED;
      this.restore.failed = true;
      this.restore.passphrase = '';
      this.busy = false;
      return;
    }
    this.exists = true;
    this.busy = false;
    // The open vault's key and expectation belong to the replaced vault: reload into the unlock card.
    await this.lock(true);
    this.restore.reset();
    this.status = BACKUP_RESTORED;
  }
}
