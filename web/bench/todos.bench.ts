// Quick add over 10,000 typed lines and the todo views of 20,000 items, each against the plainest work over the
// same input: splitting and scanning the lines, mapping the records.
// Run: cd web && npx vitest bench --run --config vitest.bench.config.ts bench/todos.bench.ts
import { bench, describe } from 'vitest';
import { baselineRecords, buildState, type StoredRecord } from '../records';
import { person, place, project } from '../records/testing/fixtures';
import { todoViews } from '../todos/model/index';
import { parseQuick } from '../todos/quick-add/index';

const LINES = 10_000;
const TODOS = 20_000;
const TODAY = '2026-10-20';

// A fixed sequence, so every run reads the same lines.
let seed = 7;
const random = (): number => {
  seed = (seed * 1_103_515_245 + 12_345) % 2_147_483_648;
  return seed / 2_147_483_648;
};
const pick = <T>(list: readonly T[]): T => list[Math.floor(random() * list.length)] as T;

const TITLE_WORDS =
  'call pay buy fix water review send plan the rent roof invoice tenant garden Ana Bor report 12 eggs at for every'.split(
    ' ',
  );
const PHRASES = [
  'fri',
  'jutri',
  'tomorrow',
  'next week',
  '23. 10.',
  '1.11.2027',
  '2026-12-24',
  '17:00',
  '9:30',
  'remind 1h',
  'remind 30 min before',
  'opomni ob 8:00',
  'for 45 min',
  'za 2h',
  'due fri',
  'rok 1. 11.',
  'every week',
  'vsak mesec',
  '#home',
  '#garden',
  '#nowhere',
  '@ana',
  '@bor',
  'note:',
];

const lines = Array.from({ length: LINES }, () => {
  const words = Array.from({ length: 2 + Math.floor(random() * 5) }, () => pick(TITLE_WORDS));
  for (let extra = Math.floor(random() * 4); extra > 0; extra -= 1) {
    words.splice(Math.floor(random() * words.length), 0, pick(PHRASES));
  }
  return words.join(' ');
});

const contextRecords = [
  place('home', 'Home'),
  project('garden', 'Garden'),
  person('ana', 'Ana Novak'),
  person('bor', 'Bor Kos'),
];
const lineState = buildState([...baselineRecords(), ...contextRecords]);

function todoItem(index: number): StoredRecord {
  const key = `01bench${String(index).padStart(19, '0')}`;
  const day = `2026-${String((index % 12) + 1).padStart(2, '0')}-${String((index % 28) + 1).padStart(2, '0')}`;
  const timed = index % 3 === 0;
  return {
    id: `todo:${key}`,
    type: 'item',
    slug: key,
    title: `Todo number ${index}`,
    aliases: [],
    archived: null,
    created: '2026-01-01T09:00:00',
    createdBy: 'tamsel@bench',
    updated: '2026-01-01T09:00:00',
    updatedBy: 'tamsel@bench',
    task: {
      status: index % 7 === 0 ? 'done' : 'todo',
      done: index % 7 === 0 ? '2026-01-02T09:00:00' : null,
      ...(timed ? { duration: 45 } : { day }),
      ...(index % 5 === 0 ? { rank: 'a1' } : {}),
    },
    ...(timed
      ? {
          time: { start: `${day}T09:00:00`, end: `${day}T09:45:00`, allDay: false, source: 'orbo' },
        }
      : {}),
    ...(index % 4 === 0 ? { reminders: [{ key: 'r1', offset: -30 }] } : {}),
    ...(index % 2 === 0 ? { links: { place: 'place:home', people: ['person:ana'] } } : {}),
  };
}

const items = Array.from({ length: TODOS }, (_, index) => todoItem(index));
const freshState = () =>
  buildState([...baselineRecords(), ...contextRecords, ...structuredClone(items)]);

// The plainest work over the same input, to which the figures below are compared.
const CLOCK = /^\d{1,2}:\d{2}$/;
function splitAndScan(): number {
  let hits = 0;
  for (const line of lines)
    for (const word of line.split(/\s+/)) if (CLOCK.test(word) || word.startsWith('#')) hits += 1;
  return hits;
}
function plainMap(records: readonly StoredRecord[]): number {
  return records.map((record) => ({ id: record.id, text: record.title })).length;
}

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

const scan = timed(splitAndScan);
const parse = timed(() => {
  for (const line of lines) parseQuick(line, { today: TODAY, state: lineState });
});
let state = freshState();
const mapped = timed(() => plainMap(items));
const first = timed(
  () => todoViews(state),
  () => {
    state = freshState();
  },
);
const cached = timed(() => todoViews(state));
console.log(
  `todos bench: parseQuick ${((parse / LINES) * 1000).toFixed(2)} µs per line, ` +
    `${(parse / scan).toFixed(1)}× a split-and-scan of the same ${LINES} lines; ` +
    `todoViews of ${TODOS} items ${first.toFixed(1)} ms first call (${(first / mapped).toFixed(1)}× a plain map), ` +
    `${(cached * 1000).toFixed(2)} µs cached (${(cached / mapped).toFixed(4)}× a plain map)`,
);

describe('quick add', () => {
  bench(`parseQuick over ${LINES} lines`, () => {
    for (const line of lines) parseQuick(line, { today: TODAY, state: lineState });
  });
  bench(`split and scan of the same ${LINES} lines`, () => {
    splitAndScan();
  });
});

describe('todo views', () => {
  const cachedState = freshState();
  todoViews(cachedState);
  bench(`todoViews of ${TODOS} items, cached`, () => {
    todoViews(cachedState);
  });
  bench(`plain map over the same ${TODOS} records`, () => {
    plainMap(items);
  });
});
