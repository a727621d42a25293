import { describe, expect, it } from 'vitest';
import { shellShown, withApp } from './harness';

// Closing the window while a note is being typed in: the document stores the text before it asks the host to
// close, and the document loaded next shows it.

const TYPED = 'Typed just before closing';

describe('closing while typing', () => {
  it('stores the text typed in a note body before the window closes', async () => {
    await withApp(async ({ server, browser }) => {
      const { page, problems } = await browser.newPage();
      await page.addInitScript(() => {
        const record = window as unknown as { invoked: unknown[] };
        record.invoked = [];
        Reflect.set(window, '__VANDU_HOST__', {
          invoke: async (command: string, args: unknown) => {
            record.invoked.push({ command, args });
            return {};
          },
        });
      });
      await page.goto(`${server.origin}/#/notes/f/notes-ideas`);
      await shellShown(page);
      await page.getByRole('button', { name: 'New note in Ideas' }).click();
      const name = page.getByRole('textbox', { name: 'New note in Ideas' });
      await name.fill('Seed list');
      await name.press('Control+Enter');
      await page.waitForFunction(() => location.hash === '#/notes/seed-list');

      // A note created to be opened starts editing its body.
      const field = page.getByRole('textbox', { name: 'Body', exact: true });
      await expect
        .poll(() => field.evaluate((element) => element === document.activeElement))
        .toBe(true);
      // The close request comes sooner than the pause that would save the text.
      await field.pressSequentially(TYPED);
      await page.evaluate(() => window.dispatchEvent(new Event('vandu-close-request')));
      await expect
        .poll(() => page.evaluate(() => (window as unknown as { invoked: unknown[] }).invoked))
        .toEqual([{ command: 'vandu_window', args: { action: 'close' } }]);

      await page.reload();
      await shellShown(page);
      await expect
        .poll(() => page.getByRole('textbox', { name: 'Body. Edit' }).textContent())
        .toContain(TYPED);
      expect(problems).toEqual([]);
    });
  });
});
