import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { seriousViolations, shellShown, withApp } from './harness';

// A note's object page and item sheet in the built document: renamed from its title, archived and restored from the
// page's keys and actions, shown in the item sheet, and deleted through its confirmation.

async function newNote(page: Page, origin: string, title: string): Promise<void> {
  await page.goto(`${origin}/#/notes/f/notes-ideas`);
  await page.getByRole('heading', { name: 'Ideas', level: 1 }).waitFor();
  await page.getByRole('button', { name: 'New note in Ideas' }).click();
  const name = page.getByRole('textbox', { name: 'New note in Ideas' });
  await name.fill(title);
  await name.press('Enter');
  await page.getByRole('link', { name: new RegExp(title) }).click();
  await page.getByRole('heading', { name: title, level: 1 }).waitFor();
}

describe('object page and item sheet', () => {
  it('renames a note from its title and archives and restores it', async () => {
    await withApp(async ({ server, browser }) => {
      const { page, problems } = await browser.newPage();
      await page.setViewportSize({ width: 1280, height: 800 });
      await page.goto(`${server.origin}/#/notes`);
      await shellShown(page);
      await newNote(page, server.origin, 'Seed list');
      expect(await seriousViolations(page)).toEqual([]);

      await page.locator('body').click({ position: { x: 5, y: 400 } });
      await page.keyboard.press('e');
      const title = page.getByRole('textbox', { name: 'Title' });
      await expect
        .poll(() => title.evaluate((input) => input === document.activeElement))
        .toBe(true);
      await title.fill('Seed plan');
      await title.press('Enter');
      await page.getByRole('heading', { name: 'Seed plan', level: 1 }).waitFor();
      // After the rename the focus is back on the title, not lost to the page.
      const renamed = page.getByRole('button', { name: 'Title: Seed plan. Rename', exact: true });
      await expect
        .poll(() => renamed.evaluate((button) => button === document.activeElement))
        .toBe(true);

      await page.getByRole('button', { name: /^(?!Workspace ).* actions$/ }).click();
      await page.getByRole('menuitem', { name: 'Archive' }).click();
      const restore = page.getByRole('button', { name: 'Restore', exact: true });
      await restore.waitFor();
      await page
        .locator('.notes-object-meta')
        .getByText(/^Archived \d/)
        .waitFor();
      await restore.click();
      await restore.waitFor({ state: 'detached' });
      expect(problems).toEqual([]);
    });
  });

  it('shows a note in the item sheet and deletes it there with undo offered', async () => {
    await withApp(async ({ server, browser }) => {
      const { page, problems } = await browser.newPage();
      await page.setViewportSize({ width: 1280, height: 800 });
      await page.goto(`${server.origin}/#/notes`);
      await shellShown(page);
      await newNote(page, server.origin, 'Pond');
      const id = await page.locator('article[data-record]').getAttribute('data-record');

      await page.goto(
        `${server.origin}/#/notes/f/notes-ideas?sheet=item/id=${String(id)};facet=note`,
      );
      const sheet = page.getByRole('dialog', { name: 'Pond' });
      await sheet.waitFor();
      await sheet.getByRole('group', { name: 'Add' }).waitFor();
      await sheet.getByRole('button', { name: '+ Todo' }).waitFor();
      await sheet.getByRole('link', { name: 'Ideas ›' }).waitFor();
      expect(await seriousViolations(page)).toEqual([]);

      await sheet.getByRole('button', { name: 'Delete…' }).click();
      await sheet.waitFor({ state: 'detached' });
      await page.getByText(/Deleted Pond/).waitFor();
      await page.getByRole('link', { name: /Pond/ }).waitFor({ state: 'detached' });
      expect(problems).toEqual([]);
    });
  });

  it('deletes a note from its page and brings it back with Undo', async () => {
    await withApp(async ({ server, browser }) => {
      const { page, problems } = await browser.newPage();
      await page.setViewportSize({ width: 1280, height: 800 });
      await page.goto(`${server.origin}/#/notes`);
      await shellShown(page);
      await newNote(page, server.origin, 'Compost');

      await page.locator('body').click({ position: { x: 5, y: 400 } });
      await page.keyboard.press('Control+Backspace');
      await page.getByText(/Deleted Compost/).waitFor();
      await page.getByRole('heading', { name: 'Compost', level: 1 }).waitFor({ state: 'detached' });

      // Only the newest change's toast offers Undo; the creation's stays disabled.
      await page.getByRole('button', { name: /^Undo/, disabled: false }).click();
      // The undo is done once its toast says so; only then is the note back in its folder.
      await page.getByText(/Undone: Deleted Compost/).waitFor();
      await page.goto(`${server.origin}/#/notes/f/notes-ideas`);
      await page.getByRole('link', { name: /Compost/ }).click();
      await page.getByRole('heading', { name: 'Compost', level: 1 }).waitFor();
      expect(problems).toEqual([]);
    });
  }, 150_000);

  it('asks before deleting a note other pages link, axe-clean, and archives it instead', async () => {
    await withApp(async ({ server, browser }) => {
      const { page, problems } = await browser.newPage();
      await page.setViewportSize({ width: 1280, height: 800 });
      await page.goto(`${server.origin}/#/notes`);
      await shellShown(page);
      await newNote(page, server.origin, 'Pond');

      // A note created and opened with Ctrl+Enter starts with its body being written.
      await page.goto(`${server.origin}/#/notes/f/notes-ideas`);
      await page.getByRole('button', { name: 'New note in Ideas' }).click();
      const name = page.getByRole('textbox', { name: 'New note in Ideas' });
      await name.fill('Ducks');
      await name.press('Control+Enter');
      const body = page.getByRole('textbox', { name: 'Body', exact: true });
      await expect
        .poll(() => body.evaluate((element) => element === document.activeElement))
        .toBe(true);
      await body.pressSequentially('Fed them at the [[Pond]] today.');
      await page.keyboard.press('Escape');

      await page.goto(`${server.origin}/#/notes/f/notes-ideas`);
      await page.getByRole('link', { name: /^Pond/ }).click();
      await page.getByRole('heading', { name: 'Pond', level: 1 }).waitFor();
      await page.locator('body').click({ position: { x: 5, y: 400 } });
      await page.keyboard.press('Control+Backspace');
      const question = page.getByRole('dialog', { name: 'Delete Pond?' });
      await question
        .getByText('1 page links here (Ducks); its link turns into broken links.')
        .waitFor();
      expect(await seriousViolations(page)).toEqual([]);
      await question.getByRole('button', { name: 'Archive instead' }).click();
      await page
        .locator('.notes-object-meta')
        .getByText(/^Archived \d/)
        .waitFor();
      expect(problems).toEqual([]);
    });
  }, 150_000);
});
