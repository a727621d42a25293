import type { CDPSession, Page } from 'playwright-core';
import { afterAll, bench, describe } from 'vitest';
import { newProfile, openBrowser } from '../e2e/harness';
import type { RecordingProbe } from '../e2e/probes/recording-probe';
import { serveRecordingProbePage } from '../e2e/probes/recording-probe-page';
import type { VaultProbe } from '../e2e/probes/vault-probe';
import { serveProbePage } from '../e2e/probes/vault-probe-page';
import { median } from './median';

// Recording in Chromium with the fake microphone: the document's main-thread CPU while a memo records (share of
// one core, goal under 5%), and a chunk commit (the encrypted chunk plus the audio index of 20,000 entries)
// against the floor of one AES-GCM seal and one IndexedDB put of the chunk's bytes (goal at most 2× and under 50 ms),
// and against the floor of what the commit must store: the chunk and the whole index (about 2.2 MB of plaintext
// at 20,000 entries), sealed and put in one transaction. The steps of a commit are timed apart as well.
// Run: cd web && npx vitest bench --run --config vitest.bench.config.ts bench/recording-browser.bench.ts

const ROUNDS = 15;
const RECORD_MS = 12_000;

function call<P, K extends keyof P & string>(
  page: Page,
  global: string,
  name: K,
  ...args: unknown[]
): Promise<unknown> {
  return page.evaluate(
    ([global, name, args]) => {
      const target = (
        globalThis as unknown as Record<string, Record<string, (...a: unknown[]) => unknown>>
      )[global]!;
      return target[name]!(...args);
    },
    [global, name, args] as const,
  );
}

/** Main-thread task time of the page so far, in seconds (Chromium's own count). */
async function taskSeconds(cdp: CDPSession): Promise<number> {
  const { metrics } = (await cdp.send('Performance.getMetrics')) as {
    metrics: { name: string; value: number }[];
  };
  return metrics.find((metric) => metric.name === 'TaskDuration')?.value ?? NaN;
}

const profile = await newProfile();
const browser = await openBrowser(profile);

// CPU while recording.
const recordingServed = await serveRecordingProbePage();
const recording = (await browser.newPage()).page;
await recording.goto(`${recordingServed.server.origin}/`);
await recording.waitForFunction(() => document.documentElement.dataset['probe'] === 'ready');
const cdp = await recording.context().newCDPSession(recording);
await cdp.send('Performance.enable');
await call<RecordingProbe, 'start'>(recording, 'recordingProbe', 'start', 'memo');
// The first chunk and the start's own work are over before measuring.
await recording.waitForTimeout(4_500);
const tasksBefore = await taskSeconds(cdp);
const wallBefore = Date.now();
await recording.waitForTimeout(RECORD_MS);
const cpuShare = (await taskSeconds(cdp)) - tasksBefore;
const wall = (Date.now() - wallBefore) / 1000;
await call<RecordingProbe, 'stop'>(recording, 'recordingProbe', 'stop');

// Chunk commit against its floor.
const vaultServed = await serveProbePage();
const vault = (await browser.newPage()).page;
await vault.goto(`${vaultServed.server.origin}/`);
await vault.waitForFunction(() => document.documentElement.dataset['probe'] === 'ready');
await call<VaultProbe, 'benchSetup'>(vault, 'vaultProbe', 'benchSetup');
const run = async (step: 'put' | 'chunkFloor' | 'commitFloor'): Promise<number> =>
  (await call<VaultProbe, 'benchRun'>(vault, 'vaultProbe', 'benchRun', step)) as number;
await run('chunkFloor');
await run('commitFloor');
await run('put');
const floor: number[] = [];
const storedFloor: number[] = [];
const commit: number[] = [];
for (let i = 0; i < ROUNDS; i++) {
  floor.push(await run('chunkFloor'));
  storedFloor.push(await run('commitFloor'));
  commit.push(await run('put'));
}
const steps = (await call<VaultProbe, 'benchAudioParts'>(
  vault,
  'vaultProbe',
  'benchAudioParts',
)) as Record<string, number>;

console.log(
  [
    `Chromium recording (fake microphone):`,
    `  main-thread CPU while recording: ${((cpuShare / wall) * 100).toFixed(2)}% of one core over ${wall.toFixed(1)} s (goal under 5%)`,
    `  chunk floor (AES-GCM seal + one put of 64 KiB): ${median(floor).toFixed(1)} ms (median of ${ROUNDS})`,
    `  chunk commit beside 20,000 index entries:       ${median(commit).toFixed(1)} ms ` +
      `(${(median(commit) / median(floor)).toFixed(2)}× the floor; goal at most 2× and under 50 ms)`,
    `  floor of what it stores (seal + one put of chunk and index): ${median(storedFloor).toFixed(1)} ms; ` +
      `the commit is ${(median(commit) / median(storedFloor)).toFixed(2)}× that`,
    `  steps (mean of 5 each):`,
    ...Object.entries(steps).map(([label, ms]) => `    ${label}: ${ms.toFixed(1)} ms`),
  ].join('\n'),
);

afterAll(async () => {
  await browser.close();
  await profile.remove();
  await recordingServed.close();
  await vaultServed.close();
});

describe('recording in Chromium (round trips include the devtools call)', () => {
  bench('chunk floor: seal and one put', async () => void (await run('chunkFloor')), {
    iterations: 5,
  });
  bench('chunk commit beside 20,000 index entries', async () => void (await run('put')), {
    iterations: 5,
  });
});
