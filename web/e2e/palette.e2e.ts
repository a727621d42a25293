import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { WORKSPACE_SHORTCUTS } from '../runtime/keys/shortcuts';
import { shortcutKeys } from '../runtime/palette/shortcut-guide';
import { seriousViolations, shellShown, withApp } from './harness';

// The command palette, the keyboard shortcuts guide and the workspace actions menu in the built document: a
// recording, a note and a todo made the way a user makes them are found by typing and opened with Enter, as is a
// command; the guide lists every key of the workspace; all three pass the accessibility checks while open.

const PALETTE = 'Search recordings and commands';

const hashOf = (page: Page): Promise<string> => page.evaluate(() => location.hash);

async function recordMemo(page: Page): Promise<string> {
  await page.keyboard.press('Control+n');
  const bar = page.getByRole('region', { name: 'Recording', exact: true });
  await bar.waitFor({ timeout: 30_000 });
  await page.getByRole('timer', { name: /^Recorded 0:0[1-9]$/ }).waitFor({ timeout: 30_000 });
  const hash = await hashOf(page);
  await bar.getByRole('button', { name: 'Stop' }).click();
  await bar.waitFor({ state: 'detached', timeout: 30_000 });
  return hash;
}

async function addNote(page: Page, origin: string, title: string): Promise<void> {
  await page.goto(`${origin}/#/notes/f/notes-ideas`);
  await page.getByRole('button', { name: 'New note in Ideas' }).click();
  const name = page.getByRole('textbox', { name: 'New note in Ideas' });
  await name.fill(title);
  await name.press('Enter');
  await page.getByRole('link', { name: new RegExp(title) }).waitFor();
}

async function addTodo(page: Page, origin: string, title: string): Promise<void> {
  await page.goto(`${origin}/#/todos`);
  const field = page.getByRole('textbox', { name: /^Add a todo/ });
  await field.click();
  await field.pressSequentially(title);
  await page.keyboard.press('Enter');
  await page.locator('li.todo-row', { hasText: title }).waitFor();
}

/** Opens the palette from the page, types, and runs the first row with Enter. */
async function find(page: Page, text: string, firstLabel: string): Promise<void> {
  await page.locator('main#main').focus();
  await page.keyboard.press('Control+k');
  const dialog = page.getByRole('dialog', { name: PALETTE });
  const field = dialog.getByRole('combobox', { name: PALETTE });
  await field.waitFor();
  await field.pressSequentially(text);
  const first = dialog.locator('#palette-result-0');
  await expect.poll(() => first.textContent()).toContain(firstLabel);
  expect(await field.getAttribute('aria-activedescendant')).toBe('palette-result-0');
  await page.keyboard.press('Enter');
  await dialog.waitFor({ state: 'detached' });
}

