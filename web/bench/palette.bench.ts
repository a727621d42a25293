// A keystroke of the command palette over 20,000 records (recordings with their notes, notes, todos, people and
// projects) against a plain filter of the same titles, for a few kinds of text: a word most titles hold, a rarer
// word, two words, and a word no title holds. The goal is at most twice the plain filter and under one frame.
// Run: cd web && npx vitest bench --run --config vitest.bench.config.ts bench/palette.bench.ts
import { bench, describe } from 'vitest';
import { applyChanges, buildState, type StoredRecord, type WorkspaceState } from '../records';
import {
  paletteRows,
  type PaletteEntry,
  type PaletteSources,
} from '../runtime/palette/palette-rows';
import { recordSearch } from '../runtime/palette/record-search';
import { isRecording, recordingSearch } from '../voice/controls/palette-entries';

const RECORDS = 20_000;
const FRAME_MS = 1000 / 60;
const AT = '2026-10-20T10:00:00';

// A fixed sequence, so every run reads the same titles.
let seed = 11;
const random = (): number => {
  seed = (seed * 1_103_515_245 + 12_345) % 2_147_483_648;
  return seed / 2_147_483_648;
};
const WORDS =
  'garden plan call Ana review roof invoice tenant weekly standup idea budget spring trip Bor report kitchen paint'.split(
    ' ',
  );
const title = (): string =>
  Array.from(
    { length: 2 + Math.floor(random() * 4) },
    () => WORDS[Math.floor(random() * WORDS.length)],
  ).join(' ');

function record(index: number): StoredRecord {
  const key = `01bench${String(index).padStart(19, '0')}`;
  const base = {
    slug: key,
    title: `${title()} ${String(index)}`,
    aliases: [],
    archived: null,
    created: AT,
    createdBy: 'bench',
    updated: `2026-10-${String((index % 28) + 1).padStart(2, '0')}T10:00:00`,
    updatedBy: 'bench',
  };
  const kind = index % 20;
  if (kind < 4)
    return {
      ...base,
      id: `item:${key}`,
      type: 'item',
      body: { folder: 'folder:notes-inbox' },
      audio: {
        kind: index % 8 === 0 ? 'meeting' : 'memo',
        started: base.updated,
        ms: index * 1000,
        segments: [],
        marks: [],
        status: 'done',
      },
    };
  if (kind < 14)
    return { ...base, id: `item:${key}`, type: 'item', body: { folder: 'folder:notes-inbox' } };
  if (kind < 19)
    return { ...base, id: `todo:${key}`, type: 'item', task: { status: 'todo', done: null } };
  return { ...base, id: `person:${key}`, type: 'person' };
}

const records = Array.from({ length: RECORDS }, (_, index) => record(index));
// Every recording has a note of comments.
const bodies = records
  .filter(isRecording)
  .map(
    (entry) =>
      [entry.id, `# ${entry.title ?? ''}\n\n[0:05] ${title()}\n[0:40] ${title()}\n`] as const,
  );
const titles = records.map((entry) => entry.title ?? '');
const freshState = (): WorkspaceState => buildState(records, bodies);

const COMMANDS: PaletteEntry[] = [
  'Record voice memo',
  'Record meeting…',
  'Show bookmarks',
  'Show recent recordings',
  'Show archive',
  'Show Trash',
  'Show folders',
  'Hide recordings',
  'Enter focus mode',
  'Keyboard shortcuts',
  'Settings',
].map((label) => ({ key: label, label, icon: 'arrow', group: 'Commands', run: () => undefined }));

let state = freshState();
const sources: PaletteSources = {
  recordings: recordingSearch(() => state),
  records: recordSearch(() => state, { skip: isRecording }),
  commands: () => COMMANDS,
};

/** The plainest search over the same titles, to which the palette is compared. */
const plainFilter = (text: string): string[] =>
  titles.filter((entry) => entry.toLowerCase().includes(text));

/** Milliseconds per call, over at least 300 ms of calls. */
function timed(work: () => unknown, prepare?: () => void): number {
  let calls = 0;
  let spent = 0;
  while (spent < 300 || calls < 3) {
    prepare?.();
    const start = performance.now();
    work();
    spent += performance.now() - start;
    calls += 1;
  }
  return spent / calls;
}

const TEXTS = ['plan', 'kitchen 12', 'spring trip', 'zebra'];
// The indexes are built, and both searches have run often enough to be compiled, before anything is timed.
for (let round = 0; round < 20; round++) {
  for (const text of TEXTS) {
    paletteRows(text, 'all', sources);
    plainFilter(text);
  }
}
const figures = TEXTS.map((text) => {
  const palette = timed(() => paletteRows(text, 'all', sources));
  const plain = timed(() => plainFilter(text));
  return { text, palette, plain, ratio: palette / plain };
});
// After one record changes (a rename), the next keystroke indexes the new state; after a new vault, all of it.
let renames = 0;
const afterChange = timed(
  () => paletteRows('plan', 'all', sources),
  () => {
    const before = records[renames % RECORDS];
    if (!before) return;
    renames += 1;
    const after = { ...before, title: `${before.title ?? ''} renamed` };
    state = applyChanges(state, [{ kind: 'rec', id: before.id, before, after }]);
  },
);
const first = timed(
  () => paletteRows('plan', 'all', sources),
  () => {
    state = freshState();
  },
);
const worst = Math.max(...figures.map((figure) => figure.ratio));
console.log(
  `palette bench over ${String(RECORDS)} records: ` +
    figures
      .map(
        (figure) =>
          `"${figure.text}" ${figure.palette.toFixed(2)} ms against ${figure.plain.toFixed(2)} ms plain ` +
          `(${figure.ratio.toFixed(2)}×)`,
      )
      .join(', ') +
    `; worst ${worst.toFixed(2)}× (goal at most 2×), slowest keystroke ` +
    `${Math.max(...figures.map((figure) => figure.palette)).toFixed(2)} ms of a ${FRAME_MS.toFixed(1)} ms frame; ` +
    `first keystroke after a change of one record ${afterChange.toFixed(1)} ms, ` +
    `over a newly opened vault ${first.toFixed(1)} ms (indexing included)`,
);

describe('a palette keystroke', () => {
  state = freshState();
  paletteRows('warm', 'all', sources);
  bench(`palette rows for "plan" over ${String(RECORDS)} records`, () => {
    paletteRows('plan', 'all', sources);
  });
  bench(`plain filter of the same ${String(RECORDS)} titles`, () => {
    plainFilter('plan');
  });
});
