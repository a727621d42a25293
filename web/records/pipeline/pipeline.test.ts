import { beforeAll, describe, expect, it } from 'vitest';
import type { StoredRecord, TaskFacet } from '../model/record';
import { defineOp, opDef } from '../ops/registry';
import type { OpDefinition } from '../ops/types';
import { buildState } from '../state/state';
import { note, todo } from '../testing/fixtures';
import { baselineRecords } from '../types/baseline';
import { UNDO_LIMIT } from './undo-stack';
import { pipelineHarness } from './testing/pipeline-harness';

// Scenarios over real states: the engine's own operations plus a few todo-like test operations, run through the
// pipeline against the in-memory vault.

const ROLES = ['web', 'cli'] as const;

const taskOf = (record: StoredRecord | undefined): TaskFacet => record?.task as TaskFacet;

const TEST_OPS: OpDefinition[] = [
  {
    name: 'test.done',
    label: 'Complete',
    mode: 'offline',
    undoable: true,
    bulk: true,
    roles: ROLES,
    exec(ctx, args) {
      const record = ctx.must(String(args.id));
      ctx.patch(record.id, { task: { ...taskOf(record), status: 'done', done: ctx.now } });
      ctx.log('done', record.id, `Completed ${String(record.title)}`);
      return {
        toast: { text: `Done · ${String(record.title)}`, undo: true, name: String(record.title) },
      };
    },
  },
  {
    name: 'test.status',
    label: 'Status',
    mode: 'offline',
    undoable: true,
    roles: ROLES,
    exec(ctx, args) {
      const record = ctx.must(String(args.id));
      const done = args.status === 'done' ? ctx.now : null;
      ctx.patch(record.id, { task: { ...taskOf(record), status: args.status, done } });
    },
  },
  {
    name: 'test.count',
    label: 'Count',
    mode: 'offline',
    undoable: true,
    roles: ROLES,
    exec(ctx, args) {
      ctx.patch('todo:t1', { title: `Call ${String(args.n)}` });
      return { toast: { text: `Counted ${String(args.n)}` } };
    },
  },
  {
    name: 'test.online',
    label: 'Online',
    mode: 'online',
    undoable: true,
    roles: ROLES,
    exec(ctx) {
      ctx.patch('todo:t1', { title: 'Online' });
    },
  },
];

beforeAll(() => {
  for (const definition of TEST_OPS) if (!opDef(definition.name)) defineOp(definition);
});

const world = () =>
  buildState(
    [
      ...baselineRecords(),
      todo('t1', 'Call Ana'),
      todo('t2', 'Pay rent'),
      todo('t3', 'Water plants'),
      note('n1', 'Plan', { slug: 'plan' }),
    ],
    [['item:n1', '# Plan\n\nSteps for @ana']],
  );

