import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { protectWorkspace, shellShown, unlockWorkspace, withApp } from './harness';

// Recording in the built document as a user does it: from the voice page's record button, with the recording bar
// on the recording's page, the status strip on other pages, and a lock while recording that stops and stores the
// recording before the vault closes.

const PASSPHRASE = 'correct horse battery staple';

/** The number of encrypted audio chunks in the page's vault database. */
function storedChunks(page: Page): Promise<number> {
  return page.evaluate(
    () =>
      new Promise<number>((done, fail) => {
        const request = indexedDB.open('vandu-voice-v1', 1);
        request.onerror = () => fail(new Error('cannot open the vault database'));
        request.onsuccess = () => {
          const db = request.result;
          const keys = db
            .transaction('vault', 'readonly')
            .objectStore('vault')
            .getAllKeys(IDBKeyRange.bound('chunk:', 'chunk;', false, true));
          keys.onsuccess = () => {
            db.close();
            done(keys.result.length);
          };
          keys.onerror = () => fail(new Error('cannot read the chunk keys'));
        };
      }),
  );
}

const recordedAtLeast = (page: Page, text: RegExp): Promise<void> =>
  page.getByRole('timer', { name: text }).waitFor({ timeout: 30_000 });

describe('recording in the workspace', () => {
  it('records from the voice page, points back from other pages, and a lock stores the recording first', async () => {
    await withApp(async ({ server, browser }) => {
      const { page, problems } = await browser.newPage();
      await page.setViewportSize({ width: 1280, height: 800 });
      await page.goto(`${server.origin}/#/notes`);
      await shellShown(page);
      await protectWorkspace(page, PASSPHRASE);
      await page.goto(`${server.origin}/#/notes`);
      await page.getByRole('heading', { name: 'A thought worth keeping.' }).waitFor();

      // Starting moves to the new recording's page, whose bar takes the focus.
      await page.getByRole('button', { name: 'Record voice memo' }).click();
      const bar = page.getByRole('region', { name: 'Recording', exact: true });
      await bar.waitFor();
      await expect.poll(() => bar.evaluate((node) => node === document.activeElement)).toBe(true);
      const recordingHash = await page.evaluate(() => location.hash);
      expect(recordingHash).toMatch(/^#\/notes\//);
      await recordedAtLeast(page, /^Recorded 0:0[2-9]$/);

      // Elsewhere the strip points back; the welcome knows a recording runs.
      await page.goto(`${server.origin}/#/notes`);
      await page.getByRole('heading', { name: 'A little room to think.' }).waitFor();
      const strip = page.getByRole('status').filter({ hasText: 'Recording in progress' });
      await strip.getByRole('button', { name: 'Go to recording' }).click();
      await bar.waitFor();
      expect(await page.evaluate(() => location.hash)).toBe(recordingHash);
      await recordedAtLeast(page, /^Recorded 0:0[5-9]$/);

      // One 4-second chunk is stored while recording; the lock's stop stores the rest before the vault closes.
      expect(await storedChunks(page)).toBe(1);
      await page.keyboard.press('Control+Shift+L');
      await page.getByRole('button', { name: 'Unlock your space' }).waitFor();
      expect(await storedChunks(page)).toBe(2);

      await unlockWorkspace(page, PASSPHRASE);
      await page.goto(`${server.origin}/#/notes`);
      await page.getByRole('heading', { name: 'Listen a little closer.' }).waitFor();
      expect(await page.getByText('Recording in progress').count()).toBe(0);
      expect(await page.getByRole('button', { name: 'Record voice memo' }).isEnabled()).toBe(true);
      expect(problems).toEqual([]);
    });
  });
});
