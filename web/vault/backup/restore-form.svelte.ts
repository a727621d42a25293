import type { BackupFile } from './restore-backup';

/** The restore dialog's state: whether it is shown, the chosen file, the typed passphrase and the tick. */
export class RestoreForm {
  shown = $state(false);
  file = $state.raw<(BackupFile & { readonly name?: string }) | null>(null);
  passphrase = $state('');
  confirmed = $state(false);
  /** The last restore from the dialog failed (the page's error then belongs to it). */
  failed = $state(false);

  /** Closes the dialog and forgets the file, the passphrase and the tick. */
  reset(): void {
    this.shown = false;
    this.failed = false;
    this.file = null;
    this.passphrase = '';
    this.confirmed = false;
  }
}
