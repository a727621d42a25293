import type { Page } from 'playwright-core';
import { fileURLToPath } from 'node:url';
import { afterAll, bench, describe } from 'vitest';
import { newProfile, openBrowser, serveProbe } from '../e2e/harness';
import type { TodosProbe } from '../e2e/probes/todos-probe';
import { median } from './median';

// The todos page's Today view in Chromium with 5,000 open todos: its first paint, a search keystroke and a
// completion (a click on a row's check until the list is repainted without it), each against plain elements for
// the same grouped rows (goal: at most 1.5 times that). Times are taken inside the page and include the layout
// each change forces; a figure and its plain render take turns, round after round, so that both meet the machine
// in the same state. Run: cd web && npx vitest bench --run --config vitest.bench.config.ts bench/todos-browser.bench.ts

const ROUNDS = 11;
const TODOS = 5_000;
const ENTRY = fileURLToPath(new URL('../e2e/probes/todos-probe.ts', import.meta.url));

const served = await serveProbe(ENTRY, 'todos bench', { production: true });
const profile = await newProfile();
const browser = await openBrowser(profile);
const { page } = await browser.newPage();
await page.goto(`${served.server.origin}/`);
await page.waitForFunction(() => document.documentElement.dataset['probe'] === 'ready');

type Figure = Exclude<keyof TodosProbe, 'fill'>;

function probe(target: Page, name: Figure): Promise<number> {
  return target.evaluate(
    (name) => (globalThis as unknown as { todosProbe: TodosProbe }).todosProbe[name](),
    name,
  );
}

/**
 * A figure and its plain render, each once to warm up, then in turn round after round, so that both see the same
 * state of the machine; their medians.
 */
async function pairedMedians(figure: Figure, plainFigure: Figure): Promise<[number, number]> {
  await probe(page, figure);
  await probe(page, plainFigure);
  const figures: number[] = [];
  const plains: number[] = [];
  for (let round = 0; round < ROUNDS; round++) {
    figures.push(await probe(page, figure));
    plains.push(await probe(page, plainFigure));
  }
  return [median(figures), median(plains)];
}

await page.evaluate(
  (count) => (globalThis as unknown as { todosProbe: TodosProbe }).todosProbe.fill(count),
  TODOS,
);
const rows = await probe(page, 'rowsInPage');
const [paint, plain] = await pairedMedians('firstPaint', 'plainPaint');
const [keystroke, plainSearch] = await pairedMedians('keystroke', 'plainSearch');
const [completion, plainCompletion] = await pairedMedians('completion', 'plainCompletion');
const ratio = (a: number, b: number): string => `${(a / b).toFixed(2)}×`;
console.log(
  [
    `Chromium: todos page, Today view (medians of ${String(ROUNDS)}; goal at most 1.5×)`,
    `  ${String(TODOS)} open todos (${String(rows)} rows in the page)`,
    `    first paint       ${paint.toFixed(1)} ms (${ratio(paint, plain)} a plain grouped render of the same rows, ${plain.toFixed(1)} ms)`,
    `    search keystroke  ${keystroke.toFixed(1)} ms (${ratio(keystroke, plainSearch)} a plain grouped render of the matches, ${plainSearch.toFixed(1)} ms)`,
    `    completion        ${completion.toFixed(1)} ms (${ratio(completion, plainCompletion)} a plain grouped render without the completed row, ${plainCompletion.toFixed(1)} ms)`,
  ].join('\n'),
);

afterAll(async () => {
  await browser.close();
  await profile.remove();
  await served.close();
});

describe('the todos page in Chromium (round trips include the devtools call)', () => {
  bench('first paint', async () => void (await probe(page, 'firstPaint')), { iterations: 1 });
  bench('plain grouped render', async () => void (await probe(page, 'plainPaint')), {
    iterations: 1,
  });
});
