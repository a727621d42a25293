// Building and validating a workspace of 20,000 records, and the cached selectors over it.
// Run: cd web && npx vitest bench --run bench/records.bench.ts
import { bench, describe } from 'vitest';
import {
  applyChanges,
  buildState,
  childrenOf,
  inboundLinks,
  itemsWithFacet,
  recordsOfType,
  resolveRecord,
  uniqueSlug,
  validateRecord,
  type WorkspaceState,
} from '../records';
import { generateWorkspace } from '../records/testing/workspace-generator';

const TOTAL = 20_000;
const { records, bodies } = generateWorkspace(TOTAL);
const bodyChars = bodies.reduce((sum, [, text]) => sum + text.length, 0);

function validateAll(): void {
  for (const record of records) {
    const result = validateRecord(record);
    if (!result.ok) throw new Error(`${record.id}: ${result.error}`);
  }
}

function selectAll(state: WorkspaceState): void {
  recordsOfType(state, 'person');
  childrenOf(state, 'folder:notes-inbox');
  itemsWithFacet(state, 'task');
  inboundLinks(state);
  resolveRecord(state, 'note:missing');
  uniqueSlug(state, 'item', 'plan');
}

/** A state whose record map is new, as after any operation that changed a record. */
function afterOneChange(state: WorkspaceState): WorkspaceState {
  const record = records[records.length - 1];
  if (!record) throw new Error('no records');
  return applyChanges(state, [
    { kind: 'rec', id: record.id, before: record, after: { ...record, title: 'x' } },
  ]);
}

function time(run: () => void, repeat = 1): number {
  const start = performance.now();
  for (let i = 0; i < repeat; i++) run();
  return (performance.now() - start) / repeat;
}

const built = buildState(records, bodies);

// Vitest prints its own table for the bench tasks below; these figures are measured once while the file is collected
// (bench mode runs no afterAll hooks) and put the costs per record and per call.
function printFigures(): void {
  // One untimed round first, so that the figures do not include compiling the code.
  validateAll();
  buildState(records, bodies);
  selectAll(afterOneChange(built));
  selectAll(built);
  const validate = time(validateAll, 3);
  const build = time(() => void buildState(records, bodies), 3);
  const cold = time(() => selectAll(afterOneChange(built)), 5);
  const warm = time(() => selectAll(built), 1000);
  const figures: [string, string][] = [
    ['validate, per record', `${((validate / records.length) * 1000).toFixed(2)} µs`],
    ['build with body hashes, per record', `${((build / records.length) * 1000).toFixed(2)} µs`],
    ['validate + build, all records', `${(validate + build).toFixed(0)} ms`],
    ['selectors, first call (indexes built)', `${cold.toFixed(2)} ms`],
    ['selectors, second call (cache hit)', `${(warm * 1000).toFixed(2)} µs`],
  ];
  const lines = [
    `records benchmark: ${records.length} records, ${bodies.length} bodies (${(bodyChars / 1e6).toFixed(1)} M characters)`,
    ...figures.map(([label, value]) => `  ${label.padEnd(40)} ${value}`),
  ];
  process.stdout.write(`${lines.join('\n')}\n`);
}
printFigures();

describe(`${records.length} records`, () => {
  bench('validate every record', validateAll, { iterations: 3, warmupIterations: 1 });
  bench('build the state (hashing every body)', () => void buildState(records, bodies), {
    iterations: 3,
    warmupIterations: 1,
  });
  bench('first selector calls after a record change', () => selectAll(afterOneChange(built)), {
    iterations: 10,
  });
  bench('second selector calls on the same state', () => selectAll(built));
});
