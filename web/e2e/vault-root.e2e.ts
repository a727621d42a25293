import { mkdtemp, readdir, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { Download, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { checkEnvelope, envelopeText } from '../vault/crypto/envelope';
import { deriveVaultKey } from '../vault/crypto/keys';
import { openVault, sealVault } from '../vault/crypto/vault-seal';
import { seriousViolations, type WatchedPage, withApp } from './harness';

// The vault root in Chromium, over the built document: the first start, password protection with lock and
// unlock, two windows on one profile, backups and restores, the window close and accessibility.

const PASSPHRASE = 'correct horse battery staple';
const BACKUP_PASSPHRASE = 'a passphrase for the backup file';
const NOTE = 'Quarterly harbour lease renewal';
const SAVE_REFUSED = 'Another window changed this vault. Lock and unlock to reload it.';
const UNLOCK_FAILED = 'Could not unlock. Check your passphrase or restore a valid backup.';
const RESTORE_FAILED =
  'Restore failed. Check the app, passphrase and backup. Your current vault was kept.';

let files: string;
beforeAll(async () => {
  files = await mkdtemp(join(tmpdir(), 'sorn-e2e-backups-'));
});
afterAll(() => rm(files, { recursive: true, force: true }));

interface StoredEntry {
  /** The text of a string entry. */
  text?: string;
  /** For other entries: their own keys. */
  fields?: string[];
}

/** Every entry of the vault store, read over a connection of the test's own. */
function storedEntries(page: Page): Promise<Record<string, StoredEntry>> {
  return page.evaluate(
    () =>
      new Promise<Record<string, { text?: string; fields?: string[] }>>((done, fail) => {
        const request = indexedDB.open('vandu-voice-v1', 1);
        request.onerror = () => fail(new Error('cannot open'));
        request.onsuccess = () => {
          const db = request.result;
          const store = db.transaction('vault', 'readonly').objectStore('vault');
          const keys = store.getAllKeys();
          const values = store.getAll();
          values.onsuccess = () => {
            const entries: Record<string, { text?: string; fields?: string[] }> = {};
            keys.result.forEach((key, at) => {
              const value: unknown = values.result[at];
              entries[String(key)] =
                typeof value === 'string'
                  ? { text: value }
                  : { fields: Object.keys(value as object).sort() };
            });
            db.close();
            done(entries);
          };
        };
      }),
  );
}

const currentText = async (page: Page): Promise<string> =>
  (await storedEntries(page))['current']?.text ?? '';

async function openApp(page: Page, origin: string): Promise<void> {
  await page.goto(`${origin}/`);
  await workspaceShown(page);
}

const workspaceShown = (page: Page): Promise<void> => page.locator('main#main').waitFor();
const unlockCardShown = (page: Page): Promise<void> =>
  page.getByRole('button', { name: 'Unlock your space' }).waitFor();

async function openSettings(page: Page): Promise<void> {
  await page.getByRole('button', { name: 'Settings', exact: true }).click();
  await page.getByRole('heading', { name: 'Settings', level: 1 }).waitFor();
}

async function answerPrompt(page: Page, title: string, passphrase: string): Promise<void> {
  const dialog = page.getByRole('dialog', { name: title });
  await dialog.getByLabel('New passphrase').fill(passphrase);
  await dialog.getByLabel('Repeat passphrase').fill(passphrase);
  await dialog.getByRole('button', { name: 'Continue' }).click();
}

async function unlock(page: Page, passphrase: string): Promise<void> {
  await page.getByLabel('Passphrase', { exact: true }).fill(passphrase);
  await page.getByRole('button', { name: 'Unlock your space' }).click();
}

/** Settings → "Export backup" with protection off: the backup passphrase, then the download. */
async function exportBackup(page: Page, name: string): Promise<string> {
  const download = page.waitForEvent('download');
  await page.getByRole('button', { name: 'Export backup' }).click();
  await answerPrompt(page, 'Choose a backup passphrase', BACKUP_PASSPHRASE);
  return save(await download, name);
}

async function save(download: Download, name: string): Promise<string> {
  const path = join(files, name);
  await download.saveAs(path);
  return path;
}

async function restore(page: Page, path: string, passphrase: string): Promise<void> {
  const dialog = page.getByRole('dialog', { name: 'Restore an encrypted backup' });
  await dialog.getByLabel('Backup file').setInputFiles(path);
  await dialog.getByLabel('Backup passphrase').fill(passphrase);
  await dialog.getByLabel('I understand this replaces the current vault').check();
  await dialog.getByRole('button', { name: 'Restore backup' }).click();
}

type BackupFile = {
  format: string;
  version: number;
  vault: string;
  index: unknown;
  chunks: unknown[];
};

const readBackup = async (path: string): Promise<BackupFile> =>
  JSON.parse(await readFile(path, 'utf8')) as BackupFile;

/** Opens a backup's vault in Node with its passphrase (no document checks: the app made it). */
async function backupDocument(
  file: BackupFile,
  passphrase: string,
): Promise<{ document: { recs: Record<string, unknown>[] }; key: CryptoKey; salt: string }> {
  const envelope = checkEnvelope(file.vault);
  const key = await deriveVaultKey(passphrase, envelope.salt);
  const document = await openVault(envelope, key, {
    validate: (value) => value as { version: unknown; recs: Record<string, unknown>[] },
  });
  return { document, key, salt: envelope.salt };
}

/** Every file of the browser profile, as Latin-1 and as UTF-16 text. */
async function profileTexts(dir: string): Promise<string[]> {
  const texts: string[] = [];
  for (const entry of await readdir(dir, { recursive: true, withFileTypes: true })) {
    if (!entry.isFile()) continue;
    const bytes = await readFile(join(entry.parentPath, entry.name));
    texts.push(bytes.toString('latin1'), bytes.toString('utf16le'));
  }
  return texts;
}

function noProblems(...pages: WatchedPage[]): void {
  for (const { problems } of pages) expect(problems).toEqual([]);
}

describe('the vault root in Chromium', () => {
  it('opens on the first start without a prompt and stores only an envelope', async () => {
    await withApp(async ({ server, browser }) => {
      const watched = await browser.newPage();
      const { page } = watched;
      await openApp(page, server.origin);
      expect(await page.getByLabel('Passphrase', { exact: true }).count()).toBe(0);

      const entries = await storedEntries(page);
      expect(Object.keys(entries).sort()).toEqual(['current', 'device-access']);
      expect(entries['device-access']?.fields).toEqual(['key', 'salt']);
      const current = entries['current']?.text ?? '';
      expect(Object.keys(JSON.parse(current) as object)).toEqual([
        'version',
        'app',
        'kdf',
        'iterations',
        'salt',
        'iv',
        'ciphertext',
      ]);
      // Texts every fresh vault holds in the clear before it is sealed.
      for (const known of ['person:me', 'notes-inbox', 'schemaVersion'])
        expect(current).not.toContain(known);

      await openSettings(page);
      const protection = page.getByRole('switch', { name: 'Password protection' });
      expect(await protection.getAttribute('aria-checked')).toBe('false');
      noProblems(watched);
    });
  });

  it('turns protection on, locks, refuses a wrong passphrase and unlocks with the right one', async () => {
    await withApp(async ({ server, browser }) => {
      const watched = await browser.newPage();
      const { page } = watched;
      await openApp(page, server.origin);
      await openSettings(page);
      await page.getByRole('switch', { name: 'Password protection' }).click();
      await answerPrompt(page, 'Turn on password protection', PASSPHRASE);
      await unlockCardShown(page);
      expect(Object.keys(await storedEntries(page))).not.toContain('device-access');

      await unlock(page, 'not the passphrase at all');
      await page.getByRole('alert').filter({ hasText: UNLOCK_FAILED }).waitFor();
      expect(await page.getByLabel('Passphrase', { exact: true }).inputValue()).toBe('');
      await unlock(page, PASSPHRASE);
      await workspaceShown(page);

      // The lock keys lock again; a reload starts from the unlock card.
      await page.keyboard.press('Control+Shift+L');
      await unlockCardShown(page);
      await page.reload();
      await unlockCardShown(page);
      noProblems(watched);
    });
  });

  it('refuses the second window’s save and keeps the first window’s vault', async () => {
    await withApp(async ({ server, browser }) => {
      const first = await browser.newPage();
      await openApp(first.page, server.origin);
      const second = await browser.newPage();
      await openApp(second.page, server.origin);
      const opened = await currentText(first.page);

      await first.page.getByRole('button', { name: 'Switch colour theme' }).click();
      await expect.poll(() => currentText(first.page)).not.toBe(opened);
      const saved = await currentText(first.page);

      const theme = second.page.getByRole('button', { name: 'Switch colour theme' });
      await theme.click();
      await second.page.getByText(SAVE_REFUSED).waitFor();
      await theme.click();
      // Opening settings first waits for every queued save, this click's included, and then reports
      // the refusal: once it has, the second try is over.
      await second.page.getByRole('button', { name: 'Settings', exact: true }).click();
      await second.page.locator('.orbo-toast').filter({ hasText: SAVE_REFUSED }).waitFor();
      expect(await currentText(second.page)).toBe(saved);

      // The first window's dark theme is what a new start reads.
      const third = await browser.newPage();
      await openApp(third.page, server.origin);
      expect(await third.page.evaluate(() => document.documentElement.dataset['theme'])).toBe(
        'dark',
      );
      // Locking and unlocking (a reload) lets the second window save again.
      await second.page.reload();
      await workspaceShown(second.page);
      await second.page.getByRole('button', { name: 'Switch colour theme' }).click();
      await expect.poll(() => currentText(second.page)).not.toBe(saved);
      expect(second.problems.filter((problem) => !problem.includes(SAVE_REFUSED))).toEqual([]);
      noProblems(first, third);
    });
  });

  it('exports a backup, restores it with its passphrase, and keeps note texts out of storage', async () => {
    await withApp(async ({ server, browser, profile }) => {
      const watched = await browser.newPage();
      const { page } = watched;
      await openApp(page, server.origin);
      await openSettings(page);
      const exported = await exportBackup(page, 'first.vandu');
      await page.getByText('Backup download started. Check that the file was saved.').waitFor();
      const file = await readBackup(exported);
      expect(Object.keys(file)).toEqual(['format', 'version', 'vault', 'index', 'chunks']);
      expect([file.format, file.version, file.index, file.chunks]).toEqual([
        'vandu-voice-backup',
        1,
        null,
        [],
      ]);

      // The same backup with a note added, sealed again under its passphrase.
      const { document, key, salt } = await backupDocument(file, BACKUP_PASSPHRASE);
      document.recs.push({
        id: 'item:01hzx3k7q9n5v8w2c4t6y0b1da',
        type: 'item',
        slug: 'quarterly-harbour-lease-renewal-01hzx3k7q9n5v8w2c4t6y0b1da',
        title: NOTE,
        aliases: [],
        archived: null,
        created: '2026-10-20T10:00:00',
        createdBy: 'manual',
        updated: '2026-10-20T10:00:00',
        updatedBy: 'manual',
        body: { folder: 'folder:notes-inbox' },
      });
      const withNote = join(files, 'with-note.vandu');
      const vault = envelopeText(
        await sealVault(document, key, salt, { validate: (value) => value }),
      );
      await writeFile(withNote, JSON.stringify({ ...file, vault }));

      await page.getByRole('button', { name: 'Restore backup' }).click();
      const before = page.waitForEvent('download');
      await restore(page, withNote, BACKUP_PASSPHRASE);
      // With protection off the backup of the current vault asks for its own passphrase first.
      await answerPrompt(page, 'Choose a backup passphrase', BACKUP_PASSPHRASE);
      await save(await before, 'before-restore.vandu');
      // The restored vault opens by itself with the backup's key after the reload.
      await page.waitForEvent('load');
      await workspaceShown(page);
      expect(await currentText(page)).toBe(vault);

      // A new save seals the restored note again; it is never stored in the clear.
      await page.getByRole('button', { name: 'Switch colour theme' }).click();
      await expect.poll(() => currentText(page)).not.toBe(vault);
      expect(await currentText(page)).not.toContain('harbour');
      await openSettings(page);
      const again = await readBackup(await exportBackup(page, 'second.vandu'));
      const reopened = await backupDocument(again, BACKUP_PASSPHRASE);
      expect(reopened.document.recs.map((record) => record['title'])).toContain(NOTE);
      noProblems(watched);
      await browser.close();

      const texts = await profileTexts(profile.dir);
      // The envelope's own field text is on disk, so the search reads what the store wrote.
      expect(texts.some((text) => text.includes('PBKDF2-SHA256'))).toBe(true);
      expect(texts.some((text) => text.includes(NOTE))).toBe(false);
    });
  });

  it('fails a corrupted backup with the single message and changes nothing', async () => {
    await withApp(async ({ server, browser }) => {
      const watched = await browser.newPage();
      const { page } = watched;
      await openApp(page, server.origin);
      await openSettings(page);
      const file = await readBackup(await exportBackup(page, 'to-corrupt.vandu'));
      const envelope = JSON.parse(file.vault) as Record<string, string>;
      const cipher = envelope['ciphertext'] ?? '';
      envelope['ciphertext'] = (cipher.startsWith('A') ? 'B' : 'A') + cipher.slice(1);
      const corrupted = join(files, 'corrupted.vandu');
      await writeFile(corrupted, JSON.stringify({ ...file, vault: JSON.stringify(envelope) }));
      const before = await storedEntries(page);

      let downloads = 0;
      page.on('download', () => void downloads++);
      await page.getByRole('button', { name: 'Restore backup' }).click();
      await restore(page, corrupted, BACKUP_PASSPHRASE);
      const dialog = page.getByRole('dialog', { name: 'Restore an encrypted backup' });
      await dialog.getByText(RESTORE_FAILED).waitFor();
      expect(await dialog.getByLabel('Backup passphrase').inputValue()).toBe('');
      expect(await storedEntries(page)).toEqual(before);
      expect(downloads).toBe(0);
      noProblems(watched);
    });
  });

  it('closes the window through the document, after saving', async () => {
    await withApp(async ({ server, browser }) => {
      const watched = await browser.newPage();
      const { page } = watched;
      await page.addInitScript(() => {
        const record = window as unknown as { invoked: unknown[]; failClose?: boolean };
        record.invoked = [];
        const readCurrent = (): Promise<unknown> =>
          new Promise((done) => {
            const request = indexedDB.open('vandu-voice-v1', 1);
            request.onsuccess = () => {
              const get = request.result.transaction('vault').objectStore('vault').get('current');
              get.onsuccess = () => {
                request.result.close();
                done(get.result);
              };
            };
          });
        Reflect.set(window, '__VANDU_HOST__', {
          invoke: async (command: string, args: unknown) => {
            record.invoked.push({ command, args, current: await readCurrent() });
            if (record.failClose) throw new Error('the host could not close');
            return {};
          },
        });
      });
      await openApp(page, server.origin);
      const opened = await currentText(page);

      await page.evaluate(() => Reflect.set(window, 'failClose', true));
      await page.evaluate(() => window.dispatchEvent(new Event('vandu-close-request')));
      await page.getByText('Could not save before closing. Your draft is still open.').waitFor();

      await page.evaluate(() => {
        Reflect.set(window, 'failClose', false);
        Reflect.set(window, 'invoked', []);
      });
      await page.getByRole('button', { name: 'Switch colour theme' }).click();
      await page.evaluate(() => window.dispatchEvent(new Event('vandu-close-request')));
      await expect
        .poll(() => page.evaluate(() => (window as unknown as { invoked: unknown[] }).invoked))
        .toHaveLength(1);
      const [call] = (await page.evaluate(
        () => (window as unknown as { invoked: unknown[] }).invoked,
      )) as { command: string; args: unknown; current: string }[];
      expect([call?.command, call?.args]).toEqual(['vandu_window', { action: 'close' }]);
      // The theme change was stored before the host was asked to close.
      expect(call?.current).not.toBe(opened);
      noProblems(watched);
    });
  });

  it('has no serious accessibility problems on the lock and settings screens', async () => {
    await withApp(async ({ server, browser }) => {
      const watched = await browser.newPage();
      const { page } = watched;
      await openApp(page, server.origin);
      await openSettings(page);
      expect(await seriousViolations(page)).toEqual([]);
      await page.getByRole('button', { name: 'Export backup' }).click();
      await page.getByRole('dialog', { name: 'Choose a backup passphrase' }).waitFor();
      expect(await seriousViolations(page)).toEqual([]);
      await page.keyboard.press('Escape');

      await page.getByRole('switch', { name: 'Password protection' }).click();
      await answerPrompt(page, 'Turn on password protection', PASSPHRASE);
      await unlockCardShown(page);
      expect(await seriousViolations(page)).toEqual([]);
      await page.getByRole('button', { name: 'Switch colour theme' }).click();
      expect(await seriousViolations(page)).toEqual([]);
      await page.getByRole('button', { name: 'Restore an encrypted backup' }).click();
      await page.getByRole('dialog', { name: 'Restore an encrypted backup' }).waitFor();
      expect(await seriousViolations(page)).toEqual([]);
      noProblems(watched);
    });
  });
});
