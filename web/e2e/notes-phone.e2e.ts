import { describe, expect, it } from 'vitest';
import { seriousViolations, shellShown, withApp } from './harness';

// A notes folder on a phone-sized window: its compact form, where the page's menu makes new folders and renames
// through dialogs instead of inline rows.

describe('a notes folder on a phone', () => {
  it('makes a folder and renames it through the menu’s dialogs', async () => {
    await withApp(async ({ server, browser }) => {
      const { page, problems } = await browser.newPage();
      await page.setViewportSize({ width: 390, height: 800 });
      await page.goto(`${server.origin}/#/notes/f/notes-ideas`);
      await shellShown(page);
      await page.getByRole('heading', { name: 'Ideas', level: 1 }).waitFor();
      expect(await seriousViolations(page)).toEqual([]);

      const actions = page.getByRole('button', { name: /^(?!Workspace ).* actions$/ });
      await actions.click();
      await page.getByRole('menuitem', { name: 'New folder…' }).click();
      const create = page.getByRole('dialog', { name: 'New folder in Ideas' });
      const name = create.getByRole('textbox', { name: 'Name' });
      expect(await name.getAttribute('placeholder')).toBe('Folder name');
      expect(await seriousViolations(page)).toEqual([]);
      await name.fill('Beds');
      await create.getByRole('button', { name: 'Create' }).click();
      await create.waitFor({ state: 'detached' });
      await page.getByRole('link', { name: 'Beds' }).click();
      await page.getByRole('heading', { name: 'Beds', level: 1 }).waitFor();

      await actions.click();
      await page.getByRole('menuitem', { name: 'Rename…' }).click();
      const rename = page.getByRole('dialog', { name: 'Rename Beds' });
      const field = rename.getByRole('textbox', { name: 'Name' });
      expect(await field.inputValue()).toBe('Beds');
      await field.fill('Raised beds');
      await rename.getByRole('button', { name: 'Rename' }).click();
      await page.getByRole('heading', { name: 'Raised beds', level: 1 }).waitFor();
      expect(problems).toEqual([]);
    });
  }, 120_000);
});