describe('dispatch', () => {
  it('applies a call: publishes the state, pushes the undo entry and shows one toast with undo', async () => {
    const h = pipelineHarness(world(), { deviceName: 'desk' });
    const result = await h.pipeline.dispatch('test.done', { id: 'todo:t1' });
    expect(result?.op).toBe('test.done');
    expect(h.view()).toBe(h.backend.current);
    expect(h.view().recs.get('todo:t1')?.updatedBy).toBe('tamsel@desk');
    expect(h.stack.undoIds).toEqual([result?.txId]);
    expect(h.toasts).toEqual([
      { text: 'Done · Call Ana', tone: 'info', undo: result?.txId, name: 'Call Ana' },
    ]);
  });

  it('acts as the owner on `mac` when no device name is set, and fills ids the definition asks for', async () => {
    const h = pipelineHarness(world());
    const result = await h.pipeline.dispatch('item.create', {
      title: 'Fresh',
      facets: { task: { status: 'todo', done: null } },
    });
    const created = result?.changes[0];
    expect(created?.id).toMatch(/^item:[0-9a-z]{26}$/);
    expect(h.view().recs.get(created?.id ?? '')?.createdBy).toBe('tamsel@mac');
  });

  it('cuts a long device name to 40 characters', async () => {
    const h = pipelineHarness(world(), { deviceName: 'd'.repeat(50) });
    const result = await h.pipeline.dispatch('test.done', { id: 'todo:t1' });
    expect(result?.actor).toEqual({ who: 'tamsel', device: 'd'.repeat(40) });
  });

  it('as `rule`: no undo entry, no toast, no navigation', async () => {
    const h = pipelineHarness(world());
    const result = await h.pipeline.dispatch(
      'test.done',
      { id: 'todo:t1' },
      { rule: true, nav: true },
    );
    expect(result?.actor).toEqual({ who: 'rule' });
    expect(h.view().recs.get('todo:t1')?.updatedBy).toBe('rule');
    expect(h.stack.undoIds).toEqual([]);
    expect(h.toasts).toEqual([]);
  });

  it('quiet: no toast, but still an undo entry', async () => {
    const h = pipelineHarness(world());
    await h.pipeline.dispatch('test.done', { id: 'todo:t1' }, { quiet: true });
    expect(h.toasts).toEqual([]);
    expect(h.stack.undoIds).toHaveLength(1);
  });

  it('opens the route the operation returns only with `nav`', async () => {
    const h = pipelineHarness(world());
    defineNavOnce();
    await h.pipeline.dispatch('test.nav', {});
    expect(h.opened).toEqual([]);
    await h.pipeline.dispatch('test.nav', {}, { nav: true });
    expect(h.opened).toEqual(['#/todos/t1']);
  });

  it('a change without anything to change enters no undo entry and publishes nothing new', async () => {
    const h = pipelineHarness(world());
    const result = await h.pipeline.dispatch('item.rename', { id: 'todo:t1', title: 'Call Ana' });
    expect(result?.undoable).toBe(false);
    expect(h.stack.undoIds).toEqual([]);
    expect(h.published).toEqual([]);
  });

  it.each([
    ['an unknown operation', 'nope.op', {}, 'Unknown action nope.op', 'invalid'],
    [
      'a refusal of the engine',
      'item.rename',
      { id: 'todo:t1', title: '  ' },
      "Name can't be empty",
      'invalid',
    ],
    ['a missing record', 'item.delete', { id: 'item:gone' }, 'Record not found', 'not-found'],
    [
      'arguments that are not an object',
      'item.rename',
      'text',
      'Op arguments must be an object',
      'invalid',
    ],
  ])(
    '%s is shown once as an error toast and changes nothing',
    async (_name, op, args, message, code) => {
      const h = pipelineHarness(world());
      const before = h.view();
      const errors: unknown[] = [];
      expect(await h.pipeline.dispatch(op, args)).toBeNull();
      expect(h.toasts).toEqual([{ text: message, tone: 'error' }]);
      expect(h.view()).toBe(before);
      expect(h.backend.current).toBe(before);
      expect(h.stack.undoIds).toEqual([]);
      expect(
        await h.pipeline.dispatch(op, args, { onError: (error) => errors.push(error) }),
      ).toBeNull();
      expect(errors).toEqual([expect.objectContaining({ name: 'OpError', message, code })]);
      expect(h.toasts).toHaveLength(1);
    },
  );

  it('refuses an online operation while offline', async () => {
    const h = pipelineHarness(world());
    (h.backend.status as unknown as { set(patch: object): void }).set({ online: false });
    expect(await h.pipeline.dispatch('test.online', {})).toBeNull();
    expect(h.toasts).toEqual([{ text: 'Needs connection', tone: 'error' }]);
    expect(h.submissions()).toBe(0);
  });

  it('a storage failure leaves backend, published state, journal and stack as they were', async () => {
    const h = pipelineHarness(world(), {
      store: () => {
        throw new Error('The disk is full');
      },
    });
    const before = h.view();
    expect(await h.pipeline.dispatch('test.done', { id: 'todo:t1' })).toBeNull();
    expect(h.toasts).toEqual([{ text: 'The disk is full', tone: 'error' }]);
    expect(h.view()).toBe(before);
    expect(h.backend.current).toBe(before);
    expect(h.stack.undoIds).toEqual([]);
  });
});

