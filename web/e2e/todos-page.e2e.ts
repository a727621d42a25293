import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { seriousViolations, shellShown, withApp } from './harness';

// The todos page in the built document: todos added through quick add, views switched, a todo completed with the
// keyboard and brought back, the list narrowed by search and by a filter in the address, a selection completed in
// one undoable step, a row dragged onto another view, the When picker by its key, a reminder chosen in an expanded
// row, and the list and the board free of accessibility faults.

const rowsText = (page: Page) =>
  page.locator('li.todo-row .text').evaluateAll((texts) => texts.map((text) => text.textContent));

async function undoFromToast(page: Page): Promise<void> {
  await page.getByRole('button', { name: /^Undo/ }).last().click();
}

describe('the todos page', () => {
  it('adds, completes, filters, selects, drags and undoes', async () => {
    await withApp(async ({ server, browser }) => {
      const { page, problems } = await browser.newPage();
      await page.setViewportSize({ width: 1440, height: 900 });
      await page.goto(`${server.origin}/#/todos/today`);
      await shellShown(page);

      const field = page.getByRole('textbox', { name: 'Add a todo for today…' });
      for (const text of ['Water the seedlings', 'Buy seeds', 'Call the plumber']) {
        await field.click();
        await field.pressSequentially(text);
        await page.keyboard.press('Enter');
        await page.locator('li.todo-row', { hasText: text }).waitFor();
      }
      expect(await seriousViolations(page)).toEqual([]);

      // Another view, and back.
      const views = page.getByRole('navigation', { name: 'Todo views' });
      await views.getByRole('link', { name: /Upcoming/ }).click();
      await page.getByText('Nothing planned ahead.').waitFor();
      await views.getByRole('link', { name: /Today/ }).click();
      await page.locator('li.todo-row', { hasText: 'Buy seeds' }).waitFor();

      // The keyboard: j takes the first row, d completes it, and the toast's Undo brings it back.
      await page.getByRole('heading', { level: 1 }).click();
      await page.keyboard.press('j');
      const first = (await rowsText(page))[0] ?? '';
      await expect
        .poll(() => page.evaluate(() => document.activeElement?.getAttribute('aria-label')))
        .toBe(first);
      await page.keyboard.press('d');
      await page.locator('li.todo-row', { hasText: first }).waitFor({ state: 'detached' });
      await undoFromToast(page);
      await page.locator('li.todo-row', { hasText: first }).waitFor();

      // Search narrows the rows; a filter the page does not know is shown and filters nothing.
      await page.getByRole('heading', { level: 1 }).click();
      await page.keyboard.press('/');
      const search = page.getByRole('searchbox', { name: 'Search in list…' });
      await search.pressSequentially('seeds');
      await expect.poll(() => rowsText(page)).toEqual(['Buy seeds']);
      await page.getByText('1 of 3').waitFor();
      await search.press('Escape');
      await expect.poll(async () => (await rowsText(page)).length).toBe(3);
      await page.goto(`${server.origin}/#/todos/today?f=colour:red`);
      await page.getByText('unknown: colour:red').waitFor();
      await expect.poll(async () => (await rowsText(page)).length).toBe(3);
      await page.getByRole('button', { name: 'Remove filter colour' }).click();
      await page.getByText('unknown: colour:red').waitFor({ state: 'detached' });

      // Select two with x and Shift+ArrowDown, and complete both in one step that one undo reverses.
      await page.getByRole('heading', { level: 1 }).click();
      await page.keyboard.press('j');
      await page.keyboard.press('x');
      await page.keyboard.press('Shift+ArrowDown');
      const bar = page.getByRole('region', { name: 'Selection' });
      await bar.getByText('2 selected').waitFor();
      expect(await seriousViolations(page)).toEqual([]);
      await bar.getByRole('button', { name: 'Done' }).click();
      await page.getByText('Done · 2 todos').waitFor();
      await expect.poll(async () => (await rowsText(page)).length).toBe(1);
      await undoFromToast(page);
      await expect.poll(async () => (await rowsText(page)).length).toBe(3);
      await page.keyboard.press('Escape');

      // Drag a row onto Anytime: it loses its day and leaves Today; undo puts it back.
      const row = page.locator('li.todo-row', { hasText: 'Call the plumber' });
      const target = views.locator('[data-drop="nodate"]');
      const from = await row.locator('.text').boundingBox();
      const to = await target.boundingBox();
      if (!from || !to) throw new Error('the row or the view is not shown');
      await page.mouse.move(from.x + 10, from.y + from.height / 2);
      await page.mouse.down();
      for (let step = 1; step <= 8; step += 1) {
        await page.mouse.move(
          from.x + 10 + ((to.x + 20 - from.x - 10) * step) / 8,
          from.y + from.height / 2 + ((to.y + to.height / 2 - from.y - from.height / 2) * step) / 8,
        );
      }
      await page.locator('.ghost', { hasText: 'No date' }).waitFor();
      await page.mouse.up();
      await row.waitFor({ state: 'detached' });
      await views.getByRole('link', { name: /Anytime/ }).click();
      await page.locator('li.todo-row', { hasText: 'Call the plumber' }).waitFor();
      await undoFromToast(page);
      await views.getByRole('link', { name: /Today/ }).click();
      await page.locator('li.todo-row', { hasText: 'Call the plumber' }).waitFor();

      // w opens the When picker on the focused row; Escape closes it.
      await page.getByRole('heading', { level: 1 }).click();
      await page.keyboard.press('j');
      const focused = (await rowsText(page))[0] ?? '';
      await page.keyboard.press('w');
      const when = page.getByRole('dialog', { name: `When: ${focused}` });
      await when.waitFor();
      expect(await seriousViolations(page)).toEqual([]);
      await page.keyboard.press('Escape');
      await when.waitFor({ state: 'detached' });

      // A click expands a row, the first since the drag too; its Reminder button sets a reminder and then shows
      // when it fires.
      await page.locator('li.todo-row .text', { hasText: 'Buy seeds' }).click();
      const strip = page.getByRole('group', { name: 'Plan and file' });
      await strip.getByRole('button', { name: 'Reminder' }).click();
      await page
        .getByRole('menu')
        .getByRole('menuitemcheckbox', { name: 'Tomorrow 09:00' })
        .click();
      await strip.getByRole('button', { name: /09:00$/ }).waitFor();
      await page.getByRole('textbox', { name: 'Title' }).press('Escape');
      await strip.waitFor({ state: 'detached' });

      // The board, by its key, is clean too.
      await page.getByRole('heading', { level: 1 }).click();
      await page.keyboard.press('2');
      await page.getByRole('region', { name: 'To do' }).waitFor();
      expect(await seriousViolations(page)).toEqual([]);
      await page.keyboard.press('1');
      await page.locator('li.todo-row').first().waitFor();
      expect(problems).toEqual([]);
    });
  }, 300_000);
});
