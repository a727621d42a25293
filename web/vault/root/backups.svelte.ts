import { messageOf } from '../../records/index';
import { backupFileName, BACKUP_MEDIA_TYPE } from '../backup/backup-file';
import { buildBackup } from '../backup/export-backup';
import { BACKUP_FAILED, BACKUP_RESTORED, BACKUP_STARTED, RESTORE_FAILED } from '../backup/messages';
import { restoreBackup } from '../backup/restore-backup';
import { RestoreForm } from '../backup/restore-form.svelte';
import type { CryptoSource } from '../crypto/crypto-source';
import type { PassphrasePrompt } from './passphrase-prompt.svelte';
import type { RootStatus } from './root-status.svelte';
import type { VaultAccess } from './vault-access.svelte';

export interface BackupPorts {
  /** The mounted workspace's flush. */
  flush(): Promise<void>;
  now(): number;
  /** Settles once the file is saved where that can be known (the desktop host), else at once. */
  download(blob: Blob, name: string): Promise<void> | void;
  crypto?: CryptoSource;
}

/** Backups (the command "Back up" and the settings page's export) and the restore dialog. */
export class BackupControl {
  #exporting = $state(false);
  #exportNotice = $state('');
  readonly restore = new RestoreForm();

  readonly #access: VaultAccess;
  readonly #status: RootStatus;
  readonly #prompt: PassphrasePrompt;
  readonly #ports: BackupPorts;

  constructor(
    access: VaultAccess,
    status: RootStatus,
    prompt: PassphrasePrompt,
    ports: BackupPorts,
  ) {
    this.#access = access;
    this.#status = status;
    this.#prompt = prompt;
    this.#ports = ports;
  }

  /** The settings page's export row is running. */
  get exporting(): boolean {
    return this.#exporting;
  }

  /** The settings page's export row: the download started, or the failure. */
  get exportNotice(): string {
    return this.#exportNotice;
  }

  /** A vault exists that is not open here: a restore would replace it unseen. */
  get restoreBlocked(): boolean {
    return this.#access.exists && !this.#access.unlocked;
  }

  /**
   * Builds and downloads a backup; nothing happens without a vault or an open audio storage, except for the
   * backup a restore takes first, which must not be skipped.
   */
  async #exportBackup(announce: boolean, required = false): Promise<void> {
    const access = this.#access;
    const audio = access.audio;
    if (!access.exists || audio === null || audio.closed) {
      if (required) throw new Error(BACKUP_FAILED);
      return;
    }
    const crypto = this.#ports.crypto;
    const bytes = await buildBackup({
      flush: () => this.#ports.flush(),
      held: () => access.session.keyAndSalt,
      protected: () => access.protected,
      readCurrent: () => access.requireDatabase().readCurrent(),
      audioSnapshot: () => audio.snapshot(),
      askPassphrase: (title) => this.#prompt.ask(title),
      ...(crypto ? { crypto } : {}),
    });
    // Awaited: a restore replaces the vault only once the backup of it is saved.
    try {
      await this.#ports.download(
        new Blob([bytes], { type: BACKUP_MEDIA_TYPE }),
        backupFileName(this.#ports.now()),
      );
    } catch {
      throw new Error(BACKUP_FAILED);
    }
    if (announce) this.#status.announce(BACKUP_STARTED);
  }

  /** The command "Back up": the page announces the download, or shows the failure. */
  async backUp(): Promise<void> {
    const status = this.#status;
    if (status.busy) return;
    status.setBusy(true);
    status.clearError();
    try {
      await this.#exportBackup(true);
    } catch (error) {
      status.fail(messageOf(error, BACKUP_FAILED));
    } finally {
      status.setBusy(false);
    }
  }

  /** The settings page's "Export backup": the outcome shows in its row. */
  async exportFromSettings(): Promise<void> {
    const status = this.#status;
    if (status.busy || this.#exporting) return;
    status.setBusy(true);
    this.#exporting = true;
    this.#exportNotice = '';
    try {
      await this.#exportBackup(false);
      this.#exportNotice = BACKUP_STARTED;
    } catch (error) {
      this.#exportNotice = messageOf(error, BACKUP_FAILED);
    } finally {
      this.#exporting = false;
      status.setBusy(false);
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
    if (this.#status.busy) return;
    this.restore.reset();
  }

  /** A lock forgets the passphrase typed into the dialog. */
  forgetPassphrase(): void {
    this.restore.passphrase = '';
  }

  /**
   * Replaces the vault with the chosen backup. Every failure shows one message; nothing stored changes then.
   * An open vault reloads into the unlock card afterwards; one that was not open stays there with a status.
   */
  async submitRestore(): Promise<void> {
    const access = this.#access;
    const status = this.#status;
    const { file, confirmed } = this.restore;
    if (file === null || !confirmed || status.busy || this.restoreBlocked) return;
    const passphrase = this.restore.passphrase;
    const crypto = this.#ports.crypto;
    status.setBusy(true);
    status.clearError();
    this.restore.failed = false;
    try {
      await restoreBackup(file, passphrase, {
        storage: access.requireDatabase(),
        open: () => access.unlocked && access.session.isOpen,
        flush: () => this.#ports.flush(),
        expected: () => access.session.expected,
        backUpCurrent: () => this.#exportBackup(true, true),
        protected: () => access.protected,
        ...(crypto ? { crypto } : {}),
      });
    } catch {
      status.fail(RESTORE_FAILED);
      this.restore.failed = true;
      this.restore.passphrase = '';
      status.setBusy(false);
      return;
    }
    access.markExists();
    status.setBusy(false);
    // The open vault's key and expectation belong to the replaced vault: reload into the unlock card.
    await access.lock(true);
    this.restore.reset();
    status.announce(BACKUP_RESTORED);
  }
}
