import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { probeSession, seriousViolations } from './harness';
import { serveOverlayProbe } from './probes/overlay-probe-page';

// The overlays in Chromium, on a page that mounts them all (the shipped document shows them only inside the
// workspace): placement, keys, focus, and accessibility of open menus, pickers, dialogs and sheets.

const session = probeSession(serveOverlayProbe);

async function withProbe(
  body: (page: Page) => Promise<void>,
  viewport = { width: 1280, height: 800 },
): Promise<void> {
  const { page, problems } = await session.browser.newPage();
  try {
    await page.setViewportSize(viewport);
    await page.goto(`${session.origin}/`);
    await page.waitForFunction(() => document.documentElement.dataset['probe'] === 'ready');
    await body(page);
    expect(problems).toEqual([]);
  } finally {
    await page.close();
  }
}

const focusedId = (page: Page): Promise<string> =>
  page.evaluate(() => document.activeElement?.id ?? '');

async function box(
  page: Page,
  selector: string,
): Promise<{ top: number; bottom: number; left: number }> {
  const found = await page.locator(selector).boundingBox();
  if (!found) throw new Error(`${selector} has no box`);
  return { top: found.y, bottom: found.y + found.height, left: found.x };
}

describe('menus', () => {
  it('open below their anchor, above it near the bottom edge, and follow a resize', async () => {
    await withProbe(async (page) => {
      await page.click('#menu');
      await page.getByRole('menu', { name: 'Actions' }).waitFor();
      const top = await box(page, '#menu');
      let menu = await box(page, '.orbo-menu-panel');
      expect(menu.top).toBeCloseTo(top.bottom + 4, 0);
      expect(menu.left).toBeCloseTo(top.left, 0);
      expect(await seriousViolations(page)).toEqual([]);
      await page.keyboard.press('Escape');
      expect(await focusedId(page)).toBe('menu');

      await page.click('#bottom');
      await page.getByRole('menu').waitFor();
      const bottom = await box(page, '#bottom');
      menu = await box(page, '.orbo-menu-panel');
      expect(menu.bottom).toBeCloseTo(bottom.top - 4, 0);

      // A taller window leaves room below the anchor of the first menu again.
      await page.keyboard.press('Escape');
      await page.setViewportSize({ width: 1280, height: 360 });
      await page.click('#menu');
      await page.getByRole('menu').waitFor();
      const cramped = await page
        .locator('.orbo-menu-panel')
        .evaluate((panel) => getComputedStyle(panel).maxHeight);
      await page.setViewportSize({ width: 1280, height: 800 });
      await page.waitForFunction(
        (before) =>
          getComputedStyle(document.querySelector('.orbo-menu-panel')!).maxHeight !== before,
        cramped,
      );
    });
  });

  it('search, fold, keep search-only entries for two characters, and run from the keyboard', async () => {
    await withProbe(async (page) => {
      await page.click('#menu-search');
      const field = page.getByRole('textbox', { name: 'Search actions…' });
      await field.waitFor();
      expect(await seriousViolations(page)).toEqual([]);
      const archive = page.getByRole('menuitem', { name: 'Move to Archive' });
      await archive.waitFor();
      await page.keyboard.type('d');
      // "Move to Archive" has no "d": once it has gone, the list is the one a single character finds.
      await archive.waitFor({ state: 'detached' });
      expect(await page.getByRole('menuitem', { name: /Deep search/ }).count()).toBe(0);
      await page.keyboard.type('e');
      await page.getByRole('menuitem', { name: /Deep search/ }).waitFor();
      await page.keyboard.press('Enter');
      await page.waitForFunction(() => document.getElementById('picked')?.textContent === 'deep');
      expect(await focusedId(page)).toBe('menu-search');
    });
  });

  it('become a bottom sheet with a Close backdrop on phones', async () => {
    await withProbe(
      async (page) => {
        await page.click('#menu');
        await page.getByRole('menu').waitFor();
        const viewport = page.viewportSize();
        const menu = await box(page, '.orbo-menu-panel');
        expect(menu.bottom).toBeCloseTo(viewport?.height ?? 0, 0);
        expect(await seriousViolations(page)).toEqual([]);
        await page.getByRole('button', { name: 'Close' }).click();
        await page.getByRole('menu').waitFor({ state: 'detached' });
        expect(await focusedId(page)).toBe('menu');
      },
      { width: 700, height: 800 },
    );
  });
});

