import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { WORKSPACE_SHORTCUTS, type ShortcutId } from '../runtime/keys/shortcuts';
import { protectWorkspace, shellShown, unlockWorkspace, withApp } from './harness';

// The workspace's shortcut table in the built document: every key of every row (aliases too) does what its row
// says from the workspace, and while the focus is in a text field only the rows the table lets through act.

const TODO = 'Water the seedlings';
const SIDEBAR = '#workspace-sidebar';

/** A key of the table ("Mod-Shift-z") as Playwright presses it ("Control+Shift+Z"). */
function pressable(key: string): string {
  const NAMES: Readonly<Record<string, string>> = { ',': 'Comma', '\\': 'Backslash' };
  const parts = key.split('-');
  const last = parts.pop() ?? '';
  const modifiers = parts.map((part) => (part === 'Mod' ? 'Control' : part));
  const name = NAMES[last] ?? (last.length === 1 ? last.toUpperCase() : last);
  return [...modifiers, name].join('+');
}

const focusedRegion = (page: Page): Promise<string | null> =>
  page.evaluate(() => {
    const region = document.activeElement?.closest(
      '.orbo-rail, .orbo-sidebar, .orbo-heading, .orbo-surface, .orbo-sheet-column, .orbo-settings',
    );
    return region ? ([...region.classList].find((name) => name.startsWith('orbo-')) ?? null) : null;
  });

const todoRow = (page: Page) => page.locator('li.todo-row', { hasText: TODO });
const outsideFields = (page: Page): Promise<void> => page.locator('main#main').focus();

/** What pressing the row's key does, checked; then the workspace is put back as it was. */
type Check = (page: Page, key: string) => Promise<void>;

