// One run of the reminder engine over a workspace of 20,000 records of which 2,000 carry reminders (goal: well
// under 5 ms, since it runs every second), against a plain scan of the same entries that only compares moments.
// Run: cd web && npx vitest bench --run --config vitest.bench.config.ts bench/reminders.bench.ts
import { bench, describe } from 'vitest';
import { addMinutes, buildState, createClock, instantOf, type StoredRecord } from '../records';
import { generateWorkspace } from '../records/testing/workspace-generator';
import { ReminderEngine } from '../todos/reminders/index';

const TOTAL = 20_000;
const WITH_REMINDERS = 2_000;
const NOW = '2026-10-21T10:00:00';

const { records } = generateWorkspace(TOTAL);
const step = Math.max(1, Math.floor(records.length / WITH_REMINDERS));
let given = 0;
// Every n-th record gets a reminder: absolute ones in the coming days, relative ones on a planned todo, and some
// that fired already; none is due, so a run measures the checking alone.
const withReminders: StoredRecord[] = records.map((record, index) => {
  if (index % step !== 0 || given >= WITH_REMINDERS || record.type === 'folder') return record;
  given += 1;
  const later = addMinutes(NOW, 60 + (index % 5000));
  const entry =
    index % 3 === 0
      ? { key: 'r1', at: later }
      : index % 3 === 1
        ? { key: 'r1', offset: -15, fired: '2026-10-20T09:45:00', snoozed: later }
        : { key: 'r1', at: later, label: 'Call back' };
  return { ...record, reminders: [entry] };
});
const state = buildState(withReminders, [], 1);
const clock = createClock(() => (instantOf(NOW) ?? 0) - 2 * 3_600_000);

const engine = new ReminderEngine({
  clock,
  state: () => state,
  fire: () => Promise.resolve({}),
  visible: () => true,
  notify: () => undefined,
  banner: () => undefined,
});

describe(`reminders: ${String(given)} entries among ${String(TOTAL)} records`, () => {
  bench('one engine run (state unchanged since the last run)', async () => {
    await engine.run();
  });

  bench('one engine run on a new state (owners found again)', async () => {
    const fresh = { ...state };
    const once = new ReminderEngine({
      clock,
      state: () => fresh,
      fire: () => Promise.resolve({}),
      visible: () => true,
      notify: () => undefined,
      banner: () => undefined,
    });
    await once.run();
  });

  bench('plain scan: every record, comparing absolute moments only', () => {
    let due = 0;
    for (const record of state.recs.values()) {
      const list = record.reminders;
      if (!Array.isArray(list)) continue;
      for (const entry of list as readonly { at?: unknown; fired?: unknown }[]) {
        if (typeof entry.at === 'string' && entry.at <= NOW && entry.fired === undefined) due += 1;
      }
    }
    if (due < 0) throw new Error('unreachable');
  });
});
