import { writeFile } from 'node:fs/promises';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { envelopeText } from '../../vault/crypto/envelope';
import { newVaultKey } from '../../vault/crypto/keys';
import { sealVault } from '../../vault/crypto/vault-seal';
import { freshVaultDocument, type VaultDocument } from '../../vault/document/vault-document';
import { shellShown } from './workspace-page';

// A workspace prepared outside the browser and brought in the way a user would: as an encrypted backup restored
// from settings. This is how a test starts with preferences or records no screen of the app writes.

/** Writes a backup of a fresh vault that `prepare` may change into `dir`, as `<name>.vandu`; returns its path. */
export async function writeBackup(
  dir: string,
  passphrase: string,
  prepare: (document: VaultDocument) => void,
  name = 'prepared',
): Promise<string> {
  const document = freshVaultDocument();
  prepare(document);
  const { key, salt } = await newVaultKey(passphrase);
  const vault = envelopeText(await sealVault(document, key, salt, { validate: (value) => value }));
  const path = join(dir, `${name}.vandu`);
  await writeFile(
    path,
    JSON.stringify({ format: 'vandu-voice-backup', version: 1, vault, index: null, chunks: [] }),
  );
  return path;
}

/**
 * Restores the backup from settings (with protection off the current vault is first saved under the same
 * passphrase, into `dir`) and waits for the reloaded workspace.
 */
export async function restoreBackup(
  page: Page,
  path: string,
  passphrase: string,
  dir: string,
): Promise<void> {
  await page.getByRole('button', { name: 'Settings', exact: true }).click();
  await page.getByRole('button', { name: 'Restore backup' }).click();
  const dialog = page.getByRole('dialog', { name: 'Restore an encrypted backup' });
  await dialog.getByLabel('Backup file').setInputFiles(path);
  await dialog.getByLabel('Backup passphrase').fill(passphrase);
  await dialog.getByLabel('I understand this replaces the current vault').check();
  const before = page.waitForEvent('download');
  await dialog.getByRole('button', { name: 'Restore backup' }).click();
  const prompt = page.getByRole('dialog', { name: 'Choose a backup passphrase' });
  await prompt.getByLabel('New passphrase').fill(passphrase);
  await prompt.getByLabel('Repeat passphrase').fill(passphrase);
  await prompt.getByRole('button', { name: 'Continue' }).click();
  await (await before).saveAs(join(dir, 'before.vandu'));
  await page.waitForEvent('load');
  await shellShown(page);
}
