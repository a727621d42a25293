import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { seriousViolations, shellShown, withApp } from './harness';

// The floating quick add of a phone-sized window: a round button on every page opens a sheet with the quick-add
// field, which adds to what the page on screen offers (the Today view and the calendar's todos pane: their day)
// or to nothing (the notes), closes once the todo is added, and closes on Escape and on the backdrop.

const focusedLabel = (page: Page) =>
  page.evaluate(() => document.activeElement?.getAttribute('aria-label') ?? null);

describe('the floating quick add on a phone', () => {
  it('adds a todo to the view on screen and offers nothing on other pages', async () => {
    await withApp(async ({ server, browser }) => {
      const { page, problems } = await browser.newPage();
      await page.setViewportSize({ width: 390, height: 800 });
      await page.goto(`${server.origin}/#/todos/today`);
      await shellShown(page);

      // The button sits in the bottom right corner, inside the window.
      const button = page.getByRole('button', { name: 'Add a todo', exact: true });
      const box = await button.boundingBox();
      if (!box) throw new Error('the floating button is not shown');
      expect(box.x + box.width).toBeLessThanOrEqual(390);
      expect(box.x).toBeGreaterThan(390 / 2);
      expect(box.y + box.height).toBeLessThanOrEqual(800);
      expect(box.y).toBeGreaterThan(800 / 2);

      // The sheet's field takes the focus and offers today, as the view's own field does.
      await button.click();
      const sheet = page.getByRole('dialog', { name: 'Add a todo' });
      const field = sheet.getByRole('textbox', { name: 'Add a todo for today…' });
      await field.waitFor();
      await expect.poll(() => focusedLabel(page)).toBe('Add a todo for today…');
      await sheet.getByRole('button', { name: 'Today, the default. Remove it' }).waitFor();
      await sheet.getByText('Try: Call Alex #home fri 17:00 remind 1h').waitFor();
      expect(await seriousViolations(page)).toEqual([]);

      // Enter adds the todo for today: the sheet closes, the toast says so and the list shows it.
      await page.keyboard.type('Repot the fern');
      await page.keyboard.press('Enter');
      await sheet.waitFor({ state: 'detached' });
      await page
        .getByRole('group', { name: 'Notification' })
        .getByText(/Repot the fern/)
        .waitFor();
      await page.locator('li.todo-row', { hasText: 'Repot the fern' }).waitFor();
      await expect.poll(() => focusedLabel(page)).toBe('Add a todo');
      // The page's own field stays beside the floating one.
      await page.locator('main').getByRole('textbox', { name: 'Add a todo for today…' }).waitFor();

      // Escape closes the sheet, and so does a press on the backdrop; neither adds anything.
      await button.click();
      await field.waitFor();
      await page.keyboard.type('Not this one');
      await page.keyboard.press('Escape');
      await sheet.waitFor({ state: 'detached' });
      await button.click();
      await field.waitFor();
      await page.mouse.click(195, 100);
      await sheet.waitFor({ state: 'detached' });
      expect(await page.locator('li.todo-row', { hasText: 'Not this one' }).count()).toBe(0);

      // The notes page offers nothing: the todo goes in with no day.
      await page.evaluate(() => (location.hash = '#/notes'));
      await page.locator('main#main[data-page="notes"]').waitFor();
      await button.click();
      const plain = sheet.getByRole('textbox', { name: 'Add a todo…' });
      await plain.waitFor();
      expect(await sheet.getByRole('button', { name: /the default/ }).count()).toBe(0);
      expect(await seriousViolations(page)).toEqual([]);
      await page.keyboard.type('Sharpen the shears');
      await page.keyboard.press('Enter');
      await sheet.waitFor({ state: 'detached' });
      await page.evaluate(() => (location.hash = '#/todos/anytime'));
      await page.locator('li.todo-row', { hasText: 'Sharpen the shears' }).waitFor();

      // The calendar's todos pane offers its day, as its own field does.
      await page.evaluate(() => (location.hash = '#/calendar/day/2026-10-21?pane=todos'));
      const lane = page.getByRole('complementary', { name: 'Todos' });
      await lane.getByPlaceholder('Add a todo for Wed 21. 10.…').waitFor();
      await button.click();
      await sheet.getByRole('textbox', { name: 'Add a todo for Wed 21. 10.…' }).waitFor();
      await page.keyboard.type('Clean the gutters');
      await page.keyboard.press('Enter');
      await sheet.waitFor({ state: 'detached' });
      await lane.getByRole('listitem', { name: 'Clean the gutters' }).waitFor();
      expect(problems).toEqual([]);
    });
  }, 300_000);
});
