import type { Locator, Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { seriousViolations, shellShown, withApp } from './harness';

// The calendar plan in the built document: views switched by keys, an event made by dragging on the week grid,
// resized, moved to another day and the move undone; a todo dragged from the lane onto a time; the keyboard's
// slot cursor opening the create popover.

/** The viewport point of a minute of the day in a column. */
async function pointAt(column: Locator, minute: number): Promise<{ x: number; y: number }> {
  const box = await column.boundingBox();
  if (!box) throw new Error('The column is not shown');
  return { x: box.x + box.width / 2, y: box.y + (box.height * minute) / 1440 };
}

async function dragBetween(
  page: Page,
  from: { x: number; y: number },
  to: { x: number; y: number },
): Promise<void> {
  await page.mouse.move(from.x, from.y);
  await page.mouse.down();
  await page.mouse.move(from.x + (to.x - from.x) / 2, from.y + (to.y - from.y) / 2, { steps: 4 });
  await page.mouse.move(to.x, to.y, { steps: 4 });
  await page.mouse.up();
}

describe('calendar plan', () => {
  it('creates, resizes, moves and undoes on the week grid, and switches views by key', async () => {
    await withApp(async ({ server, browser }) => {
      const { page, problems } = await browser.newPage();
      await page.setViewportSize({ width: 1400, height: 900 });
      await page.goto(`${server.origin}/#/calendar/week`);
      await shellShown(page);
      const body = page.getByRole('region', { name: 'Time grid' });
      await body.waitFor();
      // 09:00 at the top, so that the morning is on screen whatever the time of the test.
      await body.evaluate((element) => {
        element.scrollTop = (9 / 24) * element.scrollHeight;
      });
      const columns = page.locator('[data-drop-target="calendar.slot"]');
      const wednesday = columns.nth(2);
      const thursday = columns.nth(3);

      await dragBetween(page, await pointAt(wednesday, 601), await pointAt(wednesday, 659));
      const popover = page.getByRole('dialog', { name: 'New event' });
      await popover.waitFor();
      await popover.getByRole('textbox', { name: 'Title' }).fill('Planning');
      await page.keyboard.press('Enter');
      await popover.waitFor({ state: 'detached' });
      const block = wednesday.locator('.block', { hasText: 'Planning' });
      await block.waitFor();
      expect(await block.textContent()).toContain('10:00–11:00');

      const box = await block.boundingBox();
      if (!box) throw new Error('The new block is not shown');
      await dragBetween(
        page,
        { x: box.x + box.width / 2, y: box.y + box.height - 2 },
        await pointAt(wednesday, 690),
      );
      await page.getByText('Changed Planning · 10:00–11:30').waitFor();
      await wednesday.locator('.block', { hasText: '10:00–11:30' }).waitFor();

      const moved = await block.boundingBox();
      if (!moved) throw new Error('The resized block is not shown');
      const grab = { x: moved.x + moved.width / 2, y: moved.y + 10 };
      const target = await pointAt(thursday, 600);
      await dragBetween(page, grab, { x: target.x, y: grab.y });
      await thursday.locator('.block', { hasText: 'Planning' }).waitFor();
      expect(await wednesday.locator('.block', { hasText: 'Planning' }).count()).toBe(0);

      await page.keyboard.press('Control+z');
      await wednesday.locator('.block', { hasText: 'Planning' }).waitFor();
      expect(await thursday.locator('.block', { hasText: 'Planning' }).count()).toBe(0);
      expect(await seriousViolations(page)).toEqual([]);

      await page.locator('body').click({ position: { x: 5, y: 5 } });
      await page.keyboard.press('3');
      await page.waitForFunction(() => location.hash.startsWith('#/calendar/month/'));
      await page.getByRole('group', { name: 'Month' }).waitFor();
      expect(await seriousViolations(page)).toEqual([]);
      await page.keyboard.press('1');
      await page.waitForFunction(() => location.hash.startsWith('#/calendar/day/'));
      await page.getByRole('complementary', { name: 'Day hub' }).waitFor();
      expect(await seriousViolations(page)).toEqual([]);
      await page.keyboard.press('ArrowRight');
      await page.keyboard.press('t');
      await page.keyboard.press('2');
      await page.waitForFunction(() => location.hash.startsWith('#/calendar/week/'));
      expect(problems).toEqual([]);
    });
  });

  it('plans a todo by dragging it from the lane and creates an event from the keyboard', async () => {
    await withApp(async ({ server, browser }) => {
      const { page, problems } = await browser.newPage();
      await page.setViewportSize({ width: 1400, height: 900 });
      await page.goto(`${server.origin}/#/calendar/week`);
      await shellShown(page);
      const body = page.getByRole('region', { name: 'Time grid' });
      await body.waitFor();
      await body.evaluate((element) => {
        element.scrollTop = (9 / 24) * element.scrollHeight;
      });
      const lane = page.getByRole('complementary', { name: 'Todos' });
      const field = lane.getByPlaceholder('Add a todo…');
      await field.fill('Call the bank');
      await field.press('Enter');
      const row = lane.getByRole('button', { name: 'Call the bank' });
      await row.waitFor();
      const rowBox = await row.boundingBox();
      if (!rowBox) throw new Error('The todo row is not shown');
      const friday = page.locator('[data-drop-target="calendar.slot"]').nth(4);
      await dragBetween(
        page,
        { x: rowBox.x + 10, y: rowBox.y + rowBox.height / 2 },
        await pointAt(friday, 840),
      );
      await friday.locator('.block.todo', { hasText: 'Call the bank' }).waitFor();
      await page.keyboard.press('Control+z');
      await friday
        .locator('.block.todo', { hasText: 'Call the bank' })
        .waitFor({ state: 'detached' });

      await body.focus();
      await page.keyboard.press('ArrowDown');
      await page.keyboard.press('Shift+ArrowDown');
      await page.keyboard.press('Enter');
      const popover = page.getByRole('dialog', { name: 'New event' });
      await popover.waitFor();
      await page.keyboard.press('Enter');
      await popover.getByRole('alert').getByText('Add a title').waitFor();
      expect(await seriousViolations(page)).toEqual([]);
      await page.keyboard.type('Standup');
      await page.keyboard.press('Enter');
      await popover.waitFor({ state: 'detached' });
      await page.locator('.block', { hasText: 'Standup' }).waitFor();
      expect(problems).toEqual([]);
    });
  });
});
