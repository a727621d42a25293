import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { seriousViolations, shellShown, storeAndReload, withApp } from './harness';

// A recording's page in the built document: a memo recorded with the fake microphone plays on its page, its
// waveform seeks, and a comment placed on the timeline is stored with the moment it was placed at.

const position = async (page: Page): Promise<number> =>
  Number(await page.getByRole('slider', { name: 'Position' }).getAttribute('aria-valuenow'));

describe('the recording page', () => {
  it('plays a recorded memo, seeks on its waveform, and keeps a comment placed on the timeline', async () => {
    await withApp(async ({ server, browser }) => {
      const { page, problems } = await browser.newPage();
      await page.setViewportSize({ width: 1280, height: 800 });
      await page.goto(`${server.origin}/#/notes`);
      await shellShown(page);

      await page.getByRole('button', { name: 'Record voice memo' }).click();
      await page.getByRole('timer', { name: /^Recorded 0:0[9]$/ }).waitFor({ timeout: 30_000 });
      await page.getByRole('button', { name: 'Stop', exact: true }).click();
      const recording = await page.evaluate(() => location.hash);
      await page.getByText('On this device only').waitFor();

      // The stored audio decodes into a waveform, and plays.
      const slider = page.getByRole('slider', { name: 'Position' });
      const play = page.getByRole('button', { name: 'Play', exact: true });
      await expect.poll(() => play.isEnabled(), { timeout: 15_000 }).toBe(true);
      await page.locator('svg.orbo-waveform').waitFor();
      const total = Number(await slider.getAttribute('aria-valuemax'));
      expect(total).toBeGreaterThanOrEqual(9000);
      await play.click();
      await expect.poll(() => position(page), { timeout: 10_000 }).toBeGreaterThan(500);
      await page.getByRole('button', { name: 'Pause', exact: true }).click();

      // Keys on the slider seek; a drag across the waveform seeks to where it ends.
      await slider.focus();
      await page.keyboard.press('Home');
      expect(await position(page)).toBe(0);
      await page.keyboard.press('Shift+ArrowRight');
      expect(await position(page)).toBe(5000);
      const box = (await slider.boundingBox())!;
      const y = box.y + box.height / 2;
      await page.mouse.move(box.x + box.width * 0.2, y);
      await page.mouse.down();
      await page.mouse.move(box.x + box.width * 0.5, y, { steps: 5 });
      await page.mouse.move(box.x + box.width * 0.75, y, { steps: 5 });
      await page.mouse.up();
      await expect.poll(() => position(page)).toBeGreaterThan(total * 0.7);
      expect(await position(page)).toBeLessThan(total * 0.8);
      expect(await page.getByRole('textbox', { name: 'Comment text' }).inputValue()).toBe('');

      // A click without movement places a comment at that moment.
      await page.mouse.click(box.x + box.width * 0.5, y);
      const moment = `0:0${String(Math.floor(total / 2000))}`;
      const form = page.getByRole('form', { name: 'New timestamped comment' });
      await form.getByText(`Comment at ${moment}`).waitFor();
      const field = form.getByRole('textbox', { name: 'Comment text' });
      await expect.poll(() => field.evaluate((node) => node === document.activeElement)).toBe(true);
      await field.fill('the harbour bell');
      await field.press('Enter');
      await page.getByRole('button', { name: `Play from ${moment}` }).waitFor();
      const timeline = page.getByRole('group', { name: 'Recording timeline' });
      await timeline
        .getByRole('button', { name: `Comment at ${moment}: the harbour bell` })
        .waitFor();
      expect(await seriousViolations(page)).toEqual([]);

      // The comment is edited in its place in the list, and the edit is undone.
      const listed = page.getByRole('listitem');
      await listed.getByRole('button', { name: `Comment at ${moment}: the harbour bell` }).click();
      const editor = listed.getByRole('textbox', { name: `Comment at ${moment}` });
      await editor.fill('the church bell');
      await editor.press('Enter');
      await listed.getByRole('button', { name: `Comment at ${moment}: the church bell` }).waitFor();
      await page.keyboard.press('Control+z');
      await listed
        .getByRole('button', { name: `Comment at ${moment}: the harbour bell` })
        .waitFor();

      await storeAndReload(page);
      await page.goto(`${server.origin}/${recording}`);
      await page.getByRole('button', { name: `Play from ${moment}` }).waitFor();
      await page
        .getByRole('listitem')
        .getByRole('button', { name: `Comment at ${moment}: the harbour bell` })
        .waitFor();
      expect(problems).toEqual([]);
    });
  }, 90_000);

  it('keeps a comment typed while recording, and answers the player keys once stopped', async () => {
    await withApp(async ({ server, browser }) => {
      const { page, problems } = await browser.newPage();
      await page.setViewportSize({ width: 1280, height: 800 });
      await page.goto(`${server.origin}/#/notes`);
      await shellShown(page);
      await page.getByRole('button', { name: 'Record voice memo' }).click();
      await page.getByRole('timer', { name: /^Recorded 0:0[2-9]$/ }).waitFor({ timeout: 30_000 });

      // While it records, the form takes the moment when the field is focused, and the comment is stored at once.
      const form = page.getByRole('form', { name: 'New timestamped comment' });
      const field = form.getByRole('textbox', { name: 'Comment text' });
      await field.click();
      const shown = (await form.getByText(/^Comment at \d:\d\d$/).textContent()) ?? '';
      const moment = shown.replace('Comment at ', '');
      await field.fill('said while recording');
      await field.press('Enter');
      const listed = page.getByRole('listitem');
      const comment = listed.getByRole('button', {
        name: `Comment at ${moment}: said while recording`,
      });
      await comment.waitFor();
      expect(await comment.getAttribute('aria-disabled')).toBe('true');
      expect(await field.inputValue()).toBe('');

      // Long enough for a whole skip of 15 seconds.
      await page.getByRole('timer', { name: /^Recorded 0:1[6-9]$/ }).waitFor({ timeout: 30_000 });
      await page.getByRole('button', { name: 'Stop', exact: true }).click();
      await page.getByText('On this device only').waitFor();
      await expect
        .poll(() => page.getByRole('button', { name: `Play from ${moment}` }).isEnabled(), {
          timeout: 15_000,
        })
        .toBe(true);
      expect(await comment.getAttribute('aria-disabled')).toBe('false');

      // Space plays and pauses from anywhere but a text field.
      const main = page.locator('main#main');
      await main.focus();
      await page.keyboard.press('Space');
      await page.getByRole('button', { name: 'Pause', exact: true }).waitFor();
      await page.keyboard.press('Space');
      const play = page.getByRole('button', { name: 'Play', exact: true });
      await play.waitFor();
      await field.focus();
      await page.keyboard.press('Space');
      expect([await field.inputValue(), await play.count()]).toEqual([' ', 1]);
      await page.keyboard.press('Escape');

      // The arrows skip 15 seconds, held at the start.
      const slider = page.getByRole('slider', { name: 'Position' });
      await slider.focus();
      await page.keyboard.press('Home');
      await page.keyboard.press('Shift+ArrowRight');
      await expect.poll(() => position(page)).toBe(5_000);
      await main.focus();
      await page.keyboard.press('ArrowLeft');
      await expect.poll(() => position(page)).toBe(0);
      await page.keyboard.press('ArrowRight');
      await expect.poll(() => position(page)).toBe(15_000);
      await page.keyboard.press('ArrowLeft');
      await expect.poll(() => position(page)).toBe(0);

      // The brackets step the speed, wrapping round at either end.
      const speed = (text: string) => page.getByRole('button', { name: `Speed ${text}` });
      await page.keyboard.press(']');
      await speed('1,25×').waitFor();
      await page.keyboard.press('[');
      await speed('1×').waitFor();
      await page.keyboard.press('[');
      await speed('2×').waitFor();
      expect(problems).toEqual([]);
    });
  }, 90_000);

  it('keeps a comment whose save was refused after its page was left, and leads back to it', async () => {
    await withApp(async ({ server, browser }) => {
      const { page } = await browser.newPage();
      await page.goto(`${server.origin}/#/notes`);
      await shellShown(page);
      await page.getByRole('button', { name: 'Record voice memo' }).click();
      await page.getByRole('timer', { name: /^Recorded 0:0[3-9]$/ }).waitFor({ timeout: 30_000 });
      await page.getByRole('button', { name: 'Stop', exact: true }).click();
      const recording = await page.evaluate(() => location.hash);
      await page.getByText('On this device only').waitFor();

      // Another window wrote the vault: every save from this one is refused from now on.
      await changeStoredVault(page);
      const form = page.getByRole('form', { name: 'New timestamped comment' });
      const field = form.getByRole('textbox', { name: 'Comment text' });
      await field.fill('kept through a refusal');
      await field.press('Enter');
      const refusal = 'Another window changed this vault. Lock and unlock to reload it.';
      await form.getByRole('alert').filter({ hasText: refusal }).waitFor();

      // Leaving by the address (not through the workspace, which would save first) lets go of the draft.
      await page.goto(`${server.origin}/#/notes`);
      const alert = page
        .getByRole('alert')
        .filter({ hasText: 'Comment not saved. Your text is kept.' });
      await alert.waitFor();
      await alert.getByRole('button', { name: 'Return to comment' }).click();
      await expect.poll(() => page.evaluate(() => location.hash)).toBe(recording);
      expect(await field.inputValue()).toBe('kept through a refusal');
      await form.getByRole('alert').filter({ hasText: refusal }).waitFor();
      expect(await alert.count()).toBe(0);
    });
  });

  it('shows the store’s reason for a segment whose chunk was tampered with, and does not play it', async () => {
    await withApp(async ({ server, browser }) => {
      const { page, problems } = await browser.newPage();
      await page.goto(`${server.origin}/#/notes`);
      await shellShown(page);
      await page.getByRole('button', { name: 'Record voice memo' }).click();
      await page.getByRole('timer', { name: /^Recorded 0:0[5-9]$/ }).waitFor({ timeout: 30_000 });
      await page.getByRole('button', { name: 'Stop', exact: true }).click();
      const recording = await page.evaluate(() => location.hash);
      await page.getByText('On this device only').waitFor();
      await expect
        .poll(() => page.getByRole('button', { name: 'Play', exact: true }).isEnabled())
        .toBe(true);

      await tamperFirstChunk(page);
      await page.goto(`${server.origin}/#/notes`);
      await page.getByRole('heading', { name: 'Listen a little closer.' }).waitFor();
      await page.goto(`${server.origin}/${recording}`);
      await page
        .getByRole('alert')
        .filter({ hasText: 'Segment 1 can’t be played: Invalid encrypted audio' })
        .waitFor();
      expect(await page.getByRole('button', { name: 'Play', exact: true }).isEnabled()).toBe(false);
      expect(problems).toEqual([]);
    });
  });
});

