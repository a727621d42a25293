import type { Page } from 'playwright-core';
import { afterAll, bench, describe } from 'vitest';
import { newProfile, openBrowser } from '../e2e/harness';
import type { VaultProbe } from '../e2e/probes/vault-probe';
import { serveProbePage } from '../e2e/probes/vault-probe-page';
import { type EngineColumn, measureVault, vaultTable } from './vault-engines';
import { webkitEngine } from './webkit-runner';

// The vault's save and unlock in both engines, Chromium and WebKitGTK (the engine the product ships on, through
// the host's test-only runner): one small change to a vault of the largest size (20,000 records, close to 5 MiB
// of JSON) against its floor (its JSON encoding, AES-GCM of those bytes and one IndexedDB put); an audio chunk
// of four seconds written beside an audio index of 20,000 entries against the floors of storing it; and the
// unlock's steps in the page (reading the stored vault, PBKDF2, decrypting, parsing, validating) against the
// PBKDF2 derivation alone. The same script runs in the same probe page in both; times are taken in the page.
// WebKitGTK needs the host built (make build) and xvfb-run.
// Run: cd web && npx vitest bench --run --config vitest.bench.config.ts bench/vault-browser.bench.ts

const served = await serveProbePage();
const url = `${served.server.origin}/`;
const profile = await newProfile();
const browser = await openBrowser(profile);
const { page } = await browser.newPage();
await page.goto(url);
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

// One engine after the other, so that neither shares the machine with the other's work.
const columns: EngineColumn[] = [
  {
    engine: 'Chromium',
    rounds: await measureVault((body) => page.evaluate(`(async () => {${body}\n})()`)),
  },
];
const webkit = await webkitEngine(url);
columns.push({
  engine: 'WebKitGTK',
  rounds:
    'run' in webkit
      ? await measureVault(webkit.run).catch((error: unknown) => ({
          missing: error instanceof Error ? error.message : String(error),
        }))
      : webkit,
});
console.log(vaultTable(columns));

// The unlock rounds replaced the stored vault; the rounds below need the save rig again.
await probe(page, 'benchSetup');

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
