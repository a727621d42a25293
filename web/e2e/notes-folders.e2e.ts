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

  it('moves a note into another folder, deletes that folder after its question and undoes it', async () => {
    await withApp(async ({ server, browser }) => {
      const { page, problems } = await browser.newPage();
      await page.setViewportSize({ width: 1280, height: 800 });
      await page.goto(`${server.origin}/#/notes/f/notes-ideas`);
      await shellShown(page);
      await page.getByRole('heading', { name: 'Ideas', level: 1 }).waitFor();

      await page.keyboard.press('Shift+C');
      const folderName = page.getByRole('textbox', { name: 'Folder name' });
      await folderName.fill('Garden');
      await folderName.press('Enter');
      await page.getByRole('link', { name: 'Garden' }).waitFor();
      await page.getByRole('button', { name: 'New note in Ideas' }).click();
      const noteName = page.getByRole('textbox', { name: 'New note in Ideas' });
      await noteName.fill('Beds');
      await noteName.press('Enter');
      await page.getByRole('link', { name: /Beds/ }).click();
      await page.getByRole('heading', { name: 'Beds', level: 1 }).waitFor();

      // The folder path of the meta line opens the folder picker; searching narrows it to the new folder.
      await page.getByRole('button', { name: 'Folder Ideas. Move to…' }).click();
      const search = page.getByRole('combobox', { name: 'Move “Beds” to…' });
      await search.waitFor();
      await search.fill('Garden');
      await page.getByRole('option', { name: /Garden/ }).click();
      await page.getByRole('button', { name: 'Folder Ideas › Garden. Move to…' }).waitFor();
      await page.getByText('Moved Beds to Garden').waitFor();

      await page.goto(`${server.origin}/#/notes/f/notes-ideas`);
      await page.getByRole('link', { name: 'Garden' }).click();
      await page.getByRole('heading', { name: 'Garden', level: 1 }).waitFor();
      await page.getByRole('link', { name: /Beds/ }).waitFor();
      expect(await seriousViolations(page)).toEqual([]);

      await page.locator('body').click({ position: { x: 5, y: 400 } });
      await page.keyboard.press('Control+Backspace');
      const question = page.getByRole('dialog', { name: 'Delete Garden?' });
      await question.getByText('Its 1 note moves to Ideas.').waitFor();
      expect(await seriousViolations(page)).toEqual([]);
      await question.getByRole('button', { name: 'Delete folder' }).click();
      await page.waitForFunction(() => location.hash === '#/notes/f/notes-ideas');
      await page.getByRole('link', { name: /Beds/ }).waitFor();
      await page.getByRole('link', { name: 'Garden' }).waitFor({ state: 'detached' });

      // Undo brings the folder back with the note in it and shows it. Earlier toasts still show their
      // Undo, disabled once a newer change lies on top of theirs.
      await page.getByRole('button', { name: /^Undo/, disabled: false }).click();
      await page.getByText('Undone: Deleted folder Garden').waitFor();
      await page.getByRole('heading', { name: 'Garden', level: 1 }).waitFor();
      await page.goto(`${server.origin}/#/notes/f/notes-ideas`);
      await page.getByRole('link', { name: 'Garden' }).waitFor();
      await page.getByRole('link', { name: /Beds/ }).waitFor({ state: 'detached' });
      expect(problems).toEqual([]);
    });
  }, 150_000);

  it('shows a long note where it was left after going elsewhere and back', async () => {
    await withApp(async ({ server, browser }) => {
      const { page, problems } = await browser.newPage();
      await page.setViewportSize({ width: 1280, height: 600 });
      await page.goto(`${server.origin}/#/notes/f/notes-ideas`);
      await shellShown(page);
      await page.getByRole('button', { name: 'New note in Ideas' }).click();
      const name = page.getByRole('textbox', { name: 'New note in Ideas' });
      await name.fill('Long read');
      await name.press('Control+Enter');
      const body = page.getByRole('textbox', { name: 'Body', exact: true });
      await body.waitFor();
      const lines = Array.from(
        { length: 150 },
        (_, index) => `Line ${index + 1} of the long read.`,
      );
      await body.fill(`# Long read\n\n${lines.join('\n\n')}`);
      await page.keyboard.press('Escape');
      await page.getByText('Line 150 of the long read.').waitFor();

      const main = page.locator('main#main');
      await main.evaluate((element) => {
        element.scrollTop = 900;
      });
      await page.goto(`${server.origin}/#/notes/f/notes-ideas`);
      await page.getByRole('heading', { name: 'Ideas', level: 1 }).waitFor();
      await page.goBack();
      await page.getByRole('heading', { name: 'Long read', level: 1 }).waitFor();
      await expect.poll(() => main.evaluate((element) => element.scrollTop)).toBe(900);
      expect(problems).toEqual([]);
    });
  }, 150_000);
});
