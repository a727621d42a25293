import type { Locator, Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { seriousViolations, shellShown, storeAndReload, withApp } from './harness';

// The calendar plan in the built document: views switched by keys, an event made by dragging on the week grid,
// resized, moved to another day and the move undone; a todo dragged from the lane onto a time; the keyboard's
// slot cursor opening the create popover; an event's times changed in its sheet and its reminder firing as a
// banner on the page's own clock; all-day items made by dragging across the all-day row and the month grid; the
// todo lane resized by keys and pointer, collapsed and folded away on a narrow window.

/** The viewport point of a minute of the day in a column. */
/**
 * Opens a week and scrolls its grid to 09:00, so that the morning is on screen whatever the time of the test;
 * the grid's scrolling body.
 */
async function weekFromNine(page: Page, address: string): Promise<Locator> {
  await page.goto(address);
  await shellShown(page);
  const body = page.getByRole('region', { name: 'Time grid' });
  await body.waitFor();
  await body.evaluate((element) => {
    element.scrollTop = (9 / 24) * element.scrollHeight;
  });
  return body;
}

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
      await weekFromNine(page, `${server.origin}/#/calendar/week`);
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
      const body = await weekFromNine(page, `${server.origin}/#/calendar/week`);
      const lane = page.getByRole('complementary', { name: 'Todos' });
      const field = lane.getByPlaceholder('Add a todo…');
      await field.fill('Call the bank');
      await field.press('Enter');
      const row = lane.getByRole('listitem', { name: 'Call the bank' });
      await row.waitFor();
      const rowBox = await row.boundingBox();
      if (!rowBox) throw new Error('The todo row is not shown');
      const friday = page.locator('[data-drop-target="calendar.slot"]').nth(4);
      await dragBetween(
        page,
        // Picked up by its text: the check at its start ticks it instead.
        { x: rowBox.x + rowBox.width / 2, y: rowBox.y + rowBox.height / 2 },
        await pointAt(friday, 840),
      );
      const planned = friday.locator('.block.todo', { hasText: 'Call the bank' });
      await planned.waitFor();
      // The block's check ticks the todo there; undo opens it again, and once more takes it off the grid.
      await planned.getByRole('checkbox', { name: 'Done' }).click();
      await planned.getByRole('checkbox', { name: 'Reopen', checked: true }).waitFor();
      await page.keyboard.press('Control+z');
      await planned.getByRole('checkbox', { name: 'Done', checked: false }).waitFor();
      await page.keyboard.press('Control+z');
      await friday
        .locator('.block.todo', { hasText: 'Call the bank' })
        .waitFor({ state: 'detached' });
      // A focused row takes the todo keys: the full stop opens its menu there.
      await row.focus();
      await page.keyboard.press('.');
      const menu = page.getByRole('menu', { name: 'Todo' });
      await menu.waitFor();
      await page.keyboard.press('Escape');
      await menu.waitFor({ state: 'detached' });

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
      const standup = page.locator('.block', { hasText: 'Standup' });
      await standup.waitFor();
      // A block takes Enter as a click: the event opens in its sheet.
      await standup.focus();
      await page.keyboard.press('Enter');
      await page.getByRole('dialog', { name: 'Standup' }).waitFor();
      expect(problems).toEqual([]);
    });
  });

  it("changes an event's time in its sheet and shows its reminder as a banner when it fires", async () => {
    await withApp(async ({ server, browser }) => {
      const { page, problems } = await browser.newPage();
      await page.setViewportSize({ width: 1400, height: 900 });
      // Wednesday 21 October 2026, 09:30 in the workspace's zone (summer time in Ljubljana): the page's clock runs
      // on from there, however slowly the steps below go, until it is moved on to just before the reminder.
      await page.clock.install({ time: new Date('2026-10-21T07:30:00Z') });
      await weekFromNine(page, `${server.origin}/#/calendar/week/2026-10-19`);
      const wednesday = page.locator('[data-drop-target="calendar.slot"]').nth(2);
      await dragBetween(page, await pointAt(wednesday, 601), await pointAt(wednesday, 659));
      const popover = page.getByRole('dialog', { name: 'New event' });
      await popover.waitFor();
      await popover.getByRole('textbox', { name: 'Title' }).fill('Planning');
      await page.keyboard.press('Enter');
      await popover.waitFor({ state: 'detached' });
      const block = wednesday.locator('.block', { hasText: 'Planning' });
      await block.click();

      const sheet = page.getByRole('dialog', { name: 'Planning' });
      await sheet.waitFor();
      const time = sheet.getByRole('region', { name: 'Time' });
      await time.getByText('Wed 21. 10. · 10:00–11:00').waitFor();
      const starts = time.getByRole('textbox', { name: 'Starts' });
      await starts.fill('10.30');
      await starts.press('Enter');
      // A new start keeps the length.
      await time.getByText('Wed 21. 10. · 10:30–11:30').waitFor();
      expect(await time.getByRole('textbox', { name: 'Ends' }).inputValue()).toBe('11:30');
      await time.getByRole('button', { name: 'Remove time' }).click();
      await time.getByText('The time is all this item has. Delete it instead.').waitFor();
      const reminder = time.getByRole('group', { name: 'Reminder' });
      const pressed = (name: string) =>
        reminder.getByRole('button', { name }).getAttribute('aria-pressed');
      expect(await pressed('None')).toBe('true');
      expect(await seriousViolations(page)).toEqual([]);

      // A reminder at the start, then 15 minutes before it in one step: one reminder stays.
      await reminder.getByRole('button', { name: 'At start' }).click();
      await expect.poll(() => pressed('At start')).toBe('true');
      await reminder.getByRole('button', { name: '15 min before' }).click();
      await page.getByText('Added a reminder · Wed 21. 10. 10:15').waitFor();
      expect(await pressed('15 min before')).toBe('true');
      const reminders = sheet.getByRole('region', { name: 'Reminders' });
      await expect.poll(() => reminders.getByRole('listitem').count()).toBe(1);

      // Moved to 10:00, the reminder follows the start: 09:45. Nothing shows five seconds before it.
      await starts.fill('10:00');
      await starts.press('Enter');
      await time.getByText('Wed 21. 10. · 10:00–11:00').waitFor();
      const banner = page.getByRole('alert').filter({ hasText: 'Planning' });
      const justBefore = Date.parse('2026-10-21T07:44:55Z');
      const now = await page.evaluate(() => Date.now());
      expect(now).toBeLessThan(justBefore);
      // The clock stops there and runs on only as far as the reminder: a banner shows for 12 seconds, and a clock
      // left running (or run on a minute) can take it away before it is looked at.
      await page.clock.pauseAt(justBefore);
      expect(await banner.count()).toBe(0);
      await page.clock.runFor(6_000);
      await banner.waitFor();
      await expect.poll(() => banner.locator('.meta').textContent()).toBe('Reminder · 09:45');
      await banner.getByRole('button', { name: 'Done' }).click();
      await banner.waitFor({ state: 'detached' });

      await time.getByRole('checkbox', { name: 'All day' }).check();
      await page.locator('.allday-cell').nth(2).getByRole('button', { name: 'Planning' }).waitFor();
      await starts.waitFor({ state: 'detached' });
      expect((await time.locator('.when').textContent())?.trim()).toBe('Wed 21. 10.');
      expect(problems).toEqual([]);
    });
  });

  it('creates all-day items by dragging across the all-day row and the month grid', async () => {
    await withApp(async ({ server, browser }) => {
      const { page, problems } = await browser.newPage();
      await page.setViewportSize({ width: 1400, height: 900 });
      await page.goto(`${server.origin}/#/calendar/week/2026-10-19`);
      await shellShown(page);
      const cells = page.locator('.allday-cell');
      await cells.first().waitFor();
      const centre = async (cell: Locator) => {
        const box = await cell.boundingBox();
        if (!box) throw new Error('The cell is not shown');
        return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
      };
      const from = await centre(cells.nth(1));
      const to = await centre(cells.nth(3));
      await page.mouse.move(from.x, from.y);
      await page.mouse.down();
      await page.mouse.move(to.x, to.y + 30, { steps: 6 });
      await page.getByRole('status').getByText('20.–22. 10. · 3 days').waitFor();
      await page.mouse.up();
      const popover = page.getByRole('dialog', { name: 'New event' });
      await popover.waitFor();
      await popover.getByText('Tue 20. 10.–Thu 22. 10.').waitFor();
      expect(await seriousViolations(page)).toEqual([]);
      await page.keyboard.type('Conference');
      await page.keyboard.press('Enter');
      await popover.waitFor({ state: 'detached' });
      await page.getByText('Created Conference · 20.–22. 10.').waitFor();
      for (const index of [1, 2, 3]) {
        await cells.nth(index).getByRole('button', { name: 'Conference' }).waitFor();
      }
      expect(await cells.nth(4).getByRole('button', { name: 'Conference' }).count()).toBe(0);

      // An all-day event dragged into the hours becomes an hour long where it is dropped, undoably.
      const body = page.getByRole('region', { name: 'Time grid' });
      await body.evaluate((element) => {
        element.scrollTop = (9 / 24) * element.scrollHeight;
      });
      const thursday = page.locator('[data-drop-target="calendar.slot"]').nth(3);
      await dragBetween(
        page,
        await centre(cells.nth(1).getByRole('button', { name: 'Conference' })),
        await pointAt(thursday, 11 * 60 + 5),
      );
      // Without a grab offset the hour is centred on the pointer.
      await page.getByText('Moved Conference · Thu 22. 10. 10:30–11:30').waitFor();
      await thursday.locator('.block', { hasText: 'Conference' }).waitFor();
      expect(await cells.getByRole('button', { name: 'Conference' }).count()).toBe(0);
      await page.keyboard.press('Control+z');
      await cells.nth(1).getByRole('button', { name: 'Conference' }).waitFor();

      await page.goto(`${server.origin}/#/calendar/month/2026-11`);
      const month = page.getByRole('group', { name: 'Month' });
      await month.waitFor();
      const first = await centre(month.locator('[data-day="2026-11-27"]'));
      const last = await centre(month.locator('[data-day="2026-11-30"]'));
      await page.mouse.move(first.x, first.y);
      await page.mouse.down();
      await page.mouse.move(last.x, last.y, { steps: 8 });
      await page.getByRole('status').getByText('27.–30. 11. · 4 days').waitFor();
      await page.mouse.up();
      await popover.waitFor();
      await popover.getByRole('radio', { name: 'Todo' }).click();
      const todoPopover = page.getByRole('dialog', { name: 'New todo' });
      await todoPopover.getByRole('textbox', { name: 'Title' }).fill('Move flat');
      await page.keyboard.press('Enter');
      await todoPopover.waitFor({ state: 'detached' });
      // A todo over several days is planned on the first with a deadline on the last.
      await month.locator('[data-day="2026-11-27"]').getByText('Move flat').waitFor();
      // A double click on a cell's free space still opens the new-event sheet for that day.
      await month.locator('[data-day="2026-11-12"]').dblclick({ position: { x: 40, y: 60 } });
      const sheet = page.getByRole('dialog', { name: 'New event' });
      await sheet.getByRole('button', { name: 'Cancel' }).waitFor();
      expect(await sheet.getByRole('checkbox', { name: 'All day' }).isChecked()).toBe(true);
      expect(problems).toEqual([]);
    });
  });

  it('resizes the todo lane by keys and pointer, keeps its size and folds it away', async () => {
    await withApp(async ({ server, browser }) => {
      const { page, problems } = await browser.newPage();
      await page.setViewportSize({ width: 1600, height: 900 });
      await page.goto(`${server.origin}/#/calendar/week`);
      await shellShown(page);
      const splitter = page.getByRole('separator', { name: 'Resize todo list' });
      await splitter.waitFor();
      const lane = page.getByRole('complementary', { name: 'Todos' });
      const laneWidth = (): Promise<number> =>
        lane.evaluate((element) => Math.round(element.getBoundingClientRect().width));
      const value = async (): Promise<number> =>
        Number(await splitter.getAttribute('aria-valuenow'));
      expect(await value()).toBe(320);
      expect(await laneWidth()).toBe(320);
      const foldToggle = page.getByRole('button', { name: 'Todos', exact: true });
      expect(await foldToggle.count()).toBe(0);

      await splitter.focus();
      await page.keyboard.press('ArrowRight');
      await page.keyboard.press('Shift+ArrowRight');
      await page.getByText('400 px').waitFor();
      expect(await laneWidth()).toBe(400);
      // End stops where the week keeps its narrowest width beside the lane.
      await page.keyboard.press('End');
      const widest = Number(await splitter.getAttribute('aria-valuemax'));
      expect(await value()).toBe(widest);
      const calendar = page.getByRole('region', { name: 'Calendar' });
      const calendarWidth = await calendar.evaluate(
        (element) => element.getBoundingClientRect().width,
      );
      expect(calendarWidth).toBeGreaterThanOrEqual(719);
      await page.keyboard.press('Home');
      expect(await value()).toBe(260);
      expect(await laneWidth()).toBe(260);

      const box = await splitter.boundingBox();
      if (!box) throw new Error('The splitter is not shown');
      const x = box.x + box.width / 2;
      const y = box.y + 300;
      await page.mouse.move(x, y);
      await page.mouse.down();
      await page.mouse.move(x + 40, y, { steps: 4 });
      await page.mouse.move(x + 90, y, { steps: 4 });
      await page.mouse.up();
      expect(await value()).toBe(350);
      expect(await laneWidth()).toBe(350);
      await storeAndReload(page);
      await splitter.waitFor();
      expect(await value()).toBe(350);
      expect(await laneWidth()).toBe(350);
      expect(await seriousViolations(page)).toEqual([]);

      // Dragged below its snap the lane collapses; the toolbar's toggle brings it back at its size.
      const from = await splitter.boundingBox();
      if (!from) throw new Error('The splitter is not shown');
      await page.mouse.move(from.x + from.width / 2, y);
      await page.mouse.down();
      await page.mouse.move(from.x - 200, y, { steps: 6 });
      await page.mouse.up();
      await lane.waitFor({ state: 'detached' });
      expect(await splitter.count()).toBe(0);
      expect(await foldToggle.getAttribute('aria-pressed')).toBe('false');
      await foldToggle.click();
      await splitter.waitFor();
      expect(await value()).toBe(350);
      expect(await foldToggle.count()).toBe(0);
      // Enter collapses it as well.
      await splitter.focus();
      await page.keyboard.press('Enter');
      await lane.waitFor({ state: 'detached' });
      await foldToggle.click();
      await lane.waitFor();

      // Too narrow for the week beside the lane: folded, and the toggle lifts it over the calendar.
      await page.setViewportSize({ width: 1200, height: 900 });
      await lane.waitFor({ state: 'detached' });
      expect(await splitter.count()).toBe(0);
      await foldToggle.click();
      await lane.waitFor();
      expect(await foldToggle.getAttribute('aria-pressed')).toBe('true');
      expect(await seriousViolations(page)).toEqual([]);
      await page.keyboard.press('Escape');
      await lane.waitFor({ state: 'detached' });
      await foldToggle.click();
      await lane.waitFor();
      await calendar.locator('h1').click();
      await lane.waitFor({ state: 'detached' });
      // The day view needs less room: the lane is back beside it.
      await page.keyboard.press('1');
      await splitter.waitFor();
      const pageWidth = await page.locator('.plan').evaluate((element) => element.clientWidth);
      expect(await value()).toBe(Math.min(350, pageWidth - 480));
      expect(problems).toEqual([]);
    });
  });
});
