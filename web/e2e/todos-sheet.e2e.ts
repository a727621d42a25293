import { describe, expect, it } from 'vitest';
import { seriousViolations, shellShown, withApp } from './harness';

// A todo in the built document: added on the todos page from one typed line, opened from its expanded row in the
// item sheet, where a reminder is added from its Reminders facet and its task part completes it, and deleted from the row's menu.

describe('todo rows and the task part of the item sheet', () => {
  it('adds a todo, completes it in its sheet and deletes it from its row', async () => {
    await withApp(async ({ server, browser }) => {
      const { page, problems } = await browser.newPage();
      await page.goto(`${server.origin}/#/todos`);
      await shellShown(page);

      const field = page.getByRole('textbox', { name: /^Add a todo/ });
      await field.click();
      await field.pressSequentially('Water the seedlings');
      await page.keyboard.press('Enter');
      const row = page.locator('li.todo-row', { hasText: 'Water the seedlings' });
      await row.waitFor();

      // A click expands the row; its editor's Open brings the sheet.
      await row.getByText('Water the seedlings').click();
      await page.getByRole('button', { name: 'Open', exact: true }).click();
      const sheet = page.getByRole('dialog', { name: 'Water the seedlings' });
      await sheet.waitFor();
      await sheet.getByText('Todo · To do').waitFor();
      expect(await seriousViolations(page)).toEqual([]);

      // The Reminders facet ends with its Add reminder row, which adds through the popover.
      const reminders = sheet.getByRole('region', { name: 'Reminders' });
      await reminders.getByRole('button', { name: 'Add reminder' }).click();
      const popover = page.getByRole('dialog', { name: 'Add reminder' });
      await popover.waitFor();
      await popover.getByRole('textbox', { name: 'What about? (optional)' }).press('Enter');
      await popover.waitFor({ state: 'detached' });
      await reminders.getByRole('heading', { name: 'Reminders 1' }).waitFor();

      await sheet.getByRole('checkbox', { name: 'Done' }).click();
      await sheet.getByText(/^Todo · Done /).waitFor();
      await expect
        .poll(() => sheet.getByRole('checkbox', { name: 'Reopen' }).getAttribute('aria-checked'))
        .toBe('true');
      await page.keyboard.press('Escape');
      await sheet.waitFor({ state: 'detached' });

      // Done todos leave today's list; the Done view keeps them.
      await page.goto(`${server.origin}/#/todos/done`);
      const doneRow = page.locator('li.todo-row', { hasText: 'Water the seedlings' });
      await doneRow.getByRole('button', { name: 'More' }).click();
      await page.getByRole('menuitem', { name: 'Delete' }).click();
      await doneRow.waitFor({ state: 'detached' });
      expect(problems).toEqual([]);
    });
  });
});
