import type { Page } from 'playwright-core';
import { fileURLToPath } from 'node:url';
import { afterAll, bench, describe } from 'vitest';
import { newProfile, openBrowser, serveProbe } from '../e2e/harness';
import type { LibraryProbe } from '../e2e/probes/library-probe';
import { median } from './median';

// The recordings library in Chromium, in a sidebar-sized box: its first paint, a search keystroke and a sort
// change, each against plain elements for every row of the same sorted list (goal: at most 1.5 times that).
// Times are taken inside the page and include the layout each change forces.
// Run: cd web && npx vitest bench --run --config vitest.bench.config.ts bench/library-browser.bench.ts

const ROUNDS = 9;
const SIZES = [1_000, 2_000, 5_000];
const ENTRY = fileURLToPath(new URL('../e2e/probes/library-probe.ts', import.meta.url));

// Built as the document ships, without Svelte's development checks.
const served = await serveProbe(ENTRY, 'library bench', { production: true });
const profile = await newProfile();
const browser = await openBrowser(profile);
const { page } = await browser.newPage();
await page.goto(`${served.server.origin}/`);
await page.waitForFunction(() => document.documentElement.dataset['probe'] === 'ready');

type Figure = Exclude<keyof LibraryProbe, 'fill'>;

function probe(target: Page, name: Figure): Promise<number> {
  return target.evaluate(
    (name) => (globalThis as unknown as { libraryProbe: LibraryProbe }).libraryProbe[name](),
    name,
  );
}

/** Medians of the two figures, taken in turns so that a busy spell on the machine weighs on both alike. */
async function pairedMedians(plain: Figure, library: Figure): Promise<[number, number]> {
  await probe(page, plain);
  await probe(page, library);
  const plainFigures: number[] = [];
  const libraryFigures: number[] = [];
  for (let round = 0; round < ROUNDS; round++) {
    plainFigures.push(await probe(page, plain));
    libraryFigures.push(await probe(page, library));
  }
  return [median(plainFigures), median(libraryFigures)];
}

const ratio = (a: number, b: number): string => `${(a / b).toFixed(2)}×`;
const lines = [`Chromium: recordings library (medians of ${String(ROUNDS)}; goal at most 1.5×)`];
for (const size of SIZES) {
  await page.evaluate(
    (size) => (globalThis as unknown as { libraryProbe: LibraryProbe }).libraryProbe.fill(size),
    size,
  );
  const rows = await probe(page, 'rowsInPage');
  const [plain, paint] = await pairedMedians('plainPaint', 'firstPaint');
  const [plainSearch, keystroke] = await pairedMedians('plainSearch', 'keystroke');
  const [plainSort, sort] = await pairedMedians('plainSort', 'sortChange');
  lines.push(
    `  ${String(size)} recordings (${String(rows)} rows in the page)`,
    `    first paint       ${paint.toFixed(1)} ms (${ratio(paint, plain)} a plain sorted render of every row, ${plain.toFixed(1)} ms)`,
    `    search keystroke  ${keystroke.toFixed(1)} ms (${ratio(keystroke, plainSearch)} a plain sorted render of the matches, ${plainSearch.toFixed(1)} ms)`,
    `    sort change       ${sort.toFixed(1)} ms (${ratio(sort, plainSort)} a plain render in the new order, ${plainSort.toFixed(1)} ms)`,
  );
}
console.log(lines.join('\n'));

afterAll(async () => {
  await browser.close();
  await profile.remove();
  await served.close();
});

describe('the recordings library in Chromium (round trips include the devtools call)', () => {
  bench('first paint', async () => void (await probe(page, 'firstPaint')), { iterations: 1 });
  bench('plain sorted render', async () => void (await probe(page, 'plainPaint')), {
    iterations: 1,
  });
});
