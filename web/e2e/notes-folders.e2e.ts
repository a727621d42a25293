import { describe, expect, it } from 'vitest';
import { seriousViolations, shellShown, storeAndReload, withApp } from './harness';

// Folders and notes in the built document: made from a folder page, stored, and found again after a reload.

describe('notes folders', () => {
  it('creates a folder and a note from a folder page and finds them there after a reload', async () => {
    await withApp(async ({ server, browser }) => {
      const { page, problems } = await browser.newPage();
      await page.setViewportSize({ width: 1280, height: 800 });
      await page.goto(`${server.origin}/#/notes/f/notes-ideas`);
      await shellShown(page);
      await page.getByRole('heading', { name: 'Ideas', level: 1 }).waitFor();
      await page.getByText('Nothing in this folder yet.').waitFor();

      await page.keyboard.press('Shift+C');
      const folderName = page.getByRole('textbox', { name: 'Folder name' });
      await folderName.fill('Garden');
      await folderName.press('Enter');
      await page.getByRole('link', { name: 'Garden' }).waitFor();
      await folderName.waitFor({ state: 'detached' });

      await page.getByRole('button', { name: 'New note in Ideas' }).click();
      const noteName = page.getByRole('textbox', { name: 'New note in Ideas' });
      await noteName.fill('Seed list');
      await noteName.press('Enter');
      await page.getByRole('link', { name: /Seed list/ }).waitFor();
      expect(await seriousViolations(page)).toEqual([]);

      // The voice page holds the place of the tree's top at #/notes; the folder page lists the same entries.
      await storeAndReload(page);
      await page.goto(`${server.origin}/#/notes/f/notes-ideas`);
      await page.getByRole('heading', { name: 'Ideas', level: 1 }).waitFor();
      await page.getByRole('link', { name: 'Garden' }).click();
      await page.getByRole('heading', { name: 'Garden', level: 1 }).waitFor();

      await page.goto(`${server.origin}/#/notes/f/notes-ideas`);
      await page.getByRole('link', { name: /Seed list/ }).click();
      await page.waitForFunction(() => location.hash === '#/notes/seed-list');
      await page.getByRole('heading', { name: 'Seed list', level: 1 }).waitFor();
      expect(problems).toEqual([]);
    });
  });
});