describe('sheets', () => {
  it('Escape closes a menu in the sheet first, then the sheet; the focus comes back each time', async () => {
    await withProbe(async (page) => {
      await page.click('#sheet-open');
      const sheet = page.getByRole('dialog', { name: 'Draft sheet' });
      await sheet.waitFor();
      await page.waitForFunction(() => document.activeElement?.tagName === 'TEXTAREA');
      expect(await page.locator('#sheet').getAttribute('data-sheet')).toBe('draft');
      expect(await seriousViolations(page)).toEqual([]);

      await page.getByRole('button', { name: 'Options' }).click();
      await page.getByRole('menu').waitFor();
      await page.keyboard.press('Escape');
      await page.getByRole('menu').waitFor({ state: 'detached' });
      expect(await sheet.isVisible()).toBe(true);
      expect(await page.evaluate(() => document.activeElement?.textContent?.trim())).toBe(
        'Options',
      );
      await page.keyboard.press('Escape');
      await sheet.waitFor({ state: 'detached' });
      expect(await focusedId(page)).toBe('sheet-open');
    });
  });

  it('a second sheet replaces the first, so closing takes one step back', async () => {
    await withProbe(async (page) => {
      await page.evaluate(() => {
        location.hash = '#/notes';
      });
      await page.waitForFunction(() => (history.state as { orbo?: number } | null)?.orbo === 1);
      await page.click('#sheet-open');
      await page.getByRole('dialog', { name: 'Draft sheet' }).waitFor();
      await page.click('#sheet-other');
      await page.getByRole('dialog', { name: 'Second' }).waitFor();
      expect(await page.evaluate(() => (history.state as { orbo: number }).orbo)).toBe(2);
      await page.getByRole('button', { name: 'Close' }).click();
      await page.waitForFunction(() => location.hash === '#/notes');
      expect(await page.evaluate(() => (history.state as { orbo: number }).orbo)).toBe(1);
      expect(await page.locator('#sheet').count()).toBe(0);
    });
  });

  it('a discarded draft comes back with Undo; Ctrl+Enter runs the primary action', async () => {
    await withProbe(async (page) => {
      await page.click('#sheet-open');
      await page.waitForFunction(() => document.activeElement?.tagName === 'TEXTAREA');
      await page.keyboard.type('Call the notary');
      await page.keyboard.press('Control+Enter');
      await page.waitForFunction(() => document.querySelector('[data-saved]')?.textContent === '1');
      await page.keyboard.press('Escape');
      await page.locator('#sheet').waitFor({ state: 'detached' });
      await page.getByText('Draft discarded').waitFor();
      expect(await seriousViolations(page)).toEqual([]);
      await page.getByRole('button', { name: 'Undo' }).click();
      const field = page.getByRole('textbox', { name: 'Text' });
      await field.waitFor();
      expect(await field.inputValue()).toBe('Call the notary');
    });
  });

  it('is a modal sheet with a Close backdrop on phones, keeping the focus inside', async () => {
    await withProbe(
      async (page) => {
        await page.click('#sheet-open');
        const sheet = page.locator('#sheet.phone');
        await sheet.waitFor();
        expect(await sheet.getAttribute('aria-modal')).toBe('true');
        await page.getByRole('button', { name: 'Cancel' }).waitFor();
        expect(await seriousViolations(page)).toEqual([]);
        const focusInSheet = (): Promise<boolean> =>
          page.evaluate(
            () => document.getElementById('sheet')?.contains(document.activeElement) === true,
          );
        await page.waitForFunction(() => document.activeElement?.id === 'sheet');
        for (const key of ['Tab', 'Tab', 'Tab', 'Tab', 'Tab', 'Tab', 'Shift+Tab', 'Shift+Tab']) {
          await page.keyboard.press(key);
          expect(await focusInSheet()).toBe(true);
        }
        await page.evaluate(() => document.getElementById('sheet-open')?.focus());
        expect(await focusInSheet()).toBe(true);
        await page.locator('.orbo-sheet-backdrop').click({ position: { x: 10, y: 10 } });
        await sheet.waitFor({ state: 'detached' });
        expect(await focusedId(page)).toBe('sheet-open');
      },
      { width: 700, height: 800 },
    );
  });
});