const CHECKS: Readonly<Record<ShortcutId, Check>> = {
  settings: async (page, key) => {
    await page.keyboard.press(key);
    await page.getByRole('region', { name: 'Settings' }).waitFor();
    await page.keyboard.press('Escape');
    await page.getByRole('region', { name: 'Settings' }).waitFor({ state: 'detached' });
  },
  help: async (page, key) => {
    await page.keyboard.press(key);
    const guide = page.getByRole('dialog', { name: 'Keyboard shortcuts' });
    await guide.waitFor();
    await page.keyboard.press('Escape');
    await guide.waitFor({ state: 'detached' });
  },
  search: async (page, key) => {
    await page.keyboard.press(key);
    const palette = page.getByRole('dialog', { name: 'Search recordings and commands' });
    await palette.waitFor();
    // Pressed again while open, it closes the palette.
    await page.keyboard.press(key);
    await palette.waitFor({ state: 'detached' });
  },
  record: async (page, key) => {
    await page.keyboard.press(key);
    const bar = page.getByRole('region', { name: 'Recording', exact: true });
    await bar.waitFor({ timeout: 30_000 });
    await expect.poll(() => page.evaluate(() => location.hash)).toMatch(/^#\/notes\//);
    await bar.getByRole('button', { name: 'Stop' }).click();
    await bar.waitFor({ state: 'detached', timeout: 30_000 });
    // Back by address, not by loading the page again, which would forget what Undo holds.
    await page.evaluate(() => {
      location.hash = '#/todos';
    });
    await todoRow(page).waitFor();
  },
  'record-options': async (page, key) => {
    await page.keyboard.press(key);
    const menu = page.getByRole('menu', { name: 'Record' });
    await menu.waitFor();
    await page.keyboard.press('Escape');
    await menu.waitFor({ state: 'detached' });
  },
  'focus-mode': async (page, key) => {
    await page.keyboard.press(key);
    await page.getByRole('button', { name: 'Exit focus mode' }).waitFor();
    await page.keyboard.press(key);
    await page.getByRole('button', { name: 'Exit focus mode' }).waitFor({ state: 'detached' });
  },
  navigation: async (page, key) => {
    await page.keyboard.press(key);
    await page.locator(SIDEBAR).waitFor({ state: 'detached' });
    await page.keyboard.press(key);
    await page.locator(SIDEBAR).waitFor();
  },
  recordings: async (page, key) => {
    await page.keyboard.press('Control+Backslash');
    await page.locator(SIDEBAR).waitFor({ state: 'detached' });
    await page.keyboard.press(key);
    await page.locator(SIDEBAR).waitFor();
    // The focus moves in when the sidebar holds something to focus.
    const focusable = await page
      .locator(SIDEBAR)
      .locator('button, input, a[href], [tabindex="0"]')
      .count();
    if (focusable > 0) await expect.poll(() => focusedRegion(page)).toBe('orbo-sidebar');
  },
  'region-next': async (page, key) => {
    await page.getByRole('button', { name: 'Workspace actions' }).focus();
    await page.keyboard.press(key);
    await expect.poll(() => focusedRegion(page)).toBe('orbo-surface');
  },
  'region-previous': async (page, key) => {
    await outsideFields(page);
    await page.keyboard.press(key);
    await expect.poll(() => focusedRegion(page)).toBe('orbo-heading');
  },
  undo: async (page, key) => {
    await page.keyboard.press(key);
    await todoRow(page).waitFor({ state: 'detached' });
    await page.keyboard.press('Control+Shift+Z');
    await todoRow(page).waitFor();
  },
  redo: async (page, key) => {
    await page.keyboard.press('Control+Z');
    await todoRow(page).waitFor({ state: 'detached' });
    await page.keyboard.press(key);
    await todoRow(page).waitFor();
  },
};

async function todosPage(page: Page, origin: string): Promise<void> {
  await page.setViewportSize({ width: 1280, height: 800 });
  await page.goto(`${origin}/#/todos`);
  await shellShown(page);
  const field = page.getByRole('textbox', { name: /^Add a todo/ });
  await field.click();
  await field.pressSequentially(TODO);
  await page.keyboard.press('Enter');
  await todoRow(page).waitFor();
}

const PASSPHRASE = 'correct horse battery staple';

describe('the workspace shortcut table', () => {
  it('has a check for every row', () => {
    expect(Object.keys(CHECKS).sort()).toEqual(WORKSPACE_SHORTCUTS.map((row) => row.id).sort());
  });

  it('acts on every key of every row from the workspace', async () => {
    await withApp(async ({ server, browser }) => {
      const { page, problems } = await browser.newPage();
      await todosPage(page, server.origin);
      for (const row of WORKSPACE_SHORTCUTS) {
        for (const key of [row.key, ...(row.aliases ?? [])]) {
          await outsideFields(page);
          try {
            await CHECKS[row.id](page, pressable(key));
          } catch (failure) {
            throw new Error(`${row.id} (${key}): ${String(failure)}`, { cause: failure });
          }
        }
      }
      expect(problems).toEqual([]);
    });
  });

  it('lets no key of the table act while the lock covers the screen', async () => {
    await withApp(async ({ server, browser }) => {
      const { page, problems } = await browser.newPage();
      await todosPage(page, server.origin);
      await protectWorkspace(page, PASSPHRASE);
      await page.evaluate(() => {
        location.hash = '#/todos';
      });
      await todoRow(page).waitFor();

      await page.keyboard.press('Control+Shift+L');
      const passphrase = page.getByLabel('Passphrase', { exact: true });
      await passphrase.waitFor();
      await page.locator('body').focus();
      for (const row of WORKSPACE_SHORTCUTS) {
        for (const key of [row.key, ...(row.aliases ?? [])])
          await page.keyboard.press(pressable(key));
      }
      for (const letter of ['g', 't', 'g', 'c']) await page.keyboard.press(letter);
      // Nothing opened over the lock, nothing started recording, and the address stayed.
      expect(await page.getByRole('dialog').count()).toBe(0);
      expect(await page.getByRole('region', { name: 'Settings' }).count()).toBe(0);
      expect(await page.getByRole('region', { name: 'Recording', exact: true }).count()).toBe(0);
      expect(await page.evaluate(() => location.hash)).toBe('#/todos');

      await unlockWorkspace(page, PASSPHRASE);
      await todoRow(page).waitFor();
      expect(await page.getByRole('region', { name: 'Recording', exact: true }).count()).toBe(0);
      expect(problems).toEqual([]);
    });
  });

  it('leaves Undo, Redo and key sequences to a text field, and lets the command keys through', async () => {
    await withApp(async ({ server, browser }) => {
      const { page, problems } = await browser.newPage();
      await todosPage(page, server.origin);
      const field = page.getByRole('textbox', { name: /^Add a todo/ });
      await field.click();
      await field.pressSequentially('gc');
      for (const key of ['Control+Z', 'Control+Shift+Z', 'Control+Y'])
        await page.keyboard.press(key);
      // Nothing was undone, and typing "g" then "c" stayed text.
      expect(await todoRow(page).count()).toBe(1);
      expect(await page.evaluate(() => location.hash)).toBe('#/todos');

      // A command key acts from the field as the table allows.
      await page.keyboard.press('Control+Alt+Shift+F');
      await page.getByRole('button', { name: 'Exit focus mode' }).waitFor();
      await page.keyboard.press('Control+Alt+Shift+F');
      await page.getByRole('button', { name: 'Exit focus mode' }).waitFor({ state: 'detached' });

      // Outside a field the same letters are the sequence that opens the calendar.
      await field.fill('');
      await outsideFields(page);
      await page.keyboard.press('g');
      await page.keyboard.press('c');
      await expect.poll(() => page.evaluate(() => location.hash)).toMatch(/^#\/calendar\//);
      expect(problems).toEqual([]);
    });
  });
});
