import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { seriousViolations, shellShown, withApp } from './harness';

// Projects made and renamed from the todos page in the built document: the views pane's "New project" field (by
// its button and by c in the pane) creates a project and opens its todos with quick add focused, Escape cancels,
// and a taken name is refused under the field; the view's heading renames the project, by e and by a click, and
// the toast's Undo gives the old name back.

const focusedLabel = (page: Page) =>
  page.evaluate(() => document.activeElement?.getAttribute('aria-label') ?? null);

describe('projects on the todos page', () => {
  it('creates a project from the views pane and renames it from its heading', async () => {
    await withApp(async ({ server, browser }) => {
      const { page, problems } = await browser.newPage();
      await page.setViewportSize({ width: 1440, height: 900 });
      await page.goto(`${server.origin}/#/todos`);
      await shellShown(page);

      const views = page.getByRole('navigation', { name: 'Todo views' });
      const nameField = views.getByRole('textbox', { name: 'Project name' });

      // The button opens the field with the focus in it; Escape closes it and makes nothing.
      await views.getByRole('button', { name: 'New project' }).click();
      await nameField.waitFor();
      await expect.poll(() => focusedLabel(page)).toBe('Project name');
      await nameField.pressSequentially('Abandoned');
      await page.keyboard.press('Escape');
      await nameField.waitFor({ state: 'detached' });
      expect(await views.getByRole('link', { name: 'Abandoned' }).count()).toBe(0);

      // c with the focus in the pane opens it too; Enter makes the project, opens its todos and focuses quick add.
      await views.getByRole('link', { name: /^All/ }).focus();
      await page.keyboard.press('c');
      await nameField.waitFor();
      await nameField.pressSequentially('Garden');
      await page.keyboard.press('Enter');
      await page.waitForFunction(() => location.hash === '#/todos/p/garden');
      await nameField.waitFor({ state: 'detached' });
      await views.getByRole('link', { name: 'Garden' }).waitFor();
      await page.getByRole('button', { name: 'Name: Garden. Rename' }).waitFor();
      await expect.poll(() => focusedLabel(page)).toBe('Add a todo to Garden…');
      await page.keyboard.type('Sow the beans');
      await page.keyboard.press('Enter');
      await page.locator('li.todo-row', { hasText: 'Sow the beans' }).waitFor();

      // A taken name is refused under the field, which keeps the name for another try.
      await views.getByRole('button', { name: 'New project' }).click();
      await nameField.pressSequentially('garden');
      await page.keyboard.press('Enter');
      const refusal = views.getByRole('alert');
      await refusal.getByText(/called Garden exists/).waitFor();
      expect(await nameField.inputValue()).toBe('garden');
      expect(await nameField.getAttribute('aria-invalid')).toBe('true');
      expect(await seriousViolations(page)).toEqual([]);
      await page.keyboard.press('Escape');
      await nameField.waitFor({ state: 'detached' });
      expect(await views.getByRole('link', { name: /^garden$/ }).count()).toBe(0);

      // e renames the view's project from its heading; the pane follows and Undo brings the old name back.
      await page.locator('p.record-line').click({ position: { x: 4, y: 4 } });
      await page.keyboard.press('e');
      const heading = page
        .getByRole('heading', { level: 1 })
        .getByRole('textbox', { name: 'Name' });
      await heading.waitFor();
      expect(
        await heading.evaluate((input) => {
          const field = input as HTMLInputElement;
          return field.value.slice(field.selectionStart ?? 0, field.selectionEnd ?? 0);
        }),
      ).toBe('Garden');
      await page.keyboard.type('Vegetable garden');
      expect(await seriousViolations(page)).toEqual([]);
      await page.keyboard.press('Enter');
      await page.getByRole('button', { name: 'Name: Vegetable garden. Rename' }).waitFor();
      await views.getByRole('link', { name: 'Vegetable garden' }).waitFor();
      await page.getByRole('textbox', { name: 'Add a todo to Vegetable garden…' }).waitFor();
      await page.locator('li.todo-row', { hasText: 'Sow the beans' }).waitFor();
      await page
        .getByRole('group', { name: 'Notification' })
        .filter({ hasText: 'Renamed to Vegetable garden' })
        .getByRole('button', { name: /^Undo/ })
        .click();
      // Undo opens the route of the change it reverses, the project's own page, under its old name.
      await page.waitForFunction(() => location.hash === '#/projects/garden');
      await page.getByRole('button', { name: 'Title: Garden. Rename' }).waitFor();
      await page.evaluate(() => (location.hash = '#/todos/p/garden'));
      await page.getByRole('button', { name: 'Name: Garden. Rename' }).waitFor();
      await views.getByRole('link', { name: 'Garden' }).waitFor();

      // A click on the heading opens the same field; Escape leaves the name as it was.
      await page.getByRole('button', { name: 'Name: Garden. Rename' }).click();
      await heading.waitFor();
      await page.keyboard.type('Orchard');
      await page.keyboard.press('Escape');
      await page.getByRole('button', { name: 'Name: Garden. Rename' }).waitFor();
      expect(await views.getByRole('link', { name: 'Orchard' }).count()).toBe(0);
      expect(problems).toEqual([]);
    });
  }, 300_000);
});
