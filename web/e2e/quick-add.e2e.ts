import { expect, it } from 'vitest';
import { probeSession } from './harness';
import { serveQuickAddProbe } from './probes/quick-add-probe-page';

// The quick-add field in Chromium under the app's content policy: typing a line shows its chips, a removed chip
// goes back into the title, and Enter adds the todo with what was left.

const session = probeSession(serveQuickAddProbe);

it('turns a typed line into a todo, without the chip the user removed', async () => {
  const { page, problems } = await session.browser.newPage();
  try {
    await page.goto(`${session.origin}/`);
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
