import { describe, expect, it } from 'vitest';
import { buildBackup } from '../backup/export-backup';
import { BACKUP_FAILED, BACKUP_STARTED, RESTORE_FAILED } from '../backup/messages';
import { createVault } from '../crypto/vault-open';
import { validateStoredDocument } from '../document/stored-document';
import { freshVaultDocument } from '../document/vault-document';
import { backupFile, passphraseVault } from '../testing/backups';
import { newProfile, openWindow, storedEntries } from '../testing/databases';
import { rootHarness, type RootHarness } from '../testing/root-harness';

// A backup is only done once its file is saved: inside the desktop host the download can still fail after it
// was offered (a folder that cannot be written, a full disk), and the row that started it says so.

const PASSPHRASE = 'correct horse battery staple';
const HOST_REASON = new Error('Cannot write to /home/ana/Prenosi: Permission denied');

async function openProtectedRoot(): Promise<
  RootHarness & { profile: ReturnType<typeof newProfile> }
> {
  const profile = newProfile();
  const database = await openWindow(profile);
  await createVault(
    database,
    freshVaultDocument(),
    { passphrase: PASSPHRASE, repeat: PASSPHRASE },
    { validate: validateStoredDocument },
  );
  database.close();
  const harness = rootHarness(profile);
  await harness.root.start();
  harness.root.passphrase = PASSPHRASE;
  await harness.root.open(true);
  return { ...harness, profile };
}

describe('a backup download that fails', () => {
  it('shows the backup failure in the settings row, not that the download started', async () => {
    const { root, downloads, set } = await openProtectedRoot();
    set.downloadError(HOST_REASON);
    await root.exportFromSettings();
    expect(downloads).toHaveLength(1);
    expect(root).toMatchObject({ exportNotice: BACKUP_FAILED, exporting: false, busy: false });

    set.downloadError(null);
    await root.exportFromSettings();
    expect(root.exportNotice).toBe(BACKUP_STARTED);
  });

  it('shows the backup failure on the page for the command', async () => {
    const { root, set } = await openProtectedRoot();
    set.downloadError(HOST_REASON);
    await root.backUp();
    expect(root).toMatchObject({ error: BACKUP_FAILED, status: '', busy: false });
  });

  it('stops a restore before anything is replaced when the backup of the current vault is not saved', async () => {
    const source = await passphraseVault('another passphrase for the backup', 'From the backup', 1);
    const bytes = await buildBackup({
      flush: async () => {},
      held: () => ({ key: source.key, salt: source.salt }),
      protected: () => true,
      readCurrent: () => source.database.readCurrent(),
      audioSnapshot: () => source.audio.snapshot(),
      askPassphrase: async () => null,
    });
    const { root, profile, downloads, set } = await openProtectedRoot();
    const before = await storedEntries(profile);
    set.downloadError(HOST_REASON);
    root.openRestore();
    root.restore.file = backupFile(bytes);
    root.restore.passphrase = 'another passphrase for the backup';
    root.restore.confirmed = true;
    await root.submitRestore();
    expect(downloads).toHaveLength(1);
    expect(root).toMatchObject({ error: RESTORE_FAILED, unlocked: true, busy: false });
    expect(await storedEntries(profile)).toEqual(before);
  });
});
