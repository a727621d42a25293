import type { Page } from 'playwright-core';
import { afterAll, bench, describe } from 'vitest';
import { newProfile, openBrowser } from '../e2e/harness';
import type { Field, TypingProbe } from '../e2e/probes/typing-probe';
import { serveTypingProbe } from '../e2e/probes/typing-probe-page';
import { median } from './median';

// Typing in the note body editor in Chromium, against a plain text field holding the same note of 100,000
// characters: the time from each key's event to the paint after it (goal: the editor within 1.5 times the plain
// field). Also parsing and rendering a note of 500,000 characters. Times are taken inside the page.
// Run: cd web && npx vitest bench --run --config vitest.bench.config.ts bench/typing-browser.bench.ts

const KEYS = 'the quick brown fox jumps over the lazy dog '.repeat(2);
const KEY_GAP_MS = 40;
const RENDER_ROUNDS = 3;

const served = await serveTypingProbe();
const profile = await newProfile();
const browser = await openBrowser(profile);
const { page } = await browser.newPage();
await page.goto(`${served.server.origin}/`);
await page.waitForFunction(() => document.documentElement.dataset['probe'] === 'ready');

const call = <K extends keyof TypingProbe>(
  name: K,
  ...args: Parameters<TypingProbe[K]>
): Promise<Awaited<ReturnType<TypingProbe[K]>>> =>
  page.evaluate(
    ([name, args]) => {
      const probe = (
        globalThis as unknown as { typingProbe: Record<string, (...a: unknown[]) => unknown> }
      ).typingProbe;
      return probe[name as string]!(...(args as unknown[]));
    },
    [name, args] as const,
  ) as Promise<Awaited<ReturnType<TypingProbe[K]>>>;

const percentile = (values: readonly number[], share: number): number => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * share))] ?? NaN;
};

async function type(target: Page, field: Field): Promise<number[]> {
  if (field === 'editor') {
    await call('startEditing');
    await target.getByRole('textbox', { name: 'Body', exact: true }).focus();
  } else {
    await target.getByRole('textbox', { name: 'Plain' }).focus();
  }
  await call('reset');
  await target.keyboard.type(KEYS, { delay: KEY_GAP_MS });
  await target.waitForTimeout(100);
  return call('samples', field);
}

// Warm up both, then measure each once more.
await type(page, 'plain');
await type(page, 'editor');
const plain = await type(page, 'plain');
const editor = await type(page, 'editor');
const renders: number[] = [];
for (let round = 0; round < RENDER_ROUNDS; round++) renders.push(await call('render', 500_000));

console.log(
  [
    `Chromium: typing ${KEYS.length} keys into a note of 100,000 characters (key to paint)`,
    `  plain text field: median ${median(plain).toFixed(1)} ms, 95th ${percentile(plain, 0.95).toFixed(1)} ms`,
    `  body editor:      median ${median(editor).toFixed(1)} ms, 95th ${percentile(editor, 0.95).toFixed(1)} ms ` +
      `(${(median(editor) / median(plain)).toFixed(2)}× the plain field; goal at most 1.5×)`,
    `  parse + render of a note of 500,000 characters: median ${median(renders).toFixed(0)} ms of ${RENDER_ROUNDS}`,
  ].join('\n'),
);

afterAll(async () => {
  await browser.close();
  await profile.remove();
  await served.close();
});

describe('note body in Chromium (round trips include the devtools call)', () => {
  bench('parse + render of 500,000 characters', async () => void (await call('render', 500_000)), {
    iterations: 1,
    time: 0,
  });
});