describe('the command palette', () => {
  it('finds a recording, a note, a todo and a command by typing and opens each with Enter', async () => {
    await withApp(async ({ server, browser }) => {
      const { page, problems } = await browser.newPage();
      await page.setViewportSize({ width: 1280, height: 800 });
      await page.goto(`${server.origin}/#/notes`);
      await shellShown(page);
      const recording = await recordMemo(page);
      await addNote(page, server.origin, 'Seedling plan');
      await addTodo(page, server.origin, 'Water the seedlings');

      // Empty: the recent recordings, and the keyboard moves round the rows.
      await page.goto(`${server.origin}/#/notes`);
      await page.locator('main#main').focus();
      await page.keyboard.press('Control+k');
      const dialog = page.getByRole('dialog', { name: PALETTE });
      const field = dialog.getByRole('combobox', { name: PALETTE });
      await field.waitFor();
      expect(await dialog.getByText('Recent recordings').count()).toBe(1);
      expect(await seriousViolations(page)).toEqual([]);
      await field.pressSequentially('> show');
      const rows = dialog.getByRole('option');
      await expect.poll(() => rows.count()).toBeGreaterThan(2);
      await page.keyboard.press('ArrowUp');
      const last = `palette-result-${String((await rows.count()) - 1)}`;
      expect(await field.getAttribute('aria-activedescendant')).toBe(last);
      await page.keyboard.press('ArrowDown');
      expect(await field.getAttribute('aria-activedescendant')).toBe('palette-result-0');
      await page.keyboard.press('Tab');
      expect(await dialog.evaluate((node) => node.contains(document.activeElement))).toBe(true);
      expect(await seriousViolations(page)).toEqual([]);
      await page.keyboard.press('Escape');
      await dialog.waitFor({ state: 'detached' });

      await find(page, 'voice memo', 'Voice memo');
      await expect.poll(() => hashOf(page)).toBe(recording);

      await find(page, 'seedling plan', 'Seedling plan');
      await expect.poll(() => hashOf(page)).toBe('#/notes/seedling-plan');

      await find(page, 'water the', 'Water the seedlings');
      await expect.poll(() => hashOf(page)).toMatch(/^#\/todos\/[0-9a-z]{26}/);

      await find(page, '>trash', 'Show Trash');
      await page.getByRole('heading', { name: 'Trash', level: 2 }).waitFor();
      expect(problems).toEqual([]);
    });
    // A recording, a note and a todo are made first, through the pages, as a user makes them.
  }, 180_000);
});

describe('the keyboard shortcuts guide and the workspace actions menu', () => {
  it('lists every key of the workspace, finds by text, and offers the actions menu', async () => {
    await withApp(async ({ server, browser }) => {
      const { page, problems } = await browser.newPage();
      await page.setViewportSize({ width: 1280, height: 800 });
      await page.goto(`${server.origin}/#/notes`);
      await shellShown(page);

      const actions = page.getByRole('button', { name: 'Workspace actions' });
      await actions.click();
      const menu = page.getByRole('menu', { name: 'Workspace actions' });
      await menu.waitFor();
      const entries = await menu.getByRole('menuitem').allTextContents();
      for (const label of [
        'Record voice memo',
        'Record meeting…',
        'Hide recordings',
        'Enter focus mode',
        'Keyboard shortcuts',
        'Settings',
        'Back up',
      ]) {
        expect(entries.some((entry) => entry.includes(label))).toBe(true);
      }
      expect(await seriousViolations(page)).toEqual([]);
      await menu.getByRole('menuitem', { name: /Keyboard shortcuts/ }).click();

      const guide = page.getByRole('dialog', { name: 'Keyboard shortcuts' });
      await guide.waitFor();
      await guide.getByText('Record, listen and navigate without leaving the keyboard.').waitFor();
      const listed = await guide
        .locator('.entry')
        .evaluateAll((entries) =>
          entries.map((entry) => [
            entry.querySelector('dt')?.textContent ?? '',
            entry.querySelector('dd')?.textContent ?? '',
          ]),
        );
      for (const shortcut of WORKSPACE_SHORTCUTS) {
        expect(listed).toContainEqual([shortcut.label, shortcutKeys(shortcut, false)]);
      }
      expect(listed).toContainEqual(['Go to Todos', 'G then T']);
      expect(listed).toContainEqual(['Lock protected vault', 'Ctrl + Shift + L']);
      const sections = await guide.locator('h3').allTextContents();
      expect(sections.slice(0, 3)).toEqual(['Workspace', 'Navigation', 'Editing']);
      expect(sections.at(-1)).toBe('Lists & menus');
      expect(await seriousViolations(page)).toEqual([]);

      const search = guide.getByRole('searchbox', { name: 'Find a shortcut…' });
      await search.fill('redo');
      await expect.poll(() => guide.locator('.entry dt').allTextContents()).toEqual(['Redo']);
      await search.fill('nothing of the kind');
      await guide.getByText('No shortcuts match.').waitFor();
      await guide.getByRole('button', { name: 'Close keyboard shortcuts' }).click();
      await guide.waitFor({ state: 'detached' });
      await expect
        .poll(() => actions.evaluate((node) => node === document.activeElement))
        .toBe(true);
      expect(problems).toEqual([]);
    });
  });
});