describe('pickers', () => {
  it('take what is typed right after the opening key as their search', async () => {
    await withProbe(async (page) => {
      await page.focus('#choose');
      await page.keyboard.type('phello');
      const field = page.getByRole('combobox', { name: 'Status' });
      await field.waitFor();
      expect(await field.inputValue()).toBe('hello');
      await page.keyboard.press('Enter');
      await page.waitForFunction(
        () => document.getElementById('picked')?.textContent === 'hello world',
      );
      expect(await focusedId(page)).toBe('choose');
    });
  });

  it.each([
    ['folder', 'Move to…'],
    ['relation', 'Project'],
    ['date', 'Due'],
    ['month', 'Month'],
    ['choose', 'Status'],
  ])('%s: accessible while open, closed by Escape with the focus back', async (id, label) => {
    await withProbe(async (page) => {
      await page.click(`#${id}`);
      const panel = page.getByRole('dialog', { name: label });
      await panel.waitFor();
      const anchor = await box(page, `#${id}`);
      const placed = await box(page, '.orbo-picker-panel');
      expect(placed.top).toBeCloseTo(anchor.bottom + 4, 0);
      expect(await seriousViolations(page)).toEqual([]);
      await page.keyboard.press('Escape');
      await panel.waitFor({ state: 'detached' });
      expect(await focusedId(page)).toBe(id);
    });
  });

  it('pick a day from the grid and a folder by path', async () => {
    await withProbe(async (page) => {
      await page.click('#date');
      await page.getByRole('button', { name: 'Tue 20. 10.' }).waitFor();
      await page.getByRole('button', { name: 'Next month' }).click();
      await page.getByRole('button', { name: 'Thu 5. 11.' }).click();
      const picked = page.locator('#picked');
      await expect.poll(() => picked.textContent()).toBe('2026-11-05');

      await page.click('#folder');
      await page.keyboard.type('work › cl');
      await page.keyboard.press('Enter');
      await expect.poll(() => picked.textContent()).toBe('folder:clients');
    });
  });
});

describe('the confirm dialog', () => {
  it('traps the focus, needs its required name, and gives the focus back', async () => {
    await withProbe(async (page) => {
      await page.click('#ask');
      const dialog = page.getByRole('dialog', { name: 'Rename folder' });
      await dialog.waitFor();
      expect(await seriousViolations(page)).toEqual([]);
      const field = page.getByRole('textbox', { name: 'Name' });
      expect(
        await page.evaluate(() => (document.activeElement as HTMLInputElement).selectionEnd),
      ).toBe(4);
      await page.keyboard.press('Backspace');
      expect(await page.getByRole('button', { name: 'Rename', exact: true }).isDisabled()).toBe(
        true,
      );
      for (let step = 0; step < 4; step += 1) await page.keyboard.press('Tab');
      expect(
        await page.evaluate(() => document.activeElement?.closest('[role="dialog"]') !== null),
      ).toBe(true);
      await field.fill('Clients');
      await field.press('Enter');
      await dialog.waitFor({ state: 'detached' });
      expect(await page.locator('#answer').textContent()).toBe('{"ok":true,"value":"Clients"}');
      expect(await focusedId(page)).toBe('ask');
    });
  });
});

describe('toasts, banners and tooltips', () => {
  it('keep the newest three toasts, with Undo live only for the newest change', async () => {
    await withProbe(async (page) => {
      await page.click('#stale');
      for (let count = 0; count < 3; count += 1) await page.click('#toast');
      const region = page.getByRole('status', { name: 'Notifications' });
      expect(await region.locator('[data-toast]').count()).toBe(3);
      expect(await region.getByText('Archived Mill').count()).toBe(0);
      await page.click('#stale');
      const undo = region.getByRole('button', { name: /Undo/ });
      expect(
        await undo.evaluateAll((buttons) =>
          buttons.map((button) => (button as HTMLButtonElement).disabled),
        ),
      ).toEqual([false, false, true]);
      expect(await seriousViolations(page)).toEqual([]);
      await undo.first().click();
      await page.waitForFunction(() => document.getElementById('picked')?.textContent === 'undone');
    });
  });

  it('show a reminder banner with its keys, and a tooltip after hovering', async () => {
    await withProbe(async (page) => {
      await page.click('#banner');
      const region = page.getByRole('region', { name: 'Reminders' });
      await region.getByRole('alert').waitFor();
      expect(await page.evaluate(() => document.body.lastElementChild?.id)).toBe('banners');
      await page.hover('#tip');
      const tip = page.getByRole('tooltip');
      await tip.waitFor();
      expect(await tip.textContent()).toContain('Back');
      expect(await page.locator('#tip').getAttribute('aria-describedby')).toBe('orbo-tooltip');
      const button = await box(page, '#tip');
      expect((await box(page, '#orbo-tooltip')).top).toBeCloseTo(button.bottom + 6, 0);
      expect(await seriousViolations(page)).toEqual([]);
      await page.keyboard.press('Escape');
      await tip.waitFor({ state: 'detached' });
      await page.keyboard.press('Escape');
      await region.getByRole('alert').waitFor({ state: 'detached' });
    });
  });
});
