import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { middleOf, restoreBackup, shellShown, touchscreen, withApp, writeBackup } from './harness';

// Dragging todos with a finger on a wide todos page, which only happens when dragging by touch is turned on (a
// preference no screen writes, so the workspace comes from a backup that holds it): a press held still lifts the
// row, moving it then drags it onto another group, letting it go unmoved opens its menu, and a finger that moves
// at once scrolls instead.

const PASSPHRASE = 'touch drag passphrase';

let files: string;
beforeAll(async () => {
  files = await mkdtemp(join(tmpdir(), 'sorn-e2e-touch-drag-'));
});
afterAll(() => rm(files, { recursive: true, force: true }));

const group = (page: Page, name: string) => page.getByRole('region', { name, exact: true });
const row = (page: Page, text: string) => page.locator('li.todo-row', { hasText: text });

async function addTodos(page: Page, origin: string): Promise<void> {
  await page.goto(`${origin}/#/todos/today`);
  const today = page.getByRole('textbox', { name: 'Add a todo for today…' });
  await today.fill('Rake the leaves');
  await today.press('Enter');
  await row(page, 'Rake the leaves').waitFor();
  await page.goto(`${origin}/#/todos?g=day`);
  const any = page.getByRole('textbox', { name: 'Add a todo…' });
  await any.fill('Plant the bulbs');
  await any.press('Enter');
  await group(page, 'No date').getByText('Plant the bulbs').waitFor();
}

describe('dragging todos by touch', () => {
  it('lifts a held row and drags it to another group only when turned on', async () => {
    const backup = await writeBackup(files, PASSPHRASE, (document) => {
      document.prefs['dnd.touch'] = true;
    });
    await withApp(async ({ server, browser }) => {
      const { page, problems } = await browser.newPage();
      await page.setViewportSize({ width: 1280, height: 900 });
      await page.goto(`${server.origin}/#/todos`);
      await shellShown(page);
      await addTodos(page, server.origin);
      const finger = await touchscreen(page);

      async function holdAndDrag(): Promise<void> {
        const from = await middleOf(row(page, 'Plant the bulbs').locator('.text'));
        const to = await middleOf(row(page, 'Rake the leaves').locator('.text'), 0, 6);
        const one = finger.finger();
        await one.down(from.x, from.y);
        await one.hold(600);
        await one.moveTo(to.x, to.y, { steps: 12, ms: 300 });
        await one.up();
      }

      // Turned off (as it is unless chosen): the held finger drags nothing.
      await holdAndDrag();
      await page.waitForTimeout(200);
      expect(await group(page, 'No date').getByText('Plant the bulbs').count()).toBe(1);
      expect(await page.locator('.ghost').count()).toBe(0);

      await restoreBackup(page, backup, PASSPHRASE, files);
      await addTodos(page, server.origin);

      // A finger that moves at once is scrolling: nothing lifts, and nothing is dragged.
      await finger.swipe(await middleOf(row(page, 'Plant the bulbs').locator('.text')), 0, -60);
      await page.waitForTimeout(500);
      expect(await page.locator('li.todo-row.lifted').count()).toBe(0);
      expect(await page.locator('.ghost').count()).toBe(0);

      // Held still and let go: the row's menu, the row left where it was and closed.
      await finger.longPress(await middleOf(row(page, 'Plant the bulbs').locator('.text')), 700);
      const menu = page.getByRole('menu', { name: 'Todo' });
      await menu.waitFor();
      expect(await page.getByRole('textbox', { name: 'Title' }).count()).toBe(0);
      await page.keyboard.press('Escape');
      await menu.waitFor({ state: 'detached' });

      // Held still, it lifts; moved, it drags with its ghost above the finger; dropped on Today, it is planned.
      const from = await middleOf(row(page, 'Plant the bulbs').locator('.text'));
      const to = await middleOf(row(page, 'Rake the leaves').locator('.text'), 0, 6);
      const one = finger.finger();
      await one.down(from.x, from.y);
      await one.hold(600);
      await page.locator('li.todo-row.lifted', { hasText: 'Plant the bulbs' }).waitFor();
      expect(await page.locator('.ghost').count()).toBe(0);
      await one.moveTo(to.x, to.y, { steps: 12, ms: 300 });
      const ghost = await page.locator('.ghost').boundingBox();
      expect(ghost && [Math.round(ghost.x), Math.round(ghost.y)]).toEqual([
        Math.round(to.x - 24),
        Math.round(to.y - 48),
      ]);
      expect(await page.evaluate(() => document.documentElement.dataset.dragging)).toBe('move');
      await one.up();
      await group(page, 'Today').getByText('Plant the bulbs').waitFor();
      expect(await group(page, 'No date').count()).toBe(0);
      expect(await page.locator('li.todo-row.lifted').count()).toBe(0);
      await finger.close();
      expect(problems).toEqual([]);
    });
  });
});
