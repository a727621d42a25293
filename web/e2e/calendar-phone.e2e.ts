import { describe, expect, it } from 'vitest';
import { middleOf, seriousViolations, shellShown, touchscreen, withApp } from './harness';

// The calendar on a phone-sized window: one column with the "Calendar view" switch between the todo list, a day
// with its week strip, and the month as dots; a week route becomes its day. The todo list's rows answer a finger:
// a swipe to the right ticks, one to the left snoozes, a press held still opens the row's menu.

describe('calendar on a phone', () => {
  it('switches between todos, a day with its week strip and the month of dots', async () => {
    await withApp(async ({ server, browser }) => {
      const { page, problems } = await browser.newPage();
      await page.setViewportSize({ width: 390, height: 800 });
      await page.goto(`${server.origin}/#/calendar/week/2026-10-19`);
      await shellShown(page);
      await page.waitForFunction(() => location.hash === '#/calendar/day/2026-10-19');
      await page.getByRole('heading', { name: 'Calendar', level: 1 }).waitFor();
      const switcher = page.getByRole('radiogroup', { name: 'Calendar view' });
      const choice = (name: string) => switcher.getByRole('radio', { name, exact: true });
      expect(await switcher.getByRole('radio').allTextContents()).toEqual([
        'Todos',
        'Day',
        'Month',
      ]);
      expect(await choice('Day').getAttribute('aria-checked')).toBe('true');
      // The desktop's view switch (with its week) and the lane's splitter stay away on a phone.
      expect(await page.getByRole('radiogroup', { name: 'View', exact: true }).count()).toBe(0);
      expect(await page.getByRole('separator', { name: 'Resize todo list' }).count()).toBe(0);

      const strip = page.getByRole('tablist', { name: 'Week' });
      const tabs = strip.getByRole('tab');
      expect(await tabs.count()).toBe(7);
      expect(await tabs.nth(0).getAttribute('aria-selected')).toBe('true');
      await page.getByRole('region', { name: 'Time grid' }).waitFor();
      expect(await seriousViolations(page)).toEqual([]);
      const entries = await page.evaluate(() => history.length);
      await tabs.nth(2).click();
      await page.waitForFunction(() => location.hash === '#/calendar/day/2026-10-21');
      expect(await tabs.nth(2).getAttribute('aria-selected')).toBe('true');
      expect(await tabs.nth(0).getAttribute('aria-selected')).toBe('false');
      // Choosing a day of the strip replaces the route rather than adding to the history.
      expect(await page.evaluate(() => history.length)).toBe(entries);
      // The strip is one tab stop; the arrows move the day and the focus with it, past the week's end too.
      expect(await tabs.nth(2).getAttribute('tabindex')).toBe('0');
      expect(await tabs.nth(3).getAttribute('tabindex')).toBe('-1');
      await page.keyboard.press('End');
      await page.waitForFunction(() => location.hash === '#/calendar/day/2026-10-25');
      await page.keyboard.press('ArrowRight');
      await page.waitForFunction(() => location.hash === '#/calendar/day/2026-10-26');
      await page.getByRole('tab', { name: 'Mon 26. 10.', selected: true }).waitFor();
      await page.waitForFunction(
        () => document.activeElement?.getAttribute('data-day') === '2026-10-26',
      );
      await page.keyboard.press('ArrowLeft');
      await page.keyboard.press('ArrowLeft');
      await page.keyboard.press('ArrowLeft');
      await page.keyboard.press('ArrowLeft');
      await page.keyboard.press('ArrowLeft');
      await page.waitForFunction(() => location.hash === '#/calendar/day/2026-10-21');
      expect(await page.evaluate(() => document.activeElement?.getAttribute('data-day'))).toBe(
        '2026-10-21',
      );
      expect(await page.evaluate(() => history.length)).toBe(entries);

      await choice('Todos').click();
      await page.waitForFunction(() => location.hash === '#/calendar/day/2026-10-21?pane=todos');
      const lane = page.getByRole('complementary', { name: 'Todos' });
      await lane.waitFor();
      const laneWidth = await lane.evaluate((element) => element.getBoundingClientRect().width);
      const pageWidth = await page.locator('.plan').evaluate((element) => element.clientWidth);
      expect(Math.round(laneWidth)).toBe(pageWidth);
      expect(await page.getByRole('tablist', { name: 'Week' }).count()).toBe(0);
      const field = lane.getByPlaceholder('Add a todo for Wed 21. 10.…');
      await field.fill('Water the plants');
      await field.press('Enter');
      await lane.getByRole('listitem', { name: 'Water the plants' }).waitFor();
      expect(await seriousViolations(page)).toEqual([]);

      await choice('Day').click();
      await page.waitForFunction(() => location.hash === '#/calendar/day/2026-10-21');
      await strip.waitFor();
      // The planned todo marks its day in the strip.
      expect(await tabs.nth(2).locator('.dot').count()).toBe(1);
      expect(await tabs.nth(3).locator('.dot').count()).toBe(0);

      await choice('Month').click();
      await page.waitForFunction(() => location.hash === '#/calendar/month/2026-10');
      const month = page.getByRole('group', { name: 'Month' });
      await month.waitFor();
      expect(await choice('Month').getAttribute('aria-checked')).toBe('true');
      const cell = month.locator('[data-day="2026-10-21"]');
      expect(await cell.locator('.dot').count()).toBe(1);
      expect(await cell.getByText('Water the plants').count()).toBe(0);
      expect(await month.getByRole('button', { name: /more$/ }).count()).toBe(0);
      expect(await seriousViolations(page)).toEqual([]);

      // A tap on a cell's free space opens its day.
      const free = month.locator('[data-day="2026-10-23"]');
      const box = await free.boundingBox();
      if (!box) throw new Error('The cell is not shown');
      await page.mouse.click(box.x + box.width / 2, box.y + box.height - 4);
      await page.waitForFunction(() => location.hash === '#/calendar/day/2026-10-23');
      expect(await tabs.nth(4).getAttribute('aria-selected')).toBe('true');
      expect(problems).toEqual([]);
    });
  });

  it('ticks a todo swiped right, snoozes one swiped left and opens the menu of one held', async () => {
    await withApp(async ({ server, browser }) => {
      const { page, problems } = await browser.newPage();
      await page.setViewportSize({ width: 390, height: 800 });
      await page.goto(`${server.origin}/#/calendar`);
      await shellShown(page);
      const today = await page.evaluate(() => {
        const now = new Date();
        const two = (n: number) => String(n).padStart(2, '0');
        return `${String(now.getFullYear())}-${two(now.getMonth() + 1)}-${two(now.getDate())}`;
      });
      await page.goto(`${server.origin}/#/calendar/day/${today}?pane=todos`);
      const lane = page.getByRole('complementary', { name: 'Todos' });
      const field = lane.getByPlaceholder('Add a todo for today…');
      for (const text of ['Mow the lawn', 'Oil the hinges', 'Pay the rent']) {
        await field.fill(text);
        await field.press('Enter');
        await lane.getByRole('listitem', { name: text }).waitFor();
      }
      const todayGroup = lane.getByRole('region', { name: 'Today' });
      const row = (text: string) => lane.getByRole('listitem', { name: text });
      const textOf = (text: string) => row(text).locator('.text');
      const finger = await touchscreen(page);

      // Short of the threshold nothing happens and the row opens no sheet.
      await finger.swipe(await middleOf(textOf('Mow the lawn')), 60, 0);
      await expect.poll(() => row('Mow the lawn').evaluate((li) => li.style.transform)).toBe('');
      expect(
        await row('Mow the lawn').getByRole('checkbox', { name: 'Done', checked: false }).count(),
      ).toBe(1);
      expect(page.url()).toContain('pane=todos');
      expect(page.url()).not.toContain('todo/');

      // Far enough to the right: done, and gone from the open todos.
      await finger.swipe(await middleOf(textOf('Mow the lawn')), 100, 0);
      await row('Mow the lawn').waitFor({ state: 'detached' });

      // To the left: its reminder put off to the first snooze choice at once, without a menu.
      await finger.swipe(await middleOf(textOf('Oil the hinges')), -100, 0);
      await page.getByText(/^Snoozed until \S+ 09:00$/).waitFor();
      expect(await page.getByRole('menu').count()).toBe(0);
      expect(await todayGroup.getByRole('listitem', { name: 'Oil the hinges' }).count()).toBe(1);

      // Held still: the todo's menu, which its own click does not close.
      await finger.longPress(await middleOf(textOf('Pay the rent')), 700);
      const menu = page.getByRole('menu', { name: 'Todo' });
      await menu.waitFor();
      await page.waitForTimeout(100);
      expect(await menu.count()).toBe(1);
      expect(page.url()).not.toContain('todo/');
      await finger.close();
      expect(problems).toEqual([]);
    });
  });
});
