import type { Page } from 'playwright-core';
import { expect, it } from 'vitest';
import { probeSession } from './harness';
import { serveNoteBodyProbe } from './probes/note-body-probe-page';

// A note body in Chromium under the app's content policy: markup written in a body shows as text and runs
// nothing, and typing saves through the draft once per pause.

const session = probeSession(serveNoteBodyProbe);

async function withProbe(body: (page: Page) => Promise<void>): Promise<void> {
  const { page, problems } = await session.browser.newPage();
  try {
    await page.goto(`${session.origin}/`);
    await page.waitForFunction(() => document.documentElement.dataset['probe'] === 'ready');
    await body(page);
    expect(problems).toEqual([]);
  } finally {
    await page.close();
  }
}

const savedTexts = async (page: Page): Promise<string[]> =>
  ((await page.locator('#saves').textContent()) ?? '')
    .split('\n')
    .filter(Boolean)
    .map((line) => JSON.parse(line) as string);

it('shows script tags, event attributes and forbidden links of a body as text', async () => {
  await withProbe(async (page) => {
    const view = page.getByRole('textbox', { name: 'Body. Edit' });
    await expect
      .poll(() => view.textContent())
      .toContain('<script>window.__pwned = "script"</script>');
    const shown = await view.evaluate((element) => ({
      text: element.textContent ?? '',
      elements: [...element.querySelectorAll('script, img, iframe, b, [onclick], [onerror]')]
        .length,
      hrefs: [...element.querySelectorAll('a')].map((anchor) => anchor.getAttribute('href')),
    }));
    expect(shown.elements).toBe(0);
    expect(shown.hrefs).toEqual([]);
    expect(shown.text).toContain('<img src=x onerror="window.__pwned = \'img\'">');
    expect(shown.text).toContain('click me');
    await page.getByText('click me').click({ position: { x: 2, y: 2 } });
    await page.keyboard.press('Escape');
    expect(await page.evaluate(() => (window as { __pwned?: unknown }).__pwned ?? null)).toBeNull();
  });
});

it('saves once after a pause, and once more for what is typed after it', async () => {
  await withProbe(async (page) => {
    await page.getByRole('textbox', { name: 'Body. Edit' }).click({ position: { x: 4, y: 4 } });
    const field = page.getByRole('textbox', { name: 'Body', exact: true });
    await expect
      .poll(() => field.evaluate((element) => element === document.activeElement))
      .toBe(true);
    await field.pressSequentially(' one');
    await expect.poll(() => savedTexts(page)).toHaveLength(1);
    expect((await savedTexts(page))[0]?.endsWith(' one')).toBe(true);
    await field.pressSequentially(' two');
    await expect.poll(() => savedTexts(page), { timeout: 5000 }).toHaveLength(2);
    expect((await savedTexts(page))[1]?.endsWith(' one two')).toBe(true);
  });
});

it('shows a change saved from a second page as a conflict, and settles it both ways', async () => {
  const channel = `conflict-${Date.now()}`;
  const open = async () => {
    const watched = await session.browser.newPage();
    await watched.page.goto(`${session.origin}/?channel=${channel}`);
    await watched.page.waitForFunction(() => document.documentElement.dataset['probe'] === 'ready');
    return watched;
  };
  const edit = async (page: Page, text: string) => {
    await page.getByRole('textbox', { name: 'Body. Edit' }).click({ position: { x: 4, y: 4 } });
    const field = page.getByRole('textbox', { name: 'Body', exact: true });
    await field.pressSequentially(text);
    return field;
  };
  const first = await open();
  const second = await open();
  try {
    const mine = await edit(first.page, ' mine');
    await expect.poll(() => savedTexts(first.page)).toHaveLength(1);

    // The second page starts from what the first stored and saves its own text over it.
    const theirs = await edit(second.page, ' theirs');
    await expect.poll(() => savedTexts(second.page)).toHaveLength(1);
    const theirText = (await savedTexts(second.page))[0] ?? '';
    expect(theirText.endsWith(' mine theirs')).toBe(true);

    await first.page.getByText('Updated elsewhere').waitFor();
    await first.page.getByRole('button', { name: 'Show both' }).click();
    const both = await mine.inputValue();
    expect(both).toContain('\n\n---\n\n<!-- Updated elsewhere -->\n');
    expect(both.endsWith(theirText)).toBe(true);
    // Showing both saves the joined text, which in turn is a change elsewhere for the second page.
    await expect.poll(() => savedTexts(first.page)).toHaveLength(2);
    await second.page.getByText('Updated elsewhere').waitFor();
    await second.page.getByRole('button', { name: 'Use theirs' }).click();
    expect(await theirs.inputValue()).toBe(both);
    await expect.poll(() => second.page.getByText('Updated elsewhere').count()).toBe(0);
    expect([first.problems, second.problems]).toEqual([[], []]);
  } finally {
    await first.page.close();
    await second.page.close();
  }
});
