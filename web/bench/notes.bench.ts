// @vitest-environment jsdom
// The notes area on a vault of 20,000 records: opening a folder of 2,000 pages, from its address to its painted
// rows, against a plain render of the same rows; and a key change that rewrites 1,000 mentions, against a plain
// string replace of the same bodies. Run: cd web && npx vitest bench --run --config vitest.bench.config.ts bench/notes.bench.ts
import { flushSync, mount, unmount } from 'svelte';
import { bench, describe } from 'vitest';
import { bodyOf, buildState, type StoredRecord } from '../records/index';
import { baselineRecords } from '../records/types/baseline';
import { run } from '../records/ops/testing/test-kit';
import { generateWorkspace } from '../records/testing/workspace-generator';
import { fakePorts } from '../notes/testing/fake-ports.svelte';
import { folder, note, page } from '../notes/testing/records';
import NotesPage from '../notes/views/NotesPage.svelte';

const TOTAL = 20_000;
const PAGES = 2_000;
const MENTIONS = 1_000;

const generated = generateWorkspace(TOTAL - PAGES - MENTIONS - 2);
const shelf = folder('bench-shelf', 'Shelf', null);
const shelfNotes = Array.from({ length: PAGES }, (_, index) =>
  note(`shelf${index}`, `Shelf note ${index}`, 'folder:bench-shelf', {
    updated: `2026-10-${String(1 + (index % 28)).padStart(2, '0')}T10:00:00`,
  }),
);
const ana = page('person', 'ana', 'Ana', 'folder:wiki-people', { handle: 'ana', tags: [] });
const mentioning = Array.from({ length: MENTIONS }, (_, index) =>
  note(`mention${index}`, `Meeting ${index}`, 'folder:notes-inbox'),
);
const bodies: Array<[string, string]> = [
  ...generated.bodies,
  ...shelfNotes.map((record, index): [string, string] => [
    record.id,
    `# ${String(record.title)}\n\nSoil, seeds and water for bed ${index}.`,
  ]),
  ...mentioning.map((record, index): [string, string] => [
    record.id,
    `# Meeting ${index}\n\nAsked @ana about the roof; @ana will call back.\n`.replace(
      /@ana will/,
      'she will',
    ),
  ]),
];
const records: StoredRecord[] = [
  ...baselineRecords(),
  ...generated.records,
  shelf,
  ana,
  ...shelfNotes,
  ...mentioning,
];
const state = buildState(records, bodies, 7);

function openFolder(): void {
  const target = document.createElement('div');
  document.body.append(target);
  const ports = fakePorts(state);
  const view = mount(NotesPage, {
    target,
    props: { params: { folder: 'bench-shelf' }, query: new URLSearchParams(), ports },
  });
  flushSync();
  if (target.querySelectorAll('a[href^="#/notes/shelf"]').length !== PAGES)
    throw new Error('the folder did not paint its rows');
  unmount(view);
  target.remove();
}

/** The same rows as plain elements: a link with the title and the preview text. */
function plainRows(): void {
  const target = document.createElement('ul');
  document.body.append(target);
  for (const record of shelfNotes) {
    const item = document.createElement('li');
    const link = document.createElement('a');
    link.href = `#/notes/${record.slug}`;
    link.textContent = String(record.title);
    const preview = document.createElement('p');
    preview.textContent = (bodyOf(state, record.id) ?? '').split('\n').slice(2).join(' ');
    item.append(link, preview);
    target.append(item);
  }
  target.remove();
}

function changeKey(): void {
  const { state: next } = run(state, 'key.change', { id: 'person:ana', key: 'anna' });
  if (bodyOf(next, 'note:mention0')?.includes('@anna') !== true)
    throw new Error('the mentions were not rewritten');
}

const mentionBodies = mentioning.map((record) => bodyOf(state, record.id) ?? '');
function plainReplace(): void {
  let changed = 0;
  for (const text of mentionBodies) if (text.replaceAll('@ana', '@anna') !== text) changed += 1;
  if (changed !== MENTIONS) throw new Error('the plain replace missed bodies');
}

function time(task: () => void, repeat: number): number {
  const start = performance.now();
  for (let round = 0; round < repeat; round += 1) task();
  return (performance.now() - start) / repeat;
}

// Measured once while the file is collected, as a ratio to the plain work of the same size.
function printFigures(): void {
  openFolder();
  plainRows();
  changeKey();
  plainReplace();
  const folderMs = time(openFolder, 1);
  const plainMs = time(plainRows, 1);
  const keyMs = time(changeKey, 3);
  const replaceMs = time(plainReplace, 20);
  const lines = [
    `notes benchmark: ${state.recs.size} records`,
    `  open a folder of ${PAGES} pages          ${folderMs.toFixed(1)} ms (${(folderMs / plainMs).toFixed(1)}× a plain render, ${plainMs.toFixed(1)} ms)`,
    `  key.change over ${MENTIONS} mentions       ${keyMs.toFixed(1)} ms (${(keyMs / replaceMs).toFixed(1)}× a plain replace, ${replaceMs.toFixed(2)} ms)`,
  ];
  process.stdout.write(`${lines.join('\n')}\n`);
}
printFigures();

describe(`notes on ${TOTAL} records`, () => {
  bench(`open a folder of ${PAGES} pages`, openFolder, { iterations: 2, time: 0 });
  bench(`plain render of ${PAGES} rows`, plainRows, { iterations: 2, time: 0 });
  bench(`key.change over ${MENTIONS} mentions`, changeKey, { iterations: 3, time: 0 });
  bench(`plain replace in ${MENTIONS} bodies`, plainReplace, { iterations: 10, time: 0 });
});
