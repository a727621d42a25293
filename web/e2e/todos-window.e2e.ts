import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { restoreBackup, shellShown, withApp, writeBackup } from './harness';

// A long todo list keeps only the rows near the viewport in the page, over a vault restored from a backup made
// here with 300 open todos without a date: the group keeps its full height, j walks the focus past the rows first
// shown (bringing each next row in and into sight), completing the focused row hands the focus to the next, and a
// todo's own address far down the list opens it in the middle of the view.

const PASSPHRASE = 'todos window passphrase';
const COUNT = 300;

let files: string;
beforeAll(async () => {
  files = await mkdtemp(join(tmpdir(), 'sorn-e2e-todos-window-'));
});
afterAll(() => rm(files, { recursive: true, force: true }));

// Keys in the order of the numbers, so the list (ordered by key where no rank was given) is Todo 000 to Todo 299.
const keyOf = (n: number): string => `01j${'0'.repeat(19)}${String(n).padStart(4, '0')}`;
const titleOf = (n: number): string => `Todo ${String(n).padStart(3, '0')}`;

function todoRecord(n: number) {
  const at = '2026-11-01T09:00:00';
  return {
    id: `todo:${keyOf(n)}`,
    type: 'item',
    slug: keyOf(n),
    title: titleOf(n),
    aliases: [],
    archived: null,
    created: at,
    createdBy: 'manual',
    updated: at,
    updatedBy: 'manual',
    task: { status: 'todo', done: null },
  };
}

const rowsInPage = (page: Page) => page.locator('li.todo-row').count();
const focusedLabel = (page: Page) =>
  page.evaluate(() => document.activeElement?.getAttribute('aria-label') ?? null);

/** Whether the element lies wholly within the window (but for the fraction of a pixel scrolling cannot reach). */
const inSight = (page: Page, selector: string) =>
  page.evaluate((selector) => {
    const box = document.querySelector(selector)?.getBoundingClientRect();
    return box !== undefined && box.top > -1 && box.bottom < window.innerHeight + 1;
  }, selector);

describe('a long todo list', () => {
  it('keeps a window of rows in the page and moves the focus and opens todos beyond it', async () => {
    const backup = await writeBackup(files, PASSPHRASE, (document) => {
      const recs = document.recs as unknown[];
      for (let n = 0; n < COUNT; n++) recs.push(todoRecord(n));
    });
    await withApp(async ({ server, browser }) => {
      const { page, problems } = await browser.newPage();
      await page.setViewportSize({ width: 1280, height: 900 });
      await page.goto(`${server.origin}/#/todos`);
      await shellShown(page);
      await restoreBackup(page, backup, PASSPHRASE, files);

      await page.goto(`${server.origin}/#/todos/anytime`);
      await page.locator('li.todo-row', { hasText: titleOf(0) }).waitFor();
      const shown = await rowsInPage(page);
      expect(shown).toBeGreaterThan(10);
      expect(shown).toBeLessThan(100);
      // The rows left out are stood in for: the group is as high as all its rows.
      const section = await page.locator('section.group').first().boundingBox();
      expect(section?.height ?? 0).toBeGreaterThan(COUNT * 24);

      // j walks the focus row by row, well past the rows first in the page, each row brought into sight.
      await page.getByRole('heading', { level: 1 }).click();
      await page.keyboard.press('j');
      await expect.poll(() => focusedLabel(page)).toBe(titleOf(0));
      for (let step = 0; step < 80; step++) await page.keyboard.press('j');
      await expect.poll(() => focusedLabel(page)).toBe(titleOf(80));
      expect(await inSight(page, `[data-todo="todo:${keyOf(80)}"]`)).toBe(true);
      expect(await rowsInPage(page)).toBeLessThan(100);
      expect(await page.locator('li.todo-row', { hasText: titleOf(0) }).count()).toBe(0);
      for (let step = 0; step < 3; step++) await page.keyboard.press('k');
      await expect.poll(() => focusedLabel(page)).toBe(titleOf(77));

      // Completing the focused row hands the focus to the next one.
      await page.keyboard.press('d');
      await page.locator('li.todo-row', { hasText: titleOf(77) }).waitFor({ state: 'detached' });
      await expect.poll(() => focusedLabel(page)).toBe(titleOf(78));

      // A todo's address far down the list opens it in the middle of the view.
      await page.goto(`${server.origin}/#/todos/${keyOf(260)}`);
      const editor = page.locator(`li.editor[data-todo="todo:${keyOf(260)}"]`);
      await editor.waitFor();
      await expect
        .poll(() => inSight(page, `li.editor[data-todo="todo:${keyOf(260)}"]`))
        .toBe(true);
      const box = await editor.boundingBox();
      const middle = (box?.y ?? 0) + (box?.height ?? 0) / 2;
      expect(Math.abs(middle - 450)).toBeLessThan(200);
      expect(await rowsInPage(page)).toBeLessThan(100);

      expect(problems).toEqual([]);
    });
  });
});
