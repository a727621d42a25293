import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { afterAll, bench, describe } from 'vitest';
import { newProfile, openBrowser, serveDocument } from '../e2e/harness';
import { envelopeText } from '../vault/crypto/envelope';
import { newVaultKey } from '../vault/crypto/keys';
import { sealVault } from '../vault/crypto/vault-seal';
import { benchNote } from './largest-vault';
import { median } from './median';

// Unlocking a vault of the largest size in Chromium, through the built app: from pressing "Unlock your space"
// to the workspace on screen, against the PBKDF2 derivation (600,000 iterations) measured in the same page,
// the floor every unlock pays by design. The vault arrives through the app's own restore.
// Both ends are taken by the page's own clock: the press by a listener ahead of the app's, the workspace once
// the frame that first holds its main region has been painted. Timed from outside, the figure would also hold
// typing the passphrase, the checks before the click, and the devtools' polling for the workspace, which
// backs off to half a second between looks.
// Needs the built document: cd web && npx vite build
// Run: cd web && npx vitest bench --run --config vitest.bench.config.ts bench/vault-unlock-browser.bench.ts

const PASSPHRASE = 'correct horse battery staple';
const ROUNDS = 5;
const RECORDS = 19_990;

const server = await serveDocument();
const profile = await newProfile();
const browser = await openBrowser(profile);
const files = await mkdtemp(join(tmpdir(), 'sorn-unlock-bench-'));
const { page } = await browser.newPage();

const workspace = (target: Page): Promise<void> => target.locator('main#main').waitFor();
const unlockCard = (target: Page): Promise<void> =>
  target.getByRole('button', { name: 'Unlock your space' }).waitFor();

async function answerPrompt(title: string): Promise<void> {
  const dialog = page.getByRole('dialog', { name: title });
  await dialog.getByLabel('New passphrase').fill(PASSPHRASE);
  await dialog.getByLabel('Repeat passphrase').fill(PASSPHRASE);
  await dialog.getByRole('button', { name: 'Continue' }).click();
}

async function unlock(): Promise<void> {
  await page.getByLabel('Passphrase', { exact: true }).fill(PASSPHRASE);
  await page.getByRole('button', { name: 'Unlock your space' }).click();
  await workspace(page);
}

// Protection on, so that the restored vault asks for its passphrase.
await page.goto(`${server.origin}/`);
await workspace(page);
await page.getByRole('button', { name: 'Settings', exact: true }).click();
await page.getByRole('switch', { name: 'Password protection' }).click();
await answerPrompt('Turn on password protection');
await unlockCard(page);
await unlock();

// The largest vault, sealed under the passphrase, restored through the settings page.
const { key, salt } = await newVaultKey(PASSPHRASE);
const large = {
  version: 2,
  recs: Array.from({ length: RECORDS }, (_, i) => benchNote(i)),
  bodies: [],
  activity: [],
  meta: { schemaVersion: 4, seedVersion: 0, rev: 0, origin: 'baseline', writes: 0 },
  prefs: {},
};
const vault = envelopeText(await sealVault(large, key, salt, { validate: (value) => value }));
const backupPath = join(files, 'large.vandu');
await writeFile(
  backupPath,
  JSON.stringify({ format: 'vandu-voice-backup', version: 1, vault, index: null, chunks: [] }),
);
await page.getByRole('button', { name: 'Settings', exact: true }).click();
await page.getByRole('button', { name: 'Restore backup' }).click();
const dialog = page.getByRole('dialog', { name: 'Restore an encrypted backup' });
await dialog.getByLabel('Backup file').setInputFiles(backupPath);
await dialog.getByLabel('Backup passphrase').fill(PASSPHRASE);
await dialog.getByLabel('I understand this replaces the current vault').check();
const downloaded = page.waitForEvent('download');
await dialog.getByRole('button', { name: 'Restore backup' }).click();
await (await downloaded).cancel();
await unlockCard(page);

interface UnlockClock {
  unlockSpent?: Promise<number>;
}

/** Arms the page: its next press starts the clock, the first painted frame holding the workspace stops it. */
const armUnlockClock = (): Promise<void> =>
  page.evaluate(() => {
    (window as UnlockClock).unlockSpent = new Promise<number>((resolve) => {
      let pressed: number | null = null;
      document.addEventListener(
        'pointerdown',
        () => {
          pressed = performance.now();
        },
        { capture: true, once: true },
      );
      const painted = (): void => {
        // A message posted from a frame's callback arrives once that frame has been painted.
        const channel = new MessageChannel();
        channel.port1.onmessage = () => resolve(performance.now() - (pressed ?? 0));
        channel.port2.postMessage(null);
      };
      const watcher = new MutationObserver(() => {
        if (pressed === null || document.querySelector('main#main') === null) return;
        watcher.disconnect();
        requestAnimationFrame(painted);
      });
      watcher.observe(document.body, { childList: true, subtree: true });
    });
  });

const readUnlockClock = (): Promise<number> =>
  page.evaluate(async () => {
    const spent = (window as UnlockClock).unlockSpent;
    if (spent === undefined) throw new Error('The unlock clock was not armed.');
    return spent;
  });

async function timedUnlock(): Promise<number> {
  await armUnlockClock();
  await unlock();
  const spent = await readUnlockClock();
  await page.keyboard.press('Control+Shift+L');
  await unlockCard(page);
  return spent;
}

const derive = (): Promise<number> =>
  page.evaluate(async (passphrase) => {
    const start = performance.now();
    const material = await crypto.subtle.importKey(
      'raw',
      new TextEncoder().encode(passphrase),
      'PBKDF2',
      false,
      ['deriveKey'],
    );
    await crypto.subtle.deriveKey(
      {
        name: 'PBKDF2',
        hash: 'SHA-256',
        salt: crypto.getRandomValues(new Uint8Array(16)),
        iterations: 600000,
      },
      material,
      { name: 'AES-GCM', length: 256 },
      false,
      ['encrypt', 'decrypt'],
    );
    return performance.now() - start;
  }, PASSPHRASE);

await timedUnlock();
const floor: number[] = [];
const unlocks: number[] = [];
for (let i = 0; i < ROUNDS; i++) {
  floor.push(await derive());
  unlocks.push(await timedUnlock());
}
console.log(
  [
    `Chromium: unlock of ${RECORDS} records through the app (medians of ${ROUNDS}; press to workspace on screen)`,
    `  PBKDF2 floor:     ${median(floor).toFixed(1)} ms`,
    `  unlock:           ${median(unlocks).toFixed(1)} ms`,
    `  beyond the floor: ${(median(unlocks) - median(floor)).toFixed(1)} ms`,
  ].join('\n'),
);

afterAll(async () => {
  await browser.close();
  await server.close();
  await profile.remove();
  await rm(files, { recursive: true, force: true });
});

describe('unlock of the largest vault in Chromium (round trips include the devtools calls)', () => {
  bench('PBKDF2 floor', async () => void (await derive()), { iterations: 3 });
  bench('unlock, then lock again', async () => void (await timedUnlock()), { iterations: 3 });
});
