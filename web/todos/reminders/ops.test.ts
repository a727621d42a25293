import { describe, expect, it } from 'vitest';
import { recordById, type WorkspaceState } from '../../records/index';
import { folder, person } from '../../records/testing/fixtures';
import { execOp, OpError, type Actor, type ExecOutcome } from '../../records/ops/index';
import { findTodo } from '../model/index';
import { todo, todosWorkspace } from '../testing/workspace';
import './ops';

const NOW = '2026-10-20T10:00:00';
const OWNER: Actor = { who: 'tamsel', device: 'desk' };
const RULE: Actor = { who: 'rule' };
let calls = 0;

function run(state: WorkspaceState, op: string, args: unknown, actor = OWNER): ExecOutcome {
  calls += 1;
  const call = {
    opId: `reminder-call-${String(calls).padStart(4, '0')}`,
    op,
    args,
    at: NOW,
    actor,
  };
  return execOp(state, call, { now: NOW, actor, journal: () => undefined });
}

function refusal(state: WorkspaceState, op: string, args: unknown) {
  try {
    run(state, op, args);
  } catch (error) {
    if (!(error instanceof OpError)) throw error;
    return { code: error.code, message: error.message, field: error.field };
  }
  throw new Error(`${op} was not refused`);
}

const entries = (state: WorkspaceState, id: string): unknown => recordById(state, id)?.reminders;

const call = todo('call', 'Call Alex #home', {
  time: { start: '2026-10-21T10:00:00', end: '2026-10-21T10:30:00', allDay: false, source: 'orbo' },
  reminders: [
    {
      key: 'r1',
      offset: -15,
      fired: '2026-10-19T09:00:00',
      snoozed: '2026-10-21T11:00:00',
      note: 'kept',
    },
  ],
});
const ana = person('ana', 'Ana Lee', {
  reminders: [{ key: 'k1', at: '2026-10-22T08:00:00', accept: false, by: { who: 'agent' } }],
});
const filed = todo('filed', 'Filed', {
  task: { status: 'done', done: '2026-10-19T08:00:00' },
  reminders: [{ key: 'r1', at: '2026-10-20T09:00:00' }],
});
const state = todosWorkspace([call, ana, filed, person('bo', 'Bo'), folder('box')]);

describe('reminder.add', () => {
  it('appends the entry, logs and offers undo', () => {
    const outcome = run(state, 'reminder.add', {
      id: 'person:bo',
      key: 'k2',
      entry: { at: '2026-10-21T09:00', label: `  ${'x'.repeat(90)}  ` },
    });
    expect(entries(outcome.state, 'person:bo')).toEqual([
      { key: 'k2', at: '2026-10-21T09:00:00', label: 'x'.repeat(80) },
    ]);
    expect(outcome.result.activity).toMatchObject([{ verb: 'reminder', text: 'Added a reminder' }]);
    expect(outcome.result.toast).toEqual({
      text: `Added a reminder · Wed 21. 10. 09:00 · ${'x'.repeat(80)}`,
      undo: true,
    });
    expect(outcome.result.undoable).toBe(true);
  });

  it.each<[string, string, Record<string, unknown>, string]>([
    [
      'a relative entry names its moment on the record',
      'todo:call',
      { offset: -60, label: 'Pack' },
      'Added a reminder · Wed 21. 10. 09:00 · Pack',
    ],
    [
      'without a label the title stands in',
      'person:ana',
      { at: '2026-10-23T08:00:00' },
      'Added a reminder · Fri 23. 10. 08:00 · Ana Lee',
    ],
    [
      'without a moment there is no when',
      'person:bo',
      { offset: 30, label: 'Later' },
      'Added a reminder · Later',
    ],
  ])('%s', (_, id, entry, toast) => {
    expect(run(state, 'reminder.add', { id, key: 'new', entry }).result.toast?.text).toBe(toast);
  });

  it.each<[string, Record<string, unknown>, { code: string; message: string; field?: string }]>([
    [
      'a missing record',
      { id: 'person:nobody', key: 'k', entry: { offset: 0 } },
      { code: 'not-found', message: 'Record not found', field: undefined },
    ],
    [
      'a folder',
      { id: 'folder:box', key: 'k', entry: { offset: 0 } },
      { code: 'invalid', message: "Reminders don't go on this", field: 'id' },
    ],
    [
      'no key',
      { id: 'person:bo', entry: { offset: 0 } },
      { code: 'invalid', message: 'A reminder needs a key', field: 'key' },
    ],
    [
      'no entry',
      { id: 'person:bo', key: 'k' },
      { code: 'invalid', message: 'Pick when', field: 'entry' },
    ],
    [
      'neither at nor offset',
      { id: 'person:bo', key: 'k', entry: { label: 'x' } },
      { code: 'invalid', message: 'Pick when', field: 'entry' },
    ],
    [
      'both at and offset',
      { id: 'person:bo', key: 'k', entry: { at: '2026-10-21T09:00', offset: 0 } },
      { code: 'invalid', message: 'Pick when', field: 'entry' },
    ],
    [
      'an invalid time',
      { id: 'person:bo', key: 'k', entry: { at: '2026-10-21 25:00' } },
      { code: 'invalid', message: 'Pick when', field: 'entry' },
    ],
    [
      'an endless offset',
      { id: 'person:bo', key: 'k', entry: { offset: Number.POSITIVE_INFINITY } },
      { code: 'invalid', message: 'Pick when', field: 'entry' },
    ],
    [
      'an unknown anchor',
      { id: 'person:bo', key: 'k', entry: { offset: 0, from: 'birthday' } },
      { code: 'invalid', message: 'Pick when', field: 'entry' },
    ],
    [
      'a key that exists',
      { id: 'person:ana', key: 'k1', entry: { offset: 0 } },
      { code: 'invalid', message: 'That reminder exists already', field: 'key' },
    ],
  ])('refuses %s', (_, args, expected) => {
    expect(refusal(state, 'reminder.add', args)).toEqual(expected);
  });
});