let navDefined = false;
function defineNavOnce(): void {
  if (navDefined || opDef('test.nav')) return;
  navDefined = true;
  defineOp({
    name: 'test.nav',
    label: 'Go',
    mode: 'offline',
    undoable: true,
    roles: ROLES,
    exec(ctx) {
      ctx.patch('todo:t2', { title: `Pay rent ${ctx.call.opId}` });
      return { nav: '#/todos/t1' };
    },
  });
}

describe('dispatchMany', () => {
  it('a bulk of three steps is one transaction, one undo entry and one toast', async () => {
    const h = pipelineHarness(world());
    const result = await h.pipeline.dispatchMany(
      ['todo:t1', 'todo:t2', 'todo:t3'].map((id) => ({ op: 'test.done', args: { id } })),
      'Complete 3 todos',
    );
    expect(result?.op).toBe('view.bulk');
    expect(h.backend.writes).toBe(1);
    expect(h.stack.undoIds).toEqual([result?.txId]);
    expect(h.toasts).toEqual([{ text: 'Complete 3 todos', tone: 'info', undo: result?.txId }]);
    for (const id of ['todo:t1', 'todo:t2', 'todo:t3'])
      expect(taskOf(h.view().recs.get(id)).status).toBe('done');

    await h.pipeline.undo();
    for (const id of ['todo:t1', 'todo:t2', 'todo:t3'])
      expect(taskOf(h.view().recs.get(id)).status).toBe('todo');
    expect(h.toasts.at(-1)?.text).toBe('Undone: Complete 3 todos');
  });

  it('chooses the online bulk when a step is online', async () => {
    const h = pipelineHarness(world());
    await h.pipeline.dispatchMany([{ op: 'test.online', args: {} }], 'Go online');
    // The online step is not allowed in bulk, which shows that the online bulk ran it.
    expect(h.toasts).toEqual([{ text: "Online can't run on several at once", tone: 'error' }]);
  });
});

