import type { Theme } from '../../records/index';
import type { RestoreForm } from '../backup/restore-form.svelte';
import { BackupControl } from './backups.svelte';
import { PassphrasePrompt } from './passphrase-prompt.svelte';
import { ProtectionSwitch } from './protection.svelte';
import type { OpenedVault, VaultRootPorts } from './root-ports';
import { RootStatus } from './root-status.svelte';
import { VaultAccess } from './vault-access.svelte';

export { IDLE_CHECK_MS, IDLE_LOCK_MS } from './vault-access.svelte';
export type { OpenedVault, RootTheme, VaultRootPorts } from './root-ports';

/**
 * The vault root as its screens see it: opening and locking (with what locks, and the window close), password
 * protection, backups and the restore dialog, and the theme. Each of these is a unit of its own that shares the
 * page's busy flag, error and status lines; the root builds them, and its state changes only through their
 * methods. The unlock card's two fields are the one thing written from outside: they hold what the user types.
 */
export class VaultRoot {
  readonly prompt = new PassphrasePrompt();

  readonly #status = new RootStatus();
  readonly #access: VaultAccess;
  readonly #protection: ProtectionSwitch;
  readonly #backups: BackupControl;
  readonly #ports: VaultRootPorts;

  constructor(ports: VaultRootPorts) {
    this.#ports = ports;
    const crypto = ports.crypto ? { crypto: ports.crypto } : {};
    const flush = (): Promise<void> => ports.flush();
    this.#access = new VaultAccess(ports, this.#status, this.prompt, () =>
      this.#backups.forgetPassphrase(),
    );
    this.#protection = new ProtectionSwitch(this.#access, this.#status, this.prompt, {
      flush,
      ...crypto,
    });
    this.#backups = new BackupControl(this.#access, this.#status, this.prompt, {
      flush,
      now: () => ports.now(),
      download: (blob, name) => ports.download(blob, name),
      ...crypto,
    });
  }

  // What the screens read

  get loading(): boolean {
    return this.#access.loading;
  }
  get ready(): boolean {
    return this.#access.ready;
  }
  get exists(): boolean {
    return this.#access.exists;
  }
  get unlocked(): boolean {
    return this.#access.unlocked;
  }
  get protected(): boolean {
    return this.#access.protected;
  }
  get locking(): boolean {
    return this.#access.locking;
  }
  get closing(): boolean {
    return this.#access.closing;
  }
  get opened(): OpenedVault | null {
    return this.#access.opened;
  }
  get busy(): boolean {
    return this.#status.busy;
  }
  get error(): string {
    return this.#status.error;
  }
  get status(): string {
    return this.#status.status;
  }
  /** The settings page's privacy row. */
  get protectionSaving(): boolean {
    return this.#protection.saving;
  }
  get protectionError(): string {
    return this.#protection.error;
  }
  /** The settings page's export row. */
  get exporting(): boolean {
    return this.#backups.exporting;
  }
  get exportNotice(): string {
    return this.#backups.exportNotice;
  }
  /** The restore dialog's form. */
  get restore(): RestoreForm {
    return this.#backups.restore;
  }
  get theme(): Theme {
    return this.#ports.theme.current;
  }
  get dark(): boolean {
    return this.#ports.theme.dark;
  }

  /** The unlock card's passphrase field, as typed. */
  get passphrase(): string {
    return this.#access.passphrase;
  }
  set passphrase(text: string) {
    this.#access.enterPassphrase(text);
  }
  /** The unlock card's repeat field (creating a vault), as typed. */
  get repeat(): string {
    return this.#access.repeat;
  }
  set repeat(text: string) {
    this.#access.enterRepeat(text);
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
    return this.#backups.restoreBlocked;
  }

  // Open and lock

  start(): Promise<void> {
    return this.#access.start();
  }
  /** Opens the vault: by the form with the typed passphrase, or automatically with the device key. */
  open(byForm: boolean): Promise<void> {
    return this.#access.open(byForm);
  }
  /** Saves pending work (unless told to skip it), forgets the key and reloads the page. */
  lock(skipFlush = false): Promise<void> {
    return this.#access.lock(skipFlush);
  }
  returnToDraft(): void {
    this.#access.returnToDraft();
  }
  activity(): void {
    this.#access.activity();
  }
  tick(): void {
    this.#access.tick();
  }
  lockKey(): boolean {
    return this.#access.lockKey();
  }
  visibility(hidden: boolean): Promise<void> {
    return this.#access.visibility(hidden);
  }
  pageHide(): Promise<void> {
    return this.#access.pageHide();
  }
  closeRequest(): Promise<void> {
    return this.#access.closeRequest();
  }

  // Password protection

  setProtection(on: boolean): Promise<void> {
    return this.#protection.set(on);
  }
  railLock(): Promise<void> {
    return this.#protection.railLock();
  }

  // Theme

  toggleTheme(): void {
    this.#ports.theme.toggle(this.unlocked);
  }
  chooseTheme(theme: Theme): void {
    this.#ports.theme.choose(theme, this.unlocked);
  }

  // Backup and restore

  backUp(): Promise<void> {
    return this.#backups.backUp();
  }
  exportFromSettings(): Promise<void> {
    return this.#backups.exportFromSettings();
  }
  openRestore(): void {
    this.#backups.openRestore();
  }
  toggleRestore(): void {
    this.#backups.toggleRestore();
  }
  cancelRestore(): void {
    this.#backups.cancelRestore();
  }
  submitRestore(): Promise<void> {
    return this.#backups.submitRestore();
  }
}