describe('reminder.remove', () => {
  it('removes the entry and the list with its last entry', () => {
    const outcome = run(state, 'reminder.remove', { id: 'person:ana', key: 'k1' });
    expect(recordById(outcome.state, 'person:ana')).not.toHaveProperty('reminders');
    expect(outcome.result.toast).toEqual({ text: 'Removed the reminder', undo: true });
    expect(outcome.result.activity).toMatchObject([
      { verb: 'reminder', text: 'Removed a reminder' },
    ]);
  });

  it('refuses a key the record does not have', () => {
    expect(refusal(state, 'reminder.remove', { id: 'person:ana', key: 'k9' })).toEqual({
      code: 'not-found',
      message: 'Reminder not found',
      field: 'key',
    });
  });
});

describe('reminder.snooze', () => {
  it('sets the snooze and says until when', () => {
    const outcome = run(state, 'reminder.snooze', {
      id: 'person:ana',
      key: 'k1',
      until: '2026-10-26T09:00',
    });
    expect(entries(outcome.state, 'person:ana')).toMatchObject([
      { key: 'k1', snoozed: '2026-10-26T09:00:00' },
    ]);
    expect(outcome.result.toast).toEqual({ text: 'Snoozed until Mon 26. 10. 09:00', undo: true });
    expect(outcome.result.activity).toMatchObject([
      { verb: 'snoozed', text: 'Snoozed until Mon 26. 10. 09:00' },
    ]);
  });

  it.each([undefined, 'tomorrow', '2026-10-26'])('refuses the moment %s', (until) => {
    expect(refusal(state, 'reminder.snooze', { id: 'person:ana', key: 'k1', until })).toEqual({
      code: 'invalid',
      message: 'Pick when',
      field: 'until',
    });
  });
});

