import type { Page } from 'playwright-core';
import { fileURLToPath } from 'node:url';
import { afterAll, bench, describe } from 'vitest';
import { newProfile, openBrowser, serveProbe } from '../e2e/harness';
import type { ExcerptExportProbe } from '../e2e/probes/excerpt-export-probe';
import { median } from './median';

// The WAV export of an excerpt in Chromium: a 10-minute recording (two pieces) decoded at 48 kHz and written as a
// two-channel WAV file of its longest exportable range (9 minutes: the 100 MiB output limit), against a bare
// decodeAudioData of the same pieces at the same rate. Times are taken inside the page.
// Run: cd web && npx vitest bench --run --config vitest.bench.config.ts bench/excerpt-export-browser.bench.ts

const ROUNDS = 3;
const ENTRY = fileURLToPath(new URL('../e2e/probes/excerpt-export-probe.ts', import.meta.url));

const served = await serveProbe(ENTRY, 'excerpt export bench');
const profile = await newProfile();
const browser = await openBrowser(profile);
const { page } = await browser.newPage();
await page.goto(`${served.server.origin}/`);
await page.waitForFunction(() => document.documentElement.dataset['probe'] === 'ready');

function probe(target: Page, name: keyof ExcerptExportProbe): Promise<number> {
  return target.evaluate(
    (name) =>
      (globalThis as unknown as { excerptExportProbe: ExcerptExportProbe }).excerptExportProbe[
        name
      ](),
    name,
  );
}

const bare: number[] = [];
const wav: number[] = [];
await probe(page, 'bareDecode');
await probe(page, 'wavExport');
for (let i = 0; i < ROUNDS; i++) {
  bare.push(await probe(page, 'bareDecode'));
  wav.push(await probe(page, 'wavExport'));
}
console.log(
  [
    `Chromium: WAV excerpt export (medians of ${String(ROUNDS)})`,
    `  bare decodeAudioData of 10 minutes at 48 kHz (2 pieces): ${median(bare).toFixed(1)} ms`,
    `  WAV export of 9 of those minutes (decode + write):      ${median(wav).toFixed(1)} ms ` +
      `(${(median(wav) / median(bare)).toFixed(2)}× the bare decode)`,
  ].join('\n'),
);

afterAll(async () => {
  await browser.close();
  await profile.remove();
  await served.close();
});

describe('excerpt export in Chromium (round trips include the devtools call)', () => {
  bench('bare decode of 10 minutes at 48 kHz', async () => void (await probe(page, 'bareDecode')), {
    iterations: 1,
  });
  bench('WAV export of 9 minutes', async () => void (await probe(page, 'wavExport')), {
    iterations: 1,
  });
});
