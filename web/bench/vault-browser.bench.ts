import type { Page } from 'playwright-core';
import { afterAll, bench, describe } from 'vitest';
import { newProfile, openBrowser } from '../e2e/harness';
import type { VaultProbe } from '../e2e/probes/vault-probe';
import { serveProbePage } from '../e2e/probes/vault-probe-page';
import { median } from './median';

// The vault's save in Chromium, against the floor measured in the same page: one small change to a vault of the
// largest size (20,000 records, close to 5 MiB of JSON) costs its JSON encoding, AES-GCM of those bytes and one
// IndexedDB put at the very least. The goal is at most 1.5 times that floor. Also an audio chunk of four seconds
// written beside an audio index of 20,000 entries. Times are taken inside the page.
// Run: cd web && npx vitest bench --run --config vitest.bench.config.ts bench/vault-browser.bench.ts

const ROUNDS = 15;

const served = await serveProbePage();
const profile = await newProfile();
const browser = await openBrowser(profile);
const { page } = await browser.newPage();
await page.goto(`${served.server.origin}/`);
await page.waitForFunction(() => document.documentElement.dataset['probe'] === 'ready');

function probe<K extends keyof VaultProbe>(
  target: Page,
  name: K,
  ...args: Parameters<VaultProbe[K]>
): Promise<Awaited<ReturnType<VaultProbe[K]>>> {
  return target.evaluate(
    ([name, args]) => {
      const all = (
        globalThis as unknown as { vaultProbe: Record<string, (...a: unknown[]) => unknown> }
      ).vaultProbe;
      return all[name as string]!(...(args as unknown[]));
    },
    [name, args] as const,
  ) as Promise<Awaited<ReturnType<VaultProbe[K]>>>;
}

const { jsonBytes, records } = await probe(page, 'benchSetup');
const floor: number[] = [];
const commit: number[] = [];
const put: number[] = [];
// Warm up, then interleave so that floor and commit see the same state of the machine.
await probe(page, 'benchRun', 'floor');
await probe(page, 'benchRun', 'commit');
await probe(page, 'benchRun', 'put');
for (let i = 0; i < ROUNDS; i++) {
  floor.push(await probe(page, 'benchRun', 'floor'));
  commit.push(await probe(page, 'benchRun', 'commit'));
  put.push(await probe(page, 'benchRun', 'put'));
}
console.log(
  [
    `Chromium: vault of ${records} records, ${(jsonBytes / 1048576).toFixed(2)} MiB of JSON (medians of ${ROUNDS})`,
    `  floor (encode + encrypt + one put): ${median(floor).toFixed(1)} ms`,
    `  commit of one rename:               ${median(commit).toFixed(1)} ms ` +
      `(${(median(commit) / median(floor)).toFixed(2)}× the floor; goal at most 1.5×)`,
    `  audio put of 64 KiB beside 20,000 index entries: ${median(put).toFixed(1)} ms`,
  ].join('\n'),
);

afterAll(async () => {
  await browser.close();
  await profile.remove();
  await served.close();
});

describe('vault in Chromium (round trips include the devtools call)', () => {
  bench(
    'floor: encode, encrypt, one put',
    async () => void (await probe(page, 'benchRun', 'floor')),
    {
      iterations: 5,
    },
  );
  bench('commit of one rename', async () => void (await probe(page, 'benchRun', 'commit')), {
    iterations: 5,
  });
  bench(
    'audio put of a four-second chunk',
    async () => void (await probe(page, 'benchRun', 'put')),
    {
      iterations: 5,
    },
  );
});
