import type { Page } from 'playwright-core';
import { fileURLToPath } from 'node:url';
import { afterAll, bench, describe } from 'vitest';
import { newProfile, openBrowser, serveProbe } from '../e2e/harness';
import type { RecordingPageProbe } from '../e2e/probes/recording-page-probe';
import { median } from './median';

// The recording page in Chromium. The playback waveform of a 10-minute recording (decoding both its pieces and
// reducing them to about 2,048 values) against a bare decodeAudioData of the same audio: the goal is at most
// 1.3 times that. And the time to open a 4-hour recording's timeline: the player loaded with 240 segments and
// the timeline drawn with 800 comment markers. Times are taken inside the page.
// Run: cd web && npx vitest bench --run --config vitest.bench.config.ts bench/recording-page-browser.bench.ts

const ROUNDS = 3;
const ENTRY = fileURLToPath(new URL('../e2e/probes/recording-page-probe.ts', import.meta.url));

const served = await serveProbe(ENTRY, 'recording page bench');
const profile = await newProfile();
const browser = await openBrowser(profile);
const { page } = await browser.newPage();
await page.goto(`${served.server.origin}/`);
await page.waitForFunction(() => document.documentElement.dataset['probe'] === 'ready');

function probe(target: Page, name: keyof RecordingPageProbe): Promise<number> {
  return target.evaluate(
    (name) =>
      (globalThis as unknown as { recordingPageProbe: RecordingPageProbe }).recordingPageProbe[
        name
      ](),
    name,
  );
}

const bare: number[] = [];
const wave: number[] = [];
const open: number[] = [];
await probe(page, 'bareDecode');
await probe(page, 'waveform');
await probe(page, 'openTimeline');
for (let i = 0; i < ROUNDS; i++) {
  bare.push(await probe(page, 'bareDecode'));
  wave.push(await probe(page, 'waveform'));
  open.push(await probe(page, 'openTimeline'));
}
console.log(
  [
    `Chromium: recording page (medians of ${String(ROUNDS)})`,
    `  bare decodeAudioData of 10 minutes (2 pieces): ${median(bare).toFixed(1)} ms`,
    `  waveform of the same (decode + buckets):        ${median(wave).toFixed(1)} ms ` +
      `(${(median(wave) / median(bare)).toFixed(2)}× the bare decode; goal at most 1.3×)`,
    `  open a 4-hour timeline (240 segments, 800 comments): ${median(open).toFixed(1)} ms`,
  ].join('\n'),
);

afterAll(async () => {
  await browser.close();
  await profile.remove();
  await served.close();
});

describe('recording page in Chromium (round trips include the devtools call)', () => {
  bench('bare decode of 10 minutes', async () => void (await probe(page, 'bareDecode')), {
    iterations: 1,
  });
  bench('waveform of 10 minutes', async () => void (await probe(page, 'waveform')), {
    iterations: 1,
  });
  bench('open a 4-hour timeline', async () => void (await probe(page, 'openTimeline')), {
    iterations: 1,
  });
});
