import AxeBuilder from '@axe-core/playwright';
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { newProfile, openBrowser, type BrowserSession, type Profile } from './harness';
import { serveShellProbe, type ProbePage } from '../runtime/shell/testing/shell-probe-page';

// The workspace shell in Chromium, mounted by a probe page over a vault kept in local storage (the vault
// root mounts it in the application).

let probePage: ProbePage;
beforeAll(async () => {
  probePage = await serveShellProbe();
}, 120_000);
afterAll(() => probePage.close());

async function withShell(
  hash: string,
  body: (page: Page) => Promise<void>,
  width = 1280,
): Promise<void> {
  const profile: Profile = await newProfile();
  let browser: BrowserSession | undefined;
  try {
    browser = await openBrowser(profile);
    const { page, problems } = await browser.newPage();
    await page.setViewportSize({ width, height: 800 });
    await open(page, hash);
    await body(page);
    expect(problems).toEqual([]);
  } finally {
    await browser?.close();
    await profile.remove();
  }
}

async function open(page: Page, hash: string): Promise<void> {
  await page.goto(`${probePage.server.origin}/${hash}`);
  await page.waitForFunction(() => document.documentElement.dataset['probe'] === 'ready');
  await page.locator('main#main').waitFor();
}

async function reload(page: Page): Promise<void> {
  await page.reload();
  await page.waitForFunction(() => document.documentElement.dataset['probe'] === 'ready');
  await page.locator('main#main').waitFor();
}

/** Serious and critical accessibility violations, by rule and element. */
async function seriousViolations(page: Page): Promise<string[]> {
  const { violations } = await new AxeBuilder({ page }).analyze();
  return violations
    .filter((violation) => violation.impact === 'serious' || violation.impact === 'critical')
    .flatMap((violation) =>
      violation.nodes.map((node) => `${violation.id}: ${node.target.join(' ')}`),
    );
}

const storedPanes = (page: Page): Promise<unknown> =>
  page.evaluate(() => {
    const text = localStorage.getItem('shell-probe-vault');
    return text ? (JSON.parse(text) as { prefs: Record<string, unknown> }).prefs['panes'] : null;
  });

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
      await page.waitForFunction(() =>
        localStorage.getItem('shell-probe-vault')?.includes('"tree":{"size":340}'),
      );
      expect(await storedPanes(page)).toEqual({ tree: { size: 340 } });

      await reload(page);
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
      await page.waitForFunction(() =>
        localStorage.getItem('shell-probe-vault')?.includes('"tree":{"size":420}'),
      );
      await reload(page);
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
      const seen: (string | null)[] = [];
      for (let i = 0; i < 3; i++) {
        await page.keyboard.press('F6');
        seen.push(await focusedRegion(page));
      }
      await page.keyboard.press('Shift+F6');
      seen.push(await focusedRegion(page));
      // An empty sidebar and the heading row have nothing to focus yet.
      expect(seen).toEqual(['orbo-rail', 'orbo-surface', 'orbo-rail', 'orbo-surface']);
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
      await page.waitForFunction(() =>
        localStorage.getItem('shell-probe-vault')?.includes('"bottom":["folders"'),
      );
      await reload(page);
      await page
        .getByRole('group', { name: 'Bottom rail tools' })
        .getByRole('button', { name: 'Folders' })
        .waitFor();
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
      expect(order.slice(0, 2)).toEqual(['trash', 'recent']);
      // The click that ends the drag does not also open the trash.
      expect(await page.locator('#workspace-sidebar h2').textContent()).toBe('Recordings');
    });
  });

  it('keeps the dark theme across a reload', async () => {
    await withShell('#/notes', async (page) => {
      await page.getByRole('button', { name: 'Switch colour theme' }).click();
      expect(await page.evaluate(() => document.documentElement.dataset['theme'])).toBe('dark');
      expect(await seriousViolations(page)).toEqual([]);
      await page.waitForFunction(() =>
        localStorage.getItem('shell-probe-vault')?.includes('"theme":"dark"'),
      );
      await reload(page);
      expect(await page.evaluate(() => document.documentElement.dataset['theme'])).toBe('dark');
    });
  });
});
