import { afterAll, beforeAll, expect, it } from 'vitest';
import { newProfile, openBrowser, type BrowserSession, type Profile } from './harness';
import { serveQuickAddProbe, type ProbePage } from './probes/quick-add-probe-page';

// The quick-add field in Chromium under the app's content policy: typing a line shows its chips, a removed chip
// goes back into the title, and Enter adds the todo with what was left.

let probe: ProbePage;
let profile: Profile;
let browser: BrowserSession;

beforeAll(async () => {
  probe = await serveQuickAddProbe();
  profile = await newProfile();
  browser = await openBrowser(profile);
}, 120_000);

afterAll(async () => {
  await browser?.close();
  await profile?.remove();
  await probe?.close();
});

it('turns a typed line into a todo, without the chip the user removed', async () => {
  const { page, problems } = await browser.newPage();
  try {
    await page.goto(`${probe.server.origin}/`);
    await page.waitForFunction(() => document.documentElement.dataset['probe'] === 'ready');
    const input = page.getByRole('textbox', { name: 'Add a todo…' });
    await input.pressSequentially('Call Alex #home fri 17:00 remind 1h');
    const chips = page.locator('.chips button');
    await expect
      .poll(() =>
        chips.evaluateAll((buttons) =>
          buttons.map((button) => button.getAttribute('aria-label') ?? button.textContent?.trim()),
        ),
      )
      .toEqual([
        'Home. Remove from the parse',
        'Fri 23. 10. 17:00. Remove from the parse',
        'Remind 16:00. Remove from the parse',
        'Link @Alex? ⇥',
      ]);

    await page.getByRole('button', { name: 'Remind 16:00. Remove from the parse' }).click();
    await expect.poll(() => input.inputValue()).toBe('Call Alex #home fri 17:00 "remind 1h"');
    await input.press('Enter');

    const added = page.locator('#added');
    await expect.poll(() => added.textContent()).not.toBe('');
    const todo = JSON.parse((await added.textContent()) ?? 'null') as Record<string, unknown>;
    expect(todo).toMatchObject({
      text: 'Call Alex "remind 1h"',
      context: 'place:home',
      day: '2026-10-23',
      time: '17:00',
      duration: 30,
      status: 'todo',
    });
    expect(todo['reminder']).toBeUndefined();
    await expect.poll(() => input.inputValue()).toBe('');
    expect(problems).toEqual([]);
  } finally {
    await page.close();
  }
});
