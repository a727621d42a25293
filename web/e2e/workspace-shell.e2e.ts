import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { seriousViolations, shellShown, storeAndReload, withApp } from './harness';

// The workspace shell in the built document, as the vault root mounts it after opening the vault of a fresh
// profile (without password protection, so every reload opens it again by itself).

async function withShell(
  hash: string,
  body: (page: Page) => Promise<void>,
  width = 1280,
): Promise<void> {
  await withApp(async ({ server, browser }) => {
    const { page, problems } = await browser.newPage();
    await page.setViewportSize({ width, height: 800 });
    await page.goto(`${server.origin}/${hash}`);
    await shellShown(page);
    await body(page);
    expect(problems).toEqual([]);
  });
}

const focusedRegion = (page: Page): Promise<string | null> =>
  page.evaluate(() => {
    const region = document.activeElement?.closest(
      '.orbo-rail, .orbo-sidebar, .orbo-heading, .orbo-surface, .orbo-sheet-column, .orbo-settings',
    );
    return region ? ([...region.classList].find((name) => name.startsWith('orbo-')) ?? null) : null;
  });

describe('the workspace shell', () => {
  it('marks the root and shows the unavailable notice for "#/money"', async () => {
    await withShell('#/money', async (page) => {
      expect(
        await page.evaluate(() => document.documentElement.hasAttribute('data-vandu-workspace')),
      ).toBe(true);
      await page.getByText('This page is unavailable.').waitFor();
      await page.getByRole('button', { name: 'Go to Voice' }).click();
      await page.waitForFunction(() => location.hash === '#/notes');
      expect(await seriousViolations(page)).toEqual([]);
    });
  });

  it('switches to the phone layout below 761 px and back', async () => {
    await withShell('#/notes', async (page) => {
      const sidebar = page.locator('#workspace-sidebar');
      await sidebar.waitFor();
      await page.setViewportSize({ width: 760, height: 800 });
      await page.locator('.orbo-app.phone').waitFor();
      await sidebar.waitFor({ state: 'detached' });

      await page.getByRole('button', { name: 'Show sidebar' }).click();
      await sidebar.waitFor();
      expect(await seriousViolations(page)).toEqual([]);
      await page.mouse.click(600, 400);
      await sidebar.waitFor({ state: 'detached' });

      await page.setViewportSize({ width: 761, height: 800 });
      await sidebar.waitFor();
      expect(await page.locator('.orbo-app').getAttribute('class')).not.toContain('phone');
    });
  });

  it('keeps a dragged and a keyed sidebar width across a reload', async () => {
    await withShell('#/notes', async (page) => {
      const splitter = page.locator('[data-splitter="tree"]');
      const box = await splitter.boundingBox();
      if (!box) throw new Error('no splitter on screen');
      const x = box.x + box.width / 2;
      const y = box.y + 300;
      await page.mouse.move(x, y);
      await page.mouse.down();
      await page.mouse.move(x + 40, y, { steps: 4 });
      await page.mouse.move(x + 60, y, { steps: 4 });
      await page.mouse.up();
      expect(await splitter.getAttribute('aria-valuenow')).toBe('340');
      await storeAndReload(page);
      expect(await splitter.getAttribute('aria-valuenow')).toBe('340');
      const width = await page
        .locator('#workspace-sidebar')
        .evaluate((element) => Math.round(element.getBoundingClientRect().width));
      expect(width).toBe(340);

      await splitter.focus();
      await page.keyboard.press('ArrowRight');
      await page.keyboard.press('Shift+ArrowRight');
      await page.getByText('420 px').waitFor();
      expect(await splitter.getAttribute('aria-valuenow')).toBe('420');
      // A keyed size waits for the keys to rest before it is stored; opening settings stores it at
      // once, so the reload right after the keys keeps it.
      await storeAndReload(page);
      expect(await splitter.getAttribute('aria-valuenow')).toBe('420');
    });
  });

  it('closes the sidebar when its width is dragged below 140 px, keeping the width', async () => {
    await withShell('#/notes', async (page) => {
      const splitter = page.locator('[data-splitter="tree"]');
      const box = await splitter.boundingBox();
      if (!box) throw new Error('no splitter on screen');
      await page.mouse.move(box.x + 2, box.y + 300);
      await page.mouse.down();
      await page.mouse.move(box.x - 200, box.y + 300, { steps: 6 });
      await page.mouse.up();
      await page.locator('#workspace-sidebar').waitFor({ state: 'detached' });
      await page.getByRole('button', { name: 'Show sidebar' }).click();
      expect(await page.locator('[data-splitter="tree"]').getAttribute('aria-valuenow')).toBe(
        '280',
      );
    });
  });

  it('cycles the regions with F6 and Shift+F6', async () => {
    await withShell('#/money', async (page) => {
      // Round once from the rail back to it; the sidebar counts only when it holds something to focus.
      const seen: (string | null)[] = [];
      do {
        await page.keyboard.press('F6');
        seen.push(await focusedRegion(page));
      } while (seen.length < 6 && (seen.length === 1 || seen.at(-1) !== 'orbo-rail'));
      await page.keyboard.press('Shift+F6');
      seen.push(await focusedRegion(page));
      expect(seen.filter((region) => region !== 'orbo-sidebar')).toEqual([
        'orbo-rail',
        'orbo-heading',
        'orbo-surface',
        'orbo-rail',
        'orbo-surface',
      ]);
    });
  });

  it('opens settings from "#/settings" over the previous page and closes them with Escape', async () => {
    await withShell('#/money', async (page) => {
      await page.evaluate(() => {
        location.hash = '#/settings';
      });
      await page.getByRole('region', { name: 'Settings' }).waitFor();
      expect(await page.evaluate(() => location.hash)).toBe('#/money');
      expect(await page.evaluate(() => document.activeElement?.textContent)).toBe(
        'Back to recordings',
      );
      expect(await seriousViolations(page)).toEqual([]);
      await page.keyboard.press('Escape');
      await page.getByRole('region', { name: 'Settings' }).waitFor({ state: 'detached' });
      await page.getByText('This page is unavailable.').waitFor();
    });
  });

  it('enters focus mode and arranges the rail from its menu, kept across a reload', async () => {
    await withShell('#/notes', async (page) => {
      await page.keyboard.press('Control+Alt+Shift+F');
      await page.getByRole('button', { name: 'Exit focus mode' }).waitFor();
      expect(await page.locator('[data-rail-tool]').count()).toBe(0);
      expect(await seriousViolations(page)).toEqual([]);
      await page.getByRole('button', { name: 'Exit focus mode' }).click();

      await page.getByRole('button', { name: 'Folders' }).click({ button: 'right' });
      await page.getByRole('menu', { name: 'Arrange rail' }).waitFor();
      expect(await seriousViolations(page)).toEqual([]);
      await page.getByRole('menuitem', { name: 'Move to bottom area' }).click();
      await page
        .getByRole('group', { name: 'Bottom rail tools' })
        .getByRole('button', { name: 'Folders' })
        .waitFor();
      expect(await page.getByRole('status').first().textContent()).toContain(
        'Folders moved to the bottom area',
      );
      await storeAndReload(page);
      await page
        .getByRole('group', { name: 'Bottom rail tools' })
        .getByRole('button', { name: 'Folders' })
        .waitFor();
    });
  });

  it('opens the rail menu once from the Menu key and Shift+F10, and leaves a text field its own menu', async () => {
    await withShell('#/notes', async (page) => {
      const folders = page.getByRole('button', { name: 'Folders' });
      await page.evaluate(() => {
        const seen = { tool: 0, field: 0 };
        Object.assign(window, { seen });
        document
          .querySelector('[data-rail-tool="folders"]')
          ?.addEventListener('contextmenu', () => {
            seen.tool += 1;
          });
        const field = document.createElement('input');
        field.id = 'probe-field';
        field.setAttribute('aria-label', 'Probe');
        document.body.append(field);
        // The browser's own event, which brings up the field's menu; the field offers none of the app's.
        document.addEventListener('contextmenu', (event) => {
          if (event.isTrusted && event.target === field) seen.field += 1;
        });
      });
      const seen = (): Promise<{ tool: number; field: number }> =>
        page.evaluate(() => (window as unknown as { seen: { tool: number; field: number } }).seen);

      for (const key of ['ContextMenu', 'Shift+F10']) {
        await folders.focus();
        await page.keyboard.press(key);
        const menu = page.getByRole('menu', { name: 'Arrange rail' });
        await menu.waitFor();
        expect(await page.getByRole('menu').count()).toBe(1);
        await page.keyboard.press('Escape');
        await menu.waitFor({ state: 'detached' });
        expect(
          await page.evaluate(() => document.activeElement?.getAttribute('data-rail-tool')),
        ).toBe('folders');
      }
      // One event per press: the browser did not raise its own as well.
      expect((await seen()).tool).toBe(2);

      await page.focus('#probe-field');
      await page.keyboard.press('Shift+F10');
      expect((await seen()).field).toBe(1);
      expect(await page.getByRole('menu').count()).toBe(0);
    });
  });

  it('moves a rail tool by dragging it', async () => {
    await withShell('#/notes', async (page) => {
      const trash = await page.getByRole('button', { name: 'Trash' }).boundingBox();
      const recent = await page.getByRole('button', { name: 'Recent recordings' }).boundingBox();
      if (!trash || !recent) throw new Error('rail tools not on screen');
      await page.mouse.move(trash.x + trash.width / 2, trash.y + trash.height / 2);
      await page.mouse.down();
      await page.mouse.move(recent.x + recent.width / 2, recent.y + 4, { steps: 8 });
      await page.mouse.up();
      const order = await page
        .getByRole('group', { name: 'Top rail tools' })
        .locator('[data-rail-tool]')
        .evaluateAll((tools) => tools.map((tool) => tool.getAttribute('data-rail-tool')));
      // The record tool stays first, before every other top tool.
      expect(order.slice(0, 3)).toEqual(['record', 'trash', 'recent']);
      // The click that ends the drag does not also open the trash.
      expect(await page.locator('#workspace-sidebar h2').textContent()).toBe('Recordings');
    });
  });

  it('keeps the dark theme across a reload', async () => {
    await withShell('#/notes', async (page) => {
      await page.getByRole('button', { name: 'Switch colour theme' }).click();
      expect(await page.evaluate(() => document.documentElement.dataset['theme'])).toBe('dark');
      expect(await seriousViolations(page)).toEqual([]);
      await storeAndReload(page);
      expect(await page.evaluate(() => document.documentElement.dataset['theme'])).toBe('dark');
    });
  });
});
