import { describe, expect, it } from 'vitest';
import { middleOf, seriousViolations, shellShown, touchscreen, withApp } from './harness';

// The todos page on a phone-sized window: the list alone in one column, its views behind the page title as a
// menu, quick add on the page, and rows that a finger swipes (right ticks, left snoozes) or holds (the menu).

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

  it('ticks a row swiped right far enough, snoozes one swiped left, and opens the menu of one held', async () => {
    await withApp(async ({ server, browser }) => {
      const { page, problems } = await browser.newPage();
      await page.setViewportSize({ width: 390, height: 800 });
      await page.goto(`${server.origin}/#/todos?g=none`);
      await shellShown(page);
      const field = page.getByRole('textbox', { name: 'Add a todo…' });
      for (const text of ['Sweep the porch', 'Call the plumber', 'Fix the gate']) {
        await field.click();
        await field.pressSequentially(text);
        await page.keyboard.press('Enter');
        await page.locator('li.todo-row', { hasText: text }).waitFor();
      }
      await page.evaluate(() => {
        const seen: string[] = [];
        Object.assign(window, { pointerKinds: seen });
        document.addEventListener('pointerdown', (event) => seen.push(event.pointerType), true);
      });
      const finger = await touchscreen(page);
      const row = (text: string) => page.locator('li.todo-row', { hasText: text });
      const textOf = (text: string) => row(text).locator('.text');

      // Short of the threshold the row springs back and stays open; the click the finger sends opens nothing.
      await finger.swipe(await middleOf(textOf('Sweep the porch')), 60, 0);
      await expect.poll(() => row('Sweep the porch').evaluate((li) => li.style.transform)).toBe('');
      expect(
        await page.evaluate(() => (window as unknown as { pointerKinds: string[] }).pointerKinds),
      ).toEqual(['touch']);
      expect(
        await row('Sweep the porch')
          .getByRole('checkbox', { name: 'Done', checked: false })
          .count(),
      ).toBe(1);
      expect(await page.getByRole('textbox', { name: 'Title' }).count()).toBe(0);

      // Far enough and it is ticked, with the toast's undo at hand.
      await finger.swipe(await middleOf(textOf('Sweep the porch')), 90, 0);
      await row('Sweep the porch').waitFor({ state: 'detached' });
      await page.getByRole('button', { name: /^Undo/ }).last().click();
      await row('Sweep the porch').waitFor();

      // To the left: the snooze menu of the row.
      await finger.swipe(await middleOf(textOf('Call the plumber')), -100, 0);
      const snooze = page.getByRole('menu', { name: 'Snooze' });
      await snooze.waitFor();
      await snooze.getByRole('menuitem', { name: 'Tomorrow 09:00' }).waitFor();
      await page.keyboard.press('Escape');
      await snooze.waitFor({ state: 'detached' });

      // Held still: the row's menu, and the row stays closed.
      await finger.longPress(await middleOf(textOf('Fix the gate')), 700);
      const menu = page.getByRole('menu', { name: 'Todo' });
      await menu.waitFor();
      expect(await page.getByRole('textbox', { name: 'Title' }).count()).toBe(0);
      await page.keyboard.press('Escape');
      await menu.waitFor({ state: 'detached' });
      expect(await page.getByRole('textbox', { name: 'Title' }).count()).toBe(0);

      // A vertical slide scrolls rather than swipes: the row is left as it was.
      await finger.swipe(await middleOf(textOf('Fix the gate')), 4, -120);
      expect(await row('Fix the gate').evaluate((li) => li.style.transform)).toBe('');
      expect(await page.getByRole('menu').count()).toBe(0);
      await finger.close();
      expect(problems).toEqual([]);
    });
  });
});
