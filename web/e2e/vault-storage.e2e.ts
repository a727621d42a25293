import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import type { Page } from 'playwright-core';
import { newProfile, openBrowser, type BrowserSession, type Profile } from './harness';
import { serveProbePage, type ProbePage } from './probes/vault-probe-page';
import type { VaultProbe } from './probes/vault-probe';

// The vault's storage in Chromium's own IndexedDB and Web Crypto, driven through a page that loads the
// vault modules (the vault screens come separately). Two pages of one profile are two windows of the app.

const NOTE_ID = 'item:01hzx3k7q9n5v8w2c4t6y0b1da';
const NOTE_TITLE = 'Quarterly harbour lease renewal';
const RECORDING = '01hzx3k7q9n5v8w2c4t6y0b1db';
const SAVE_REFUSED = 'Another window changed this vault. Lock and unlock to reload it.';
const AUDIO_REFUSED = 'Another window changed the vault. Lock and unlock before recording again.';

let probePage: ProbePage;
beforeAll(async () => {
  probePage = await serveProbePage();
}, 120_000);
afterAll(() => probePage.close());

/** Runs `body` with a browser over a fresh profile; every page it opens has loaded the probe. */
async function withProfile(
  body: (open: () => Promise<{ page: Page; problems: string[] }>) => Promise<void>,
): Promise<void> {
  const profile: Profile = await newProfile();
  let browser: BrowserSession | undefined;
  try {
    browser = await openBrowser(profile);
    const session = browser;
    const pages: { problems: string[] }[] = [];
    await body(async () => {
      const watched = await session.newPage();
      await watched.page.goto(`${probePage.server.origin}/`);
      await watched.page.waitForFunction(
        () => document.documentElement.dataset['probe'] === 'ready',
      );
      pages.push(watched);
      return watched;
    });
    for (const { problems } of pages) expect(problems).toEqual([]);
  } finally {
    await browser?.close();
    await profile.remove();
  }
}

/** Calls the probe in the page. */
function probe<K extends keyof VaultProbe>(
  page: Page,
  name: K,
  ...args: Parameters<VaultProbe[K]>
): Promise<Awaited<ReturnType<VaultProbe[K]>>> {
  return page.evaluate(
    ([name, args]) => {
      const target = (
        globalThis as unknown as { vaultProbe: Record<string, (...a: unknown[]) => unknown> }
      ).vaultProbe;
      return target[name as string]!(...(args as unknown[]));
    },
    [name, args] as const,
  ) as Promise<Awaited<ReturnType<VaultProbe[K]>>>;
}

describe('the stored vault in Chromium', () => {
  it('is created without a prompt, stored only as an envelope, and opens again with the device key', async () => {
    await withProfile(async (open) => {
      const { page } = await open();
      await probe(page, 'createWithNote', NOTE_ID, NOTE_TITLE);
      const entries = await probe(page, 'storedEntries');
      expect(Object.keys(entries).sort()).toEqual(['current', 'device-access']);
      expect(entries['device-access']?.kind).toBe('device-access');
      const current = entries['current']?.text ?? '';
      expect(Object.keys(JSON.parse(current))).toEqual([
        'version',
        'app',
        'kdf',
        'iterations',
        'salt',
        'iv',
        'ciphertext',
      ]);
      expect(current).not.toContain('harbour');
      await page.reload();
      await page.waitForFunction(() => document.documentElement.dataset['probe'] === 'ready');
      expect(await probe(page, 'openStored')).toMatchObject({ [NOTE_ID]: NOTE_TITLE });
    });
  });

  it('refuses the second window’s save once the first has saved, and keeps the first window’s data', async () => {
    await withProfile(async (open) => {
      const first = (await open()).page;
      await probe(first, 'createWithNote', NOTE_ID, NOTE_TITLE);
      const second = (await open()).page;
      await probe(first, 'openStored');
      await probe(second, 'openStored');
      expect(await probe(first, 'rename', NOTE_ID, 'Saved by the first window')).toBe('applied');
      expect(await probe(second, 'rename', NOTE_ID, 'Lost edit')).toBe(SAVE_REFUSED);
      expect(await probe(second, 'rename', NOTE_ID, 'Lost again')).toBe(SAVE_REFUSED);
      expect(await probe(second, 'putAudio', RECORDING, 0, 0, 16, 1)).toBe(AUDIO_REFUSED);
      // Locking and unlocking reloads the page, which reads the first window's vault.
      await second.reload();
      await second.waitForFunction(() => document.documentElement.dataset['probe'] === 'ready');
      expect(await probe(second, 'openStored')).toMatchObject({
        [NOTE_ID]: 'Saved by the first window',
      });
      expect(await probe(second, 'rename', NOTE_ID, 'Now the second')).toBe('applied');
    });
  });

  it('stores audio encrypted, reads it back, refuses a chunk moved to another place', async () => {
    await withProfile(async (open) => {
      const { page } = await open();
      await probe(page, 'createWithNote', NOTE_ID, NOTE_TITLE);
      await probe(page, 'openStored');
      expect(await probe(page, 'putAudio', RECORDING, 0, 0, 2097152, 7)).toBe('ok');
      expect(await probe(page, 'putAudio', RECORDING, 0, 1, 2097153, 7)).toBe('Invalid audio part');
      expect(await probe(page, 'putAudio', RECORDING, 0, 1, 5, 9)).toBe('ok');
      expect(await probe(page, 'getAudio', RECORDING, 0, 1)).toEqual([9, 9, 9, 9, 9]);
      const [first, second] = await probe(page, 'chunkIds');
      await probe(page, 'moveChunk', first!, second!);
      expect(await probe(page, 'getAudio', RECORDING, 0, 1)).toBe('Invalid encrypted audio');
    });
  });

  it('keeps everything when a replacing transaction fails half-way', async () => {
    await withProfile(async (open) => {
      const { page } = await open();
      await probe(page, 'createWithNote', NOTE_ID, NOTE_TITLE);
      await probe(page, 'openStored');
      expect(await probe(page, 'putAudio', RECORDING, 0, 0, 3, 1)).toBe('ok');
      const before = await probe(page, 'storedEntries');
      expect(await probe(page, 'failingReplace')).toBe(
        'Restore failed. The existing vault was kept.',
      );
      expect(await probe(page, 'storedEntries')).toEqual(before);
    });
  });

  it('reads only canonical base64 through the engine’s own converter', async () => {
    await withProfile(async (open) => {
      const { page } = await open();
      // The engine's converter skips whitespace, reads missing padding and ignores stray bits; none may pass.
      const refused = [
        'Zm9v Yg==',
        'Zm9v\nYg==',
        'Zm8',
        'Zh==',
        'Zm9=',
        'Zm-v',
        'Zg==Zm9v',
        '====',
      ];
      const round = await probe(page, 'base64Round', ['Zm9vYg==', '', ...refused]);
      expect(round.platform).toBe(true);
      expect(round.decoded).toEqual([[0x66, 0x6f, 0x6f, 0x62], [], ...refused.map(() => null)]);
      expect(round.encoded).toBe('+/8AZm8=');
    });
  });
});