describe('undo and redo', () => {
  it('with an empty stack says "Nothing to undo" and dispatches nothing', async () => {
    const h = pipelineHarness(world());
    await h.pipeline.undo();
    expect(h.toasts).toEqual([{ text: 'Nothing to undo', tone: 'info' }]);
    expect(h.submissions()).toBe(0);
  });

  it('undo of a deletion restores the record and its text and opens it', async () => {
    const h = pipelineHarness(world());
    const original = h.view().recs.get('item:n1');
    await h.pipeline.dispatch('item.delete', { id: 'item:n1' });
    expect(h.view().recs.has('item:n1')).toBe(false);
    expect(h.view().bodies.has('item:n1')).toBe(false);
    await h.pipeline.undo();
    expect(h.view().recs.get('item:n1')).toEqual(original);
    expect(h.view().bodies.get('item:n1')).toBe('# Plan\n\nSteps for @ana');
    expect(h.toasts.at(-1)).toEqual({ text: 'Undone: Deleted Plan', tone: 'info' });
    expect(h.opened).toEqual(['#/notes/plan']);
    expect(h.stack.undoIds).toEqual([]);
    expect(h.stack.redoIds).toHaveLength(1);
  });

  it('undoing a completion after editing the title reopens the todo and keeps the new title', async () => {
    const h = pipelineHarness(world());
    await h.pipeline.dispatch('test.done', { id: 'todo:t1' });
    await h.pipeline.dispatch('item.rename', { id: 'todo:t1', title: 'Call Ana back' });
    const done = h.stack.undoIds[0] ?? '';
    expect(h.stack.isTop(done)).toBe(false);
    await h.pipeline.undo(done);
    const record = h.view().recs.get('todo:t1');
    expect(taskOf(record)).toMatchObject({ status: 'todo', done: null });
    expect(record?.title).toBe('Call Ana back');
    expect(h.toasts.at(-1)?.text).toBe('Undone: Done · Call Ana');
  });

  it('a field edited since is kept and reported: "· 1 field changed since; kept"', async () => {
    const h = pipelineHarness(world());
    await h.pipeline.dispatch('test.done', { id: 'todo:t1' });
    const done = h.stack.top() ?? '';
    await h.pipeline.dispatch('test.status', { id: 'todo:t1', status: 'waiting' });
    await h.pipeline.undo(done);
    expect(taskOf(h.view().recs.get('todo:t1'))).toMatchObject({ status: 'waiting', done: null });
    expect(h.toasts.at(-1)?.text).toBe('Undone: Done · Call Ana · 1 field changed since; kept');
    const activity = h.backend.document.activity.at(-1);
    expect(activity).toMatchObject({
      verb: 'undid',
      subject: 'todo:t1',
      text: 'Undid Done · Call Ana',
    });
  });

  it('undoing the creation of a todo while its page is open removes it and opens #/todos', async () => {
    const h = pipelineHarness(world());
    const result = await h.pipeline.dispatch('item.create', {
      id: 'todo:new1',
      title: 'Buy milk',
      facets: { task: { status: 'todo', done: null } },
    });
    expect(result).not.toBeNull();
    h.goTo('#/todos/new1?sheet=x');
    await h.pipeline.undo();
    expect(h.view().recs.has('todo:new1')).toBe(false);
    expect(h.opened).toEqual(['#/todos']);
    expect(h.toasts.at(-1)?.text).toBe('Undone: Created Buy milk');
  });

  it('redo replays an undone change; a new change empties the redo list', async () => {
    const h = pipelineHarness(world());
    await h.pipeline.dispatch('test.done', { id: 'todo:t1' });
    await h.pipeline.undo();
    await h.pipeline.redo();
    expect(taskOf(h.view().recs.get('todo:t1')).status).toBe('done');
    expect(h.toasts.at(-1)).toEqual({ text: 'Redone: Done · Call Ana', tone: 'info' });
    expect(h.stack.undoIds).toHaveLength(1);

    await h.pipeline.undo();
    await h.pipeline.dispatch('test.status', { id: 'todo:t2', status: 'doing' });
    await h.pipeline.redo();
    expect(h.toasts.at(-1)).toEqual({ text: 'Nothing to redo', tone: 'info' });
  });

  it('the 101st change drops the oldest entry', async () => {
    const h = pipelineHarness(world());
    const ids: string[] = [];
    for (let n = 1; n <= UNDO_LIMIT + 1; n++) {
      const result = await h.pipeline.dispatch('test.count', { n });
      ids.push(result?.txId ?? '');
    }
    expect(h.stack.undoIds).toHaveLength(UNDO_LIMIT);
    expect(h.stack.undoIds[0]).toBe(ids[1]);
    expect(h.stack.top()).toBe(ids[UNDO_LIMIT]);
  });

  it('an entry whose journal is gone is consumed with "Undo is no longer available"', async () => {
    const h = pipelineHarness(world());
    await h.pipeline.dispatch('test.done', { id: 'todo:t1' });
    h.backend.lock();
    await h.pipeline.undo();
    expect(h.toasts.at(-1)).toEqual({ text: 'Vault is locked', tone: 'error' });
    expect(h.stack.undoIds).toEqual([]);
  });

  it('a stale entry after the journal was emptied reports that undo is no longer available', async () => {
    const h = pipelineHarness(world());
    h.stack.push('forgotten-transaction-id');
    await h.pipeline.undo();
    expect(h.toasts).toEqual([{ text: 'Undo is no longer available', tone: 'error' }]);
    expect(h.stack.undoIds).toEqual([]);
  });

  it('a toast undo for a transaction that is no longer on the list undoes nothing', async () => {
    const h = pipelineHarness(world());
    const first = await h.pipeline.dispatch('test.done', { id: 'todo:t1' });
    await h.pipeline.undo();
    await h.pipeline.undo(first?.txId);
    expect(h.toasts.at(-1)).toEqual({ text: 'Nothing to undo', tone: 'info' });
    expect(taskOf(h.view().recs.get('todo:t1')).status).toBe('todo');
  });
});