/** Rewrites the stored vault text as another window's save would, so that this window's next save is refused. */
function changeStoredVault(page: Page): Promise<void> {
  return page.evaluate(
    () =>
      new Promise<void>((done, fail) => {
        const request = indexedDB.open('vandu-voice-v1', 1);
        request.onerror = () => fail(new Error('cannot open the vault database'));
        request.onsuccess = () => {
          const db = request.result;
          const store = db.transaction('vault', 'readwrite').objectStore('vault');
          const read = store.get('current');
          read.onsuccess = () => {
            const put = store.put(`${String(read.result)} `, 'current');
            put.onsuccess = () => {
              db.close();
              done();
            };
            put.onerror = () => fail(new Error('cannot change the vault'));
          };
        };
      }),
  );
}

/** Changes one character of the first stored chunk's ciphertext, so that it no longer decrypts. */
function tamperFirstChunk(page: Page): Promise<void> {
  return page.evaluate(
    () =>
      new Promise<void>((done, fail) => {
        const request = indexedDB.open('vandu-voice-v1', 1);
        request.onerror = () => fail(new Error('cannot open the vault database'));
        request.onsuccess = () => {
          const db = request.result;
          const store = db.transaction('vault', 'readwrite').objectStore('vault');
          const cursor = store.openCursor(IDBKeyRange.bound('chunk:', 'chunk;', false, true));
          cursor.onsuccess = () => {
            const found = cursor.result;
            if (!found) return fail(new Error('no chunk stored'));
            const envelope = found.value as { data: string };
            const flipped = envelope.data[10] === 'A' ? 'B' : 'A';
            const data = `${envelope.data.slice(0, 10)}${flipped}${envelope.data.slice(11)}`;
            const put = found.update({ ...envelope, data });
            put.onsuccess = () => {
              db.close();
              done();
            };
            put.onerror = () => fail(new Error('cannot change the chunk'));
          };
        };
      }),
  );
}
