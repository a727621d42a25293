import AxeBuilder from '@axe-core/playwright';
import type { Page } from 'playwright-core';

// What browser tests of the built workspace wait for and check on a page.

/** Resolves once the workspace is mounted and its main area has finished loading. */
export async function shellShown(page: Page): Promise<void> {
  await page.waitForFunction(() => document.documentElement.hasAttribute('data-vandu-workspace'));
  await page.locator('main#main[aria-busy="false"]').waitFor();
}

/** The serious and critical accessibility violations on the page, one line per element. */
export async function seriousViolations(page: Page): Promise<string[]> {
  const { violations } = await new AxeBuilder({ page }).analyze();
  return violations
    .filter((violation) => violation.impact === 'serious' || violation.impact === 'critical')
    .flatMap((violation) =>
      violation.nodes.map((node) => `${violation.id}: ${node.target.join(' ')}`),
    );
}

/** Waits until everything pending is stored (opening settings saves it first), then reloads. */
export async function storeAndReload(page: Page): Promise<void> {
  await page.keyboard.press('Control+Comma');
  await page.getByRole('region', { name: 'Settings' }).waitFor();
  await page.keyboard.press('Escape');
  await page.getByRole('region', { name: 'Settings' }).waitFor({ state: 'detached' });
  await page.reload();
  await shellShown(page);
}

/** Unlocks the covered workspace with the passphrase and waits for it. */
export async function unlockWorkspace(page: Page, passphrase: string): Promise<void> {
  await page.getByLabel('Passphrase', { exact: true }).fill(passphrase);
  await page.getByRole('button', { name: 'Unlock your space' }).click();
  await shellShown(page);
}

/** Turns password protection on from settings (which locks at once) and unlocks again, so the lock keys lock. */
export async function protectWorkspace(page: Page, passphrase: string): Promise<void> {
  await page.getByRole('button', { name: 'Settings', exact: true }).click();
  await page.getByRole('switch', { name: 'Password protection' }).click();
  const dialog = page.getByRole('dialog', { name: 'Turn on password protection' });
  await dialog.getByLabel('New passphrase').fill(passphrase);
  await dialog.getByLabel('Repeat passphrase').fill(passphrase);
  await dialog.getByRole('button', { name: 'Continue' }).click();
  await unlockWorkspace(page, passphrase);
}
