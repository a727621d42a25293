import { fileURLToPath } from 'node:url';
import { afterAll, bench, describe } from 'vitest';
import { newProfile, openBrowser, serveProbe } from '../e2e/harness';
import type { CalendarProbe } from '../e2e/probes/calendar-probe';
import { median } from './median';
import { webkitEngine } from './webkit-runner';

// The calendar's week view in Chromium with 500 events and 2,000 planned todos in the vault: its first paint (the
// plan page mounted until laid out) and one step of dragging an event (the pointer's move until the ghost and its
// label are laid out), each against plain elements for the same week's entries, read from the same records (goal:
// at most 1.5 times that). Times are taken inside the page and include the layout each paint forces. The first
// paint is measured again in WebKitGTK, the engine the product ships on, through the host's probe runner.
// Run: cd web && npx vitest bench --run --config vitest.bench.config.ts bench/calendar-browser.bench.ts

const ROUNDS = 7;
const EVENTS = 500;
const TODOS = 2_000;
const ENTRY = fileURLToPath(new URL('../e2e/probes/calendar-probe.ts', import.meta.url));

const served = await serveProbe(ENTRY, 'calendar bench', { production: true });
const profile = await newProfile();
const browser = await openBrowser(profile);
const { page } = await browser.newPage();
// Taller than the probe's page area, so the grid's blocks are in sight for the drag.
await page.setViewportSize({ width: 1280, height: 900 });
await page.goto(`${served.server.origin}/`);
await page.waitForFunction(() => document.documentElement.dataset['probe'] === 'ready');

await page.evaluate(
  ([events, todos]) => {
    (globalThis as unknown as { calendarProbe: CalendarProbe }).calendarProbe.fill(events, todos);
  },
  [EVENTS, TODOS] as const,
);
const paint = () =>
  page.evaluate(() =>
    (globalThis as unknown as { calendarProbe: CalendarProbe }).calendarProbe.firstPaint(),
  );
const plain = () =>
  page.evaluate(() =>
    (globalThis as unknown as { calendarProbe: CalendarProbe }).calendarProbe.plainPaint(),
  );

// One of each first, so both are compiled before anything is timed.
const { entries } = await paint();
await plain();
const paints: number[] = [];
const plains: number[] = [];
for (let round = 0; round < ROUNDS; round++) {
  paints.push((await paint()).ms);
  plains.push(await plain());
}
const moves: number[] = [];
for (let round = 0; round < ROUNDS; round++)
  moves.push(
    await page.evaluate(() =>
      (globalThis as unknown as { calendarProbe: CalendarProbe }).calendarProbe.dragMove(15),
    ),
  );
const week = median(paints);
const move = median(moves);
const baseline = median(plains);
console.log(
  [
    `Chromium: the week view with ${String(EVENTS)} events and ${String(TODOS)} planned todos (medians of ${String(ROUNDS)})`,
    `  first paint  ${week.toFixed(1)} ms, ${String(entries)} entries in the page`,
    `  plain render ${baseline.toFixed(1)} ms of the same week's entries`,
    `  ratio        ${(week / baseline).toFixed(2)}× (goal at most 1.5×)`,
    `  drag move    ${move.toFixed(2)} ms from the pointer's move to the ghost and label laid out, ` +
      `${(move / baseline).toFixed(2)}× the plain render (goal at most 1.5×)`,
  ].join('\n'),
);

// The same page in WebKitGTK, after Chromium is done, so that neither shares the machine with the other's work.
const webkit = await webkitEngine(`${served.server.origin}/`);
const inWebKit =
  'run' in webkit
    ? await webkit
        .run(
          `const probe = globalThis.calendarProbe;
probe.fill(${String(EVENTS)}, ${String(TODOS)});
probe.firstPaint();
probe.plainPaint();
const paints = [];
const plains = [];
for (let round = 0; round < ${String(ROUNDS)}; round++) {
  paints.push(probe.firstPaint().ms);
  plains.push(probe.plainPaint());
}
return { paints, plains };`,
        )
        .then(
          (value) => value as { paints: number[]; plains: number[] },
          (error: unknown) => ({ missing: error instanceof Error ? error.message : String(error) }),
        )
    : webkit;
if ('missing' in inWebKit) {
  console.log(`WebKitGTK: the week view not measured: ${inWebKit.missing}`);
} else {
  const paint = median(inWebKit.paints);
  const plainPaint = median(inWebKit.plains);
  console.log(
    [
      `WebKitGTK: the same week (medians of ${String(ROUNDS)})`,
      `  first paint  ${paint.toFixed(1)} ms`,
      `  plain render ${plainPaint.toFixed(1)} ms of the same week's entries`,
      `  ratio        ${(paint / plainPaint).toFixed(2)}× (goal at most 1.5×)`,
    ].join('\n'),
  );
}

afterAll(async () => {
  await browser.close();
  await profile.remove();
  await served.close();
});

describe('the week view in Chromium (round trips include the devtools call)', () => {
  bench('first paint', async () => void (await paint()), { iterations: 1 });
  bench('plain render', async () => void (await plain()), { iterations: 1 });
});