describe('reminder.fire', () => {
  it('records the firing, takes the snooze away and keeps the record stamp and unknown fields', () => {
    const outcome = run(
      state,
      'reminder.fire',
      { id: 'todo:call', key: 'r1', at: '2026-10-21T11:00:05' },
      RULE,
    );
    const record = recordById(outcome.state, 'todo:call');
    expect(record?.reminders).toEqual([
      { key: 'r1', offset: -15, fired: '2026-10-21T11:00:05', note: 'kept' },
    ]);
    expect(record?.updated).toBe(call.updated);
    expect(outcome.result.activity).toMatchObject([
      { verb: 'fired', text: 'Reminder fired at 11:00', actor: 'rule' },
    ]);
    expect(outcome.result.undoable).toBe(false);
    expect(outcome.result.toast).toBeUndefined();
  });

  it('fires at the call time when no moment is given', () => {
    const outcome = run(state, 'reminder.fire', { id: 'person:ana', key: 'k1' }, RULE);
    // Awaiting acceptance: nothing happens.
    expect(outcome.result.changes).toEqual([]);
    const accepted = run(state, 'reminder.accept', { id: 'person:ana' }).state;
    const fired = run(accepted, 'reminder.fire', { id: 'person:ana', key: 'k1' }, RULE);
    expect(entries(fired.state, 'person:ana')).toMatchObject([{ key: 'k1', fired: NOW }]);
  });

  it.each<[string, WorkspaceState, string]>([
    ['a done todo', state, 'todo:filed'],
    [
      'a handled entry',
      run(state, 'reminder.handle', { id: 'todo:call', key: 'r1' }).state,
      'todo:call',
    ],
  ])('does nothing for %s', (_, at, id) => {
    expect(run(at, 'reminder.fire', { id, key: 'r1' }, RULE).result.changes).toEqual([]);
  });
});

describe('reminder.handle', () => {
  it('marks the entry handled once', () => {
    const outcome = run(state, 'reminder.handle', {
      id: 'todo:call',
      key: 'r1',
      at: '2026-10-20T09:58',
    });
    expect(entries(outcome.state, 'todo:call')).toMatchObject([
      { key: 'r1', handled: '2026-10-20T09:58:00' },
    ]);
    expect(outcome.result.toast).toEqual({ text: 'Done · Call Alex #home', undo: true });
    expect(outcome.result.activity).toMatchObject([
      { verb: 'reminder', text: 'Handled a reminder' },
    ]);
    expect(
      run(outcome.state, 'reminder.handle', { id: 'todo:call', key: 'r1' }).result.changes,
    ).toEqual([]);
  });
});

describe('reminder.accept', () => {
  it('accepts every entry awaiting acceptance, once', () => {
    const outcome = run(state, 'reminder.accept', { id: 'person:ana' });
    expect(entries(outcome.state, 'person:ana')).toEqual([
      { key: 'k1', at: '2026-10-22T08:00:00', by: { who: 'agent' } },
    ]);
    expect(outcome.result.activity).toMatchObject([
      { verb: 'accepted', text: 'Accepted the reminder' },
    ]);
    expect(run(outcome.state, 'reminder.accept', { id: 'person:ana' }).result.changes).toEqual([]);
  });
});

describe('todo.remind', () => {
  it.each<[string, unknown, Record<string, unknown> | undefined, string]>([
    [
      'sets an offset and clears the firing and snooze',
      { offset: -60 },
      { reminder: { offset: -60 } },
      'Set a reminder',
    ],
    [
      'sets a moment',
      { at: '2026-10-21T08:30' },
      { reminder: { at: '2026-10-21T08:30:00' } },
      'Set a reminder',
    ],
    ['removes it', null, undefined, 'Removed the reminder'],
  ])('%s', (_, reminder, view, text) => {
    const outcome = run(state, 'todo.remind', { id: 'todo:call', reminder });
    const found = findTodo(outcome.state, 'todo:call');
    expect(found?.reminder).toEqual(view?.reminder);
    expect(found?.fired).toBeUndefined();
    expect(found?.snoozed).toBeUndefined();
    expect(outcome.result.activity).toMatchObject([{ verb: 'reminder', text }]);
    expect(outcome.result.toast).toBeUndefined();
  });

  it.each([{}, { at: 'soon' }, { offset: Number.NaN }, 'at 9'])(
    'refuses the reminder %j',
    (reminder) => {
      expect(refusal(state, 'todo.remind', { id: 'todo:call', reminder })).toEqual({
        code: 'invalid',
        message: 'Bad reminder',
        field: 'reminder',
      });
    },
  );

  it('is for todos only', () => {
    expect(
      refusal(state, 'todo.remind', { id: 'person:ana', reminder: { offset: 0 } }),
    ).toMatchObject({
      code: 'not-found',
    });
  });
});
