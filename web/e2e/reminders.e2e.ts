import { expect, it } from 'vitest';
import { probeSession, seriousViolations } from './harness';
import { serveReminderProbe } from './probes/reminder-probe-page';

// Reminders in Chromium under the app's content policy, on the page's own clock: a todo's reminder a minute ahead
// fires, shows its banner and a lock-screen-safe notification; Alt+H snoozes it, it fires again an hour later
// marked late, and Alt+D completes the todo. The When picker plans the todo from typed text, and the add-reminder
// popover adds a person's reminder from the keyboard; both are clean for axe.

const session = probeSession(serveReminderProbe);

interface Shown {
  readonly title: string;
  readonly tag: string;
}

it('shows the banner of a reminder a minute ahead, snoozes it with Alt+H and completes the todo with Alt+D', async () => {
  const { page, problems } = await session.browser.newPage();
  try {
    // A notification service that has granted permission and keeps what it was asked to show.
    await page.addInitScript(() => {
      const shown: { title: string; tag: string }[] = [];
      class RecordedNotification {
        static readonly permission = 'granted';
        onclick: (() => void) | null = null;
        constructor(title: string, options: { tag: string }) {
          shown.push({ title, tag: options.tag });
        }
        close(): void {}
      }
      Object.assign(window, { Notification: RecordedNotification, shownNotifications: shown });
    });
    // 09:44 in Ljubljana (summer time).
    await page.clock.install({ time: new Date('2026-10-21T07:44:00Z') });
    await page.goto(`${session.origin}/`);
    await page.waitForFunction(() => document.documentElement.dataset['probe'] === 'ready');
    const todo = async () =>
      JSON.parse((await page.locator('#todo').textContent()) ?? 'null') as {
        reminders?: Record<string, unknown>[];
        task: Record<string, unknown>;
      };
    const banner = page.getByRole('alert').filter({ hasText: 'Call Alex' });

    await page.clock.runFor(30_000);
    expect(await banner.count()).toBe(0);
    await page.clock.runFor(32_000);
    await banner.waitFor();
    await expect.poll(() => banner.locator('.meta').textContent()).toBe('Reminder · 09:45');
    const shown = await page.evaluate(
      () => (window as unknown as { shownNotifications: Shown[] }).shownNotifications,
    );
    expect(shown).toEqual([{ title: 'Reminder · 09:45', tag: 'todo:01call#r1' }]);

    await page.keyboard.press('Alt+h');
    const menu = page.getByRole('menu', { name: 'Snooze' });
    await menu.waitFor();
    expect((await menu.getByRole('menuitem').allTextContents()).map((text) => text.trim())).toEqual(
      ['Tomorrow 09:00', 'Next week', 'In 1 hour', 'This evening'],
    );
    await menu.getByRole('menuitem', { name: 'In 1 hour' }).click();
    await expect
      .poll(async () => (await todo()).reminders?.[0]?.['snoozed'])
      .toMatch(/^2026-10-21T10:4[56]:\d\d$/);
    await banner.waitFor({ state: 'detached' });

    await page.clock.fastForward(3_600_000);
    await page.clock.runFor(2_000);
    await banner.waitFor();
    await expect.poll(() => banner.locator('.meta').textContent()).toBe('Reminder · 09:45 (late)');

    await page.keyboard.press('Alt+d');
    await expect.poll(async () => (await todo()).task['status']).toBe('done');
    await banner.waitFor({ state: 'detached' });
    expect(problems).toEqual([]);
  } finally {
    await page.close();
  }
});

it('plans a todo in the When picker and adds a reminder from the popover, both axe-clean', async () => {
  const { page, problems } = await session.browser.newPage();
  try {
    await page.goto(`${session.origin}/`);
    await page.waitForFunction(() => document.documentElement.dataset['probe'] === 'ready');
    const record = async (id: string) =>
      JSON.parse((await page.locator(id).textContent()) ?? 'null') as Record<string, unknown>;

    await page.getByRole('button', { name: 'When…' }).click();
    const picker = page.getByRole('dialog', { name: 'When: Call Alex' });
    await picker.waitFor();
    expect(await seriousViolations(page)).toEqual([]);
    const field = picker.getByRole('textbox', { name: 'When' });
    await field.fill('Call mom');
    await picker.getByText('Not a date').waitFor();
    await field.fill('fri 17:00 za 45 min');
    await picker.getByText(/ · 17:00 · 45 min · reminder$/).waitFor();
    await field.press('Enter');
    await picker.waitFor({ state: 'detached' });
    await expect
      .poll(async () => ((await record('#todo'))['time'] as { start?: string } | undefined)?.start)
      .toMatch(/T17:00:00$/);
    // Its reminder follows the plan: still 15 minutes before.
    expect((await record('#todo'))['reminders']).toEqual([{ key: 'r1', offset: -15 }]);

    await page.getByRole('button', { name: 'Add reminder' }).click();
    const popover = page.getByRole('dialog', { name: 'Add reminder' });
    await popover.waitFor();
    expect(await seriousViolations(page)).toEqual([]);
    const about = popover.getByRole('textbox', { name: 'What about? (optional)' });
    await about.fill('Send the offer');
    await about.press('ArrowDown');
    expect(await popover.getByRole('option', { selected: true }).textContent()).toMatch(
      /^Next Monday 09:00/,
    );
    await about.press('Enter');
    await popover.waitFor({ state: 'detached' });
    await expect
      .poll(async () => (await record('#person'))['reminders'])
      .toMatchObject([{ label: 'Send the offer', at: expect.stringMatching(/T09:00:00$/) }]);
    expect(problems).toEqual([]);
  } finally {
    await page.close();
  }
});
