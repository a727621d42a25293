// @vitest-environment jsdom
// The recordings library with 2,000 recordings: its first paint, a search keystroke and a sort change, each against
// a plain sorted render of the same rows. Run: cd web && npx vitest bench --run --config vitest.bench.config.ts bench/library.bench.ts
import { flushSync, mount, unmount } from 'svelte';
import { bench, describe } from 'vitest';
import { baselineRecords, buildState, type StoredRecord } from '../records/index';
import { menus, workspace } from '../runtime/index';
import VoiceLibrary from '../voice/library/VoiceLibrary.svelte';
import { recording } from '../voice/library/testing/recordings';

const RECORDINGS = 2_000;
const SEARCH = 'memo 1';

const recordings: StoredRecord[] = Array.from({ length: RECORDINGS }, (_, index) =>
  recording(`bench${String(index).padStart(5, '0')}`, `Memo ${index}`, {
    started: `2026-${String(1 + (index % 12)).padStart(2, '0')}-${String(1 + (index % 28)).padStart(2, '0')}T09:${String(index % 60).padStart(2, '0')}:00`,
    ms: 1000 + ((index * 7919) % 600_000),
    marks: index % 5,
  }),
);
const state = buildState([...baselineRecords(), ...recordings], [], 7);
workspace.replaceState(state);

const titleOf = (record: StoredRecord): string => String(record.title);
const startedOf = (record: StoredRecord): string =>
  String((record['audio'] as { started: string }).started);
const collator = new Intl.Collator('sl', { numeric: true, sensitivity: 'base' });

/** The rows as plain elements, sorted: a link with the title and start, the duration and kind. */
function plainRows(compare: (a: StoredRecord, b: StoredRecord) => number, search = ''): number {
  const target = document.createElement('ul');
  document.body.append(target);
  const wanted = search.toLowerCase();
  const rows = recordings
    .filter((record) => titleOf(record).toLowerCase().includes(wanted))
    .sort(compare);
  for (const record of rows) {
    const item = document.createElement('li');
    const link = document.createElement('a');
    link.href = `#/notes/${record.slug}`;
    link.textContent = `${titleOf(record)} ${startedOf(record)}`;
    const facts = document.createElement('span');
    facts.textContent = 'Voice memo';
    item.append(link, facts);
    target.append(item);
  }
  const count = target.childElementCount;
  target.remove();
  return count;
}
const newest = (a: StoredRecord, b: StoredRecord): number =>
  startedOf(b).localeCompare(startedOf(a)) || a.id.localeCompare(b.id);
const byTitle = (a: StoredRecord, b: StoredRecord): number =>
  collator.compare(titleOf(a), titleOf(b)) || newest(a, b);

interface Mounted {
  readonly target: HTMLElement;
  readonly view: ReturnType<typeof mount>;
}

function paint(): Mounted {
  const target = document.createElement('div');
  document.body.append(target);
  const view = mount(VoiceLibrary, { target, props: { mode: 'recordings', controls: null } });
  flushSync();
  if (target.querySelectorAll('a[data-row]').length !== RECORDINGS)
    throw new Error('the library did not paint its rows');
  return { target, view };
}

function remove({ target, view }: Mounted): void {
  void unmount(view);
  target.remove();
}

function type({ target }: Mounted, text: string): void {
  const field = target.querySelector<HTMLInputElement>('input[type="search"]');
  if (!field) throw new Error('no search field');
  field.value = text;
  field.dispatchEvent(new Event('input', { bubbles: true }));
  flushSync();
}

function sortBy({ target }: Mounted, id: string): void {
  target.querySelector<HTMLButtonElement>('button[aria-label="Sort recordings"]')?.click();
  const item = menus.current?.items.find((entry) => entry.id === id);
  if (!item?.run) throw new Error('no sort menu');
  menus.close({ refocus: false });
  item.run();
  flushSync();
}

function time(task: () => void, repeat: number): number {
  const start = performance.now();
  for (let round = 0; round < repeat; round += 1) task();
  return (performance.now() - start) / repeat;
}

function firstPaint(): void {
  remove(paint());
}

function keystroke(): void {
  const mounted = paint();
  const start = performance.now();
  type(mounted, SEARCH);
  keystrokeMs.push(performance.now() - start);
  remove(mounted);
}
const keystrokeMs: number[] = [];

function sortChange(): void {
  const mounted = paint();
  const start = performance.now();
  sortBy(mounted, 'title');
  sortMs.push(performance.now() - start);
  remove(mounted);
}
const sortMs: number[] = [];

const mean = (values: readonly number[]): number =>
  values.reduce((sum, value) => sum + value, 0) / values.length;

function printFigures(): void {
  firstPaint();
  plainRows(newest);
  const paintMs = time(firstPaint, 3);
  const plainMs = time(() => plainRows(newest), 3);
  for (let round = 0; round < 3; round += 1) keystroke();
  const plainSearchMs = time(() => plainRows(newest, SEARCH), 3);
  for (let round = 0; round < 3; round += 1) sortChange();
  const plainSortMs = time(() => plainRows(byTitle), 3);
  const ratio = (a: number, b: number): string => `${(a / b).toFixed(2)}×`;
  const lines = [
    `library benchmark: ${RECORDINGS} recordings`,
    `  first paint          ${paintMs.toFixed(1)} ms (${ratio(paintMs, plainMs)} a plain sorted render, ${plainMs.toFixed(1)} ms)`,
    `  search keystroke     ${mean(keystrokeMs).toFixed(1)} ms (${ratio(mean(keystrokeMs), plainSearchMs)} a plain sorted render of the matches, ${plainSearchMs.toFixed(1)} ms)`,
    `  sort change          ${mean(sortMs).toFixed(1)} ms (${ratio(mean(sortMs), plainSortMs)} a plain sorted render, ${plainSortMs.toFixed(1)} ms)`,
  ];
  process.stdout.write(`${lines.join('\n')}\n`);
}
printFigures();

describe(`the library with ${RECORDINGS} recordings`, () => {
  bench('first paint', firstPaint, { iterations: 2, time: 0 });
  bench('plain sorted render of the same rows', () => void plainRows(newest), {
    iterations: 2,
    time: 0,
  });
});
