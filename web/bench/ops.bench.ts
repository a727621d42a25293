import { bench, describe } from 'vitest';
import { buildState } from '../records/state/state';
import { baselineRecords } from '../records/types/baseline';
import type { StoredRecord, WorkspaceState } from '../records/model/record';
import { defineOp, execOp, isPlainObject } from '../records/ops/index';
import type { OpCall, OpEnv } from '../records/ops/types';

// The engine on a large workspace: one small change, and bulk runs of growing length. A bulk run applies every
// step to its working state at once and compares records only at the end, so its cost per step must not grow
// with the number of steps. Run: cd web && npx vitest bench --run bench/ops.bench.ts

const RECORDS = 20_000;
const NOW = '2026-10-20T10:00:00';
const env: OpEnv = {
  now: NOW,
  actor: { who: 'tamsel', device: 'bench' },
  journal: () => undefined,
};

function todoRecord(i: number): StoredRecord {
  const key = `bench${String(i).padStart(6, '0')}`;
  return {
    id: `todo:${key}`,
    type: 'item',
    slug: key,
    title: `Todo number ${i}`,
    aliases: [],
    archived: null,
    created: NOW,
    createdBy: 'tamsel@bench',
    updated: NOW,
    updatedBy: 'tamsel@bench',
    task: { status: 'todo', done: null },
  };
}

// Stands in for the todo toggle, which arrives with the todos feature: read one record, patch its task, log.
defineOp({
  name: 'bench.toggle',
  label: 'Toggle',
  mode: 'offline',
  undoable: true,
  bulk: true,
  roles: ['web', 'cli'],
  exec(ctx, args) {
    const item = ctx.must(String(args.id), 'item');
    const task = isPlainObject(item.task) ? item.task : {};
    const done = task.done === null || task.done === undefined;
    ctx.patch(item.id, {
      task: { ...task, status: done ? 'done' : 'todo', done: done ? ctx.now : null },
    });
    ctx.log('done', item.id, `Done ${String(item.title)}`);
  },
});

const records = Array.from({ length: RECORDS }, (_, i) => todoRecord(i));
const state: WorkspaceState = buildState([...baselineRecords(), ...records]);
let calls = 0;

function call(op: string, args: unknown): OpCall {
  calls += 1;
  return { opId: `bench-${String(calls).padStart(8, '0')}`, op, args, at: NOW, actor: env.actor };
}

function bulkCall(steps: number): OpCall {
  return call('view.bulk', {
    label: `Done ${steps} todos`,
    steps: records
      .slice(0, steps)
      .map((record) => ({ op: 'bench.toggle', args: { id: record.id } })),
  });
}

function millisecondsPerRun(make: () => OpCall, rounds: number): number {
  const started = performance.now();
  for (let i = 0; i < rounds; i++) execOp(state, make(), env);
  return (performance.now() - started) / rounds;
}

// Whole-run times at two lengths, warmed up first so the JIT has settled. A run costs a fixed part (one copy of the
// record map for the next state) plus a part per step; linear means the part per step stays the same.
millisecondsPerRun(() => bulkCall(1000), 3);
const single = millisecondsPerRun(
  () => call('item.rename', { id: records[3]?.id, title: `R ${calls}` }),
  20,
);
const run100 = millisecondsPerRun(() => bulkCall(100), 20);
const run1000 = millisecondsPerRun(() => bulkCall(1000), 5);
const micro = (ms: number): string => `${(ms * 1000).toFixed(1)} µs`;
console.log(
  [
    `execOp on ${RECORDS} records`,
    `  single-record change: ${single.toFixed(2)} ms`,
    `  bulk of 100 steps:    ${run100.toFixed(2)} ms, ${micro(run100 / 100)} per step`,
    `  bulk of 1000 steps:   ${run1000.toFixed(2)} ms, ${micro(run1000 / 1000)} per step`,
    `  each step beyond the fixed part: ${micro((run100 - single) / 100)} (at 100), ` +
      `${micro((run1000 - single) / 1000)} (at 1000)`,
  ].join('\n'),
);

describe(`execOp on ${RECORDS} records`, () => {
  bench('rename one todo', () => {
    execOp(state, call('item.rename', { id: records[7]?.id, title: `Renamed ${calls}` }), env);
  });
  bench('bulk of 100 steps', () => {
    execOp(state, bulkCall(100), env);
  });
  bench('bulk of 1000 steps', () => {
    execOp(state, bulkCall(1000), env);
  });
});
