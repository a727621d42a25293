import { describe, expect, it } from 'vitest';
import { seriousViolations, shellShown, withApp } from './harness';

// The todos page on a phone-sized window: the list alone in one column, its views behind the page title as a
// menu, quick add on the page. Swipes and long presses are touch gestures the component tests drive.

describe('the todos page on a phone', () => {
  it('fits the width and switches views from the menu behind the title', async () => {
    await withApp(async ({ server, browser }) => {
      const { page, problems } = await browser.newPage();
      await page.setViewportSize({ width: 390, height: 800 });
      await page.goto(`${server.origin}/#/todos/today`);
      await shellShown(page);

      const field = page.getByRole('textbox', { name: 'Add a todo for today…' });
      await field.click();
      await field.pressSequentially('Water the seedlings');
      await page.keyboard.press('Enter');
      await page.locator('li.todo-row', { hasText: 'Water the seedlings' }).waitFor();

      // No pane, no way to show it, and no board: the list has the whole width.
      expect(await page.getByRole('navigation', { name: 'Todo views' }).count()).toBe(0);
      expect(await page.getByRole('button', { name: 'Show views' }).count()).toBe(0);
      expect(await page.getByRole('radiogroup', { name: 'Layout' }).count()).toBe(0);
      const widths = await page.evaluate(() => {
        const row = document.querySelector('li.todo-row')?.getBoundingClientRect();
        return { page: document.documentElement.scrollWidth, row: row?.right ?? Infinity };
      });
      expect(widths.page).toBeLessThanOrEqual(390);
      expect(widths.row).toBeLessThanOrEqual(390);
      expect(await seriousViolations(page)).toEqual([]);

      const title = page.getByRole('heading', { level: 1 }).getByRole('button');
      await title.click();
      const menu = page.getByRole('menu', { name: 'Views' });
      await menu.waitFor();
      const today = menu.getByRole('menuitemcheckbox', { name: /Today/ });
      expect(await today.getAttribute('aria-checked')).toBe('true');
      expect(await today.textContent()).toContain('1');
      expect(await seriousViolations(page)).toEqual([]);
      await menu.getByRole('menuitemcheckbox', { name: /Anytime/ }).click();
      await page.waitForFunction(() => location.hash === '#/todos/anytime');
      await menu.waitFor({ state: 'detached' });
      await page.getByRole('heading', { level: 1, name: 'Anytime' }).waitFor();
      expect(problems).toEqual([]);
    });
  });
});
