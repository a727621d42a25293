import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { Locator, Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { restoreBackup, seriousViolations, shellShown, withApp, writeBackup } from './harness';

// The recordings library in the built document, over a vault restored from a backup made here: 1,003 recordings,
// two of them bookmarked and one archived. Bookmarking from the selection bar and by dragging rows onto the rail,
// Trash and back to the archive, a selection over the limit, and every view and the health panel axe-clean.

const PASSPHRASE = 'library backup passphrase';
// One more than a selection may hold.
const BULK = 1001;
const LISTED = BULK + 5;
const NAMED = ['Alpha', 'Beta', 'Gamma', 'Delta', 'Epsilon'];

let files: string;
beforeAll(async () => {
  files = await mkdtemp(join(tmpdir(), 'sorn-e2e-library-'));
});
afterAll(() => rm(files, { recursive: true, force: true }));

const keyOf = (n: number): string => `01j${'0'.repeat(19)}${String(n).padStart(4, '0')}`;

function recordingRecord(
  n: number,
  title: string,
  archived: string | null,
  started = `2026-11-${String(1 + (n % 28)).padStart(2, '0')}T09:${String(n % 60).padStart(2, '0')}:00`,
) {
  const key = keyOf(n);
  return {
    id: `item:${key}`,
    type: 'item',
    slug: `recording-${key}`,
    title,
    aliases: [],
    archived,
    created: started,
    createdBy: 'manual',
    updated: started,
    updatedBy: 'manual',
    body: { folder: 'folder:notes-inbox' },
    audio: { kind: 'memo', started, ms: 4000, segments: [], marks: [], status: 'local' },
  };
}

/** A backup with the named recordings, the archived one and `bulk` more. */
const backupFile = (bulk: number): Promise<string> =>
  writeBackup(
    files,
    PASSPHRASE,
    (document) => {
      const recs = document.recs as unknown[];
      // The named recordings are the newest, so they head the list; the library keeps only rows near the
      // viewport in the page.
      NAMED.forEach((title, at) =>
        recs.push(recordingRecord(at, title, null, `2026-12-0${String(at + 1)}T09:00:00`)),
      );
      recs.push(recordingRecord(10, 'Old call', '2026-11-20T10:00:00'));
      for (let n = 0; n < bulk; n++)
        recs.push(recordingRecord(100 + n, `Bulk ${String(n).padStart(4, '0')}`, null));
      document.prefs['voice.bookmarks'] = [`item:${keyOf(0)}`, `item:${keyOf(1)}`];
    },
    `library-${String(bulk)}`,
  );

// With protection off the current vault is backed up first, under the same passphrase.
const restore = (page: Page, path: string): Promise<void> =>
  restoreBackup(page, path, PASSPHRASE, files);

const sidebar = (page: Page): Locator =>
  page.getByRole('complementary', { name: 'Voice recordings' });
const rowLink = (page: Page, title: string): Locator =>
  sidebar(page).getByRole('link', { name: new RegExp(`^${title}\\b`) });

async function showView(page: Page, tool: string, heading: string): Promise<void> {
  await page
    .getByRole('navigation', { name: 'Application tools' })
    .getByRole('button', { name: tool, exact: true })
    .click();
  await sidebar(page).getByRole('heading', { name: heading }).waitFor();
}

describe('the recordings library', () => {
  it('bookmarks, drags, trashes and restores, refuses an oversized selection, and is axe-clean', async () => {
    const path = await backupFile(BULK);
    await withApp(async ({ server, browser }) => {
      const { page, problems } = await browser.newPage();
      await page.setViewportSize({ width: 1400, height: 900 });
      await page.goto(`${server.origin}/#/notes`);
      await shellShown(page);
      await restore(page, path);
      await page.goto(`${server.origin}/#/notes`);
      await shellShown(page);
      const library = sidebar(page);
      await library.getByText(`${LISTED} recordings`).waitFor();

      // Three recordings bookmarked from the bar, two of them already: only the third is added.
      for (const title of ['Alpha', 'Beta', 'Gamma'])
        await rowLink(page, title).click({ modifiers: ['Control'] });
      await library
        .getByRole('toolbar', { name: 'Selected sidebar actions' })
        .getByRole('status')
        .getByText('3 selected')
        .waitFor();
      await library.getByRole('button', { name: 'Bookmark selected recordings' }).click();
      await page.getByText('Recording bookmarked').first().waitFor();
      await showView(page, 'Bookmarks', 'Bookmarks');
      await library.getByText('3 bookmarks').waitFor();

      // Two rows dragged onto the rail's bookmarks button.
      await showView(page, 'Show recordings', 'Recordings');
      for (const title of ['Delta', 'Epsilon'])
        await rowLink(page, title).click({ modifiers: ['Control'] });
      await rowLink(page, 'Delta').scrollIntoViewIfNeeded();
      const from = await rowLink(page, 'Delta').boundingBox();
      const to = await page.locator('[data-rail-tool="bookmarks"]').boundingBox();
      if (!from || !to) throw new Error('no row or bookmarks button to drag between');
      await page.mouse.move(from.x + 10, from.y + 5);
      await page.mouse.down();
      await page.mouse.move(from.x + 30, from.y + 20, { steps: 4 });
      await page.getByText('2 recordings · Drop on a folder or Bookmarks').waitFor();
      await page.mouse.move(to.x + to.width / 2, to.y + to.height / 2, { steps: 8 });
      await page.mouse.up();
      await page.getByText('2 recordings bookmarked').waitFor();
      await showView(page, 'Bookmarks', 'Bookmarks');
      await library.getByText('5 bookmarks').waitFor();

      // An archived recording to Trash and back: it returns to the archive.
      await showView(page, 'Archive', 'Archive');
      await library.getByRole('button', { name: 'Actions for Old call' }).click();
      await page.getByRole('menuitem', { name: 'Move to Trash' }).click();
      await library.getByText('No archived recordings.').waitFor();
      await showView(page, 'Trash', 'Trash');
      await library.getByRole('button', { name: 'Actions for Old call' }).click();
      await page.getByRole('menuitem', { name: 'Restore recording' }).click();
      await library.getByText('Trash is empty.').waitFor();
      await showView(page, 'Archive', 'Archive');
      await rowLink(page, 'Old call').waitFor();

      // 1,001 recordings selected and archived: refused with the limit's text, nothing changes.
      await showView(page, 'Show recordings', 'Recordings');
      await library.getByLabel('Find recordings').fill('Bulk');
      await library.getByText(`${BULK} of ${LISTED} recordings`).waitFor();
      await library.locator('a[data-row]').first().focus();
      await page.keyboard.press('Control+a');
      await library.getByText(`${BULK} selected`).waitFor();
      await library.getByRole('button', { name: 'Archive selected recordings' }).click();
      await library.getByRole('alert').getByText('Select between 1 and 1000 recordings').waitFor();
      await library.getByText(`${BULK} selected`).waitFor();
      await library.getByRole('button', { name: 'Clear sidebar selection' }).click();

      // Only rows near the viewport are in the page, yet End reaches the last of the 1,001 and Up the one before.
      await library.locator('a[data-row]').first().focus();
      await page.keyboard.press('End');
      const focused = (title: string): Promise<boolean> =>
        rowLink(page, title).evaluate((link) => link === document.activeElement);
      expect(await focused('Bulk 0740')).toBe(true);
      await page.keyboard.press('ArrowUp');
      expect(await focused('Bulk 0320')).toBe(true);
      expect(await library.locator('a[data-row]').count()).toBeLessThan(200);
      // Scrolled back to the top, the focused row stays in the page with the focus, and Down goes on from it.
      await page.locator('.orbo-sidebar-body').evaluate((body) => {
        body.scrollTop = 0;
      });
      await expect.poll(() => library.locator('li[aria-posinset="1"]').count()).toBe(1);
      expect(await focused('Bulk 0320')).toBe(true);
      await page.keyboard.press('ArrowDown');
      expect(await focused('Bulk 0740')).toBe(true);

      // Every view and the health panel, checked by axe.
      const views: [string, string][] = [
        ['Recent recordings', 'Recent'],
        ['Bookmarks', 'Bookmarks'],
        ['Folders', 'Folders'],
        ['Archive', 'Archive'],
        ['Trash', 'Trash'],
        ['Show recordings', 'Recordings'],
      ];
      for (const [tool, heading] of views) {
        await showView(page, tool, heading);
        expect(await seriousViolations(page), heading).toEqual([]);
      }
      await library.getByText('Recording health & space').click();
      await library.getByRole('button', { name: 'Check recording capacity' }).click();
      await library
        .getByText(/^0\.0 MiB audio saved · 128\.0 MiB left of 128\.0 MiB\. 0 saved chunks\.$/)
        .waitFor();
      expect(await seriousViolations(page)).toEqual([]);
      expect(problems).toEqual([]);
    });
  }, 480_000);

  it('copies a row link, hands row actions to the opened page, makes, renames, moves and deletes folders, and says why a drop is refused', async () => {
    const path = await backupFile(0);
    await withApp(async ({ server, browser }) => {
      const { page, problems } = await browser.newPage();
      await page.setViewportSize({ width: 1400, height: 900 });
      await browser.context.grantPermissions(['clipboard-read', 'clipboard-write'], {
        origin: server.origin,
      });
      await page.goto(`${server.origin}/#/notes`);
      await shellShown(page);
      await restore(page, path);
      await page.goto(`${server.origin}/#/notes`);
      await shellShown(page);
      const library = sidebar(page);
      await library.getByText('5 recordings').waitFor();

      // Copy link from a row's menu: the workspace's address and the recording's route.
      await library.getByRole('button', { name: 'Actions for Gamma' }).click();
      await page.getByRole('menuitem', { name: 'Copy link' }).click();
      await page.getByText('Copied link').waitFor();
      const route = await rowLink(page, 'Gamma').getAttribute('href');
      expect(route).toMatch(/^#\/notes\//);
      expect(await page.evaluate(() => navigator.clipboard.readText())).toBe(
        `${server.origin}/${String(route)}`,
      );

      // Add comment and Rename recording open the recording and leave their request for its page; Play on a
      // recording without playable audio is given up after 3 s and says so.
      const focused = (locator: Locator): Promise<boolean> =>
        locator.evaluate((element) => element === document.activeElement);
      await library.getByRole('button', { name: 'Actions for Gamma' }).click();
      await page.getByRole('menuitem', { name: 'Add comment' }).click();
      await page.getByRole('heading', { name: 'Gamma', level: 1 }).waitFor();
      await expect
        .poll(() => focused(page.getByRole('textbox', { name: 'Comment text' })))
        .toBe(true);
      await page.keyboard.press('Escape');
      await library.getByRole('button', { name: 'Actions for Beta' }).click();
      await page.getByRole('menuitem', { name: 'Rename recording' }).click();
      const titleField = page.getByRole('textbox', { name: 'Title', exact: true });
      await expect.poll(() => focused(titleField)).toBe(true);
      await page.keyboard.press('Control+a');
      await page.keyboard.type('Beta call');
      await page.keyboard.press('Enter');
      await rowLink(page, 'Beta call').waitFor();
      await library.getByRole('button', { name: 'Actions for Delta' }).click();
      await page.getByRole('menuitem', { name: 'Play recording' }).click();
      await page.getByRole('heading', { name: 'Delta', level: 1 }).waitFor();
      await page.getByText('Open the recording to use this action.').waitFor();

      // New folders at the top and inside one, each shown even while empty.
      await showView(page, 'Folders', 'Folders');
      const folderName = library.getByRole('textbox', { name: 'Folder name' });
      for (const name of ['Calls', 'Studio']) {
        await library.getByRole('button', { name: 'New recording folder' }).click();
        // A seeded folder hidden from the view still holds its name; the refusal shows under the field.
        if (name === 'Studio') {
          await folderName.fill('Ideas');
          await folderName.press('Enter');
          await library
            .getByRole('alert')
            .getByText('A folder called Ideas exists here.')
            .waitFor();
        }
        await folderName.fill(name);
        await folderName.press('Enter');
        await library.getByRole('button', { name: `${name} folder` }).waitFor();
      }
      await library.getByRole('button', { name: 'Actions for folder Calls' }).click();
      await page.getByRole('menuitem', { name: 'New subfolder' }).click();
      await folderName.fill('Clients');
      await folderName.press('Enter');
      await library.getByRole('button', { name: 'Clients folder' }).waitFor();
      expect(await seriousViolations(page)).toEqual([]);

      // F2 renames, with the current name selected.
      await library.getByRole('button', { name: 'Clients folder' }).focus();
      await page.keyboard.press('F2');
      await expect.poll(() => folderName.inputValue()).toBe('Clients');
      await page.keyboard.type('Customers');
      await page.keyboard.press('Enter');
      await library.getByRole('button', { name: 'Customers folder' }).waitFor();

      // Move folder… into Studio, through the folder picker.
      await library.getByRole('button', { name: 'Actions for folder Customers' }).click();
      await page.getByRole('menuitem', { name: 'Move folder…' }).click();
      await page.getByRole('combobox', { name: 'Move folder' }).fill('Studio');
      await page.getByRole('option', { name: /Studio/ }).click();
      await page.getByText('Moved folder Customers').waitFor();
      const toggles = library.locator('[data-drop-folder]');
      const order = async (): Promise<string[]> =>
        (await toggles.allTextContents()).map((text) => text.replace(/[▸▾]/g, '').trim());
      await expect.poll(order).toEqual(['Calls', 'Inbox', 'Studio', 'Customers']);

      // A row dragged onto Studio moves there; dragged onto it again, it is refused and the user told why.
      const dragOnto = async (title: string, folder: string, preview: string): Promise<void> => {
        const from = await rowLink(page, title).boundingBox();
        const to = await library.getByRole('button', { name: `${folder} folder` }).boundingBox();
        if (!from || !to) throw new Error('no row or folder to drag between');
        await page.mouse.move(from.x + 10, from.y + 5);
        await page.mouse.down();
        await page.mouse.move(to.x + to.width / 2, to.y + to.height / 2, { steps: 8 });
        await page.getByText(preview).waitFor();
        await page.mouse.up();
      };
      await dragOnto('Alpha', 'Studio', '1 recording · Drop on a folder or Bookmarks');
      await page.getByText('Moved 1 recording').waitFor();
      await expect
        .poll(() =>
          library.getByRole('button', { name: 'Studio folder' }).locator('..').textContent(),
        )
        .toContain('1');
      await dragOnto('Alpha', 'Studio', '1 recording · Already in this folder.');
      await page
        .getByRole('alert')
        .or(page.getByRole('status'))
        .getByText('Already in this folder.')
        .waitFor();

      // Delete folder… asks first; the recordings stay.
      await library.getByRole('button', { name: 'Actions for folder Studio' }).click();
      await page.getByRole('menuitem', { name: 'Delete folder…' }).click();
      const question = page.getByRole('dialog', { name: 'Delete Studio?' });
      await question
        .getByText('Recordings, audio and comments are kept. Only the folder is deleted.')
        .waitFor();
      expect(await seriousViolations(page)).toEqual([]);
      await question.getByRole('button', { name: 'Delete folder' }).click();
      await page.getByText('Deleted folder Studio').waitFor();
      await library.getByRole('button', { name: 'Studio folder' }).waitFor({ state: 'detached' });
      await rowLink(page, 'Alpha').waitFor();
      expect(await seriousViolations(page)).toEqual([]);
      expect(problems).toEqual([]);
    });
  }, 240_000);

  it('plays a recording from its row menu once its page has loaded the audio, and pauses it from there', async () => {
    await withApp(async ({ server, browser }) => {
      const { page, problems } = await browser.newPage();
      await page.setViewportSize({ width: 1400, height: 900 });
      await page.goto(`${server.origin}/#/notes`);
      await shellShown(page);
      await page.getByRole('button', { name: 'Record voice memo' }).click();
      await page.getByRole('timer', { name: /^Recorded 0:0[3-9]$/ }).waitFor({ timeout: 30_000 });
      await page.getByRole('button', { name: 'Stop', exact: true }).click();
      await page.getByText('On this device only').waitFor();
      const route = await page.evaluate(() => location.hash);
      await page.goto(`${server.origin}/#/notes`);
      await shellShown(page);

      const library = sidebar(page);
      const actions = library.getByRole('button', { name: /^Actions for / });
      await actions.click();
      await page.getByRole('menuitem', { name: 'Play recording' }).click();
      await page.waitForFunction((hash) => location.hash === hash, route);
      await page.getByRole('button', { name: 'Pause', exact: true }).waitFor({ timeout: 15_000 });
      await actions.click();
      await page.getByRole('menuitem', { name: 'Pause playback' }).click();
      await page.getByRole('button', { name: 'Play', exact: true }).waitFor();
      expect(problems).toEqual([]);
    });
  }, 120_000);
});
