import type { StoredRecord } from '../../model/record';
import { isPlainObject } from '../args';
import { runNested } from '../exec';
import { defineOp } from '../registry';
import type { OpArgs, StepResult } from '../types';

// Operations for the engine's tests that work the context directly: the engine does not care where a definition
// comes from, so these stand in for the feature operations that arrive later.

const roles = ['web', 'cli'] as const;
const fieldsOf = (args: OpArgs): Record<string, unknown> =>
  isPlainObject(args.fields) ? args.fields : {};

defineOp({
  name: 'test.touch',
  label: 'Touch',
  mode: 'offline',
  undoable: true,
  roles,
  exec(ctx, args) {
    const id = String(args.id);
    ctx.patch(id, fieldsOf(args), { stamp: args.stamp !== false });
    if (typeof args.body === 'string' || args.body === null) ctx.setBody(id, args.body);
    if (isPlainObject(args.result)) return args.result as StepResult;
  },
});

defineOp({
  name: 'test.echo',
  label: 'Echo',
  mode: 'offline',
  undoable: true,
  roles,
  exec: (_, args) => ({ nav: JSON.stringify(args) }),
});

defineOp({
  name: 'test.make',
  label: 'Make',
  mode: 'offline',
  undoable: true,
  roles,
  exec(ctx, args) {
    ctx.create(args.record as StoredRecord & { id: string });
    if (typeof args.body === 'string')
      ctx.setBody(String((args.record as StoredRecord).id), args.body);
  },
});

defineOp({
  name: 'test.drop',
  label: 'Drop',
  mode: 'offline',
  undoable: false,
  roles,
  exec(ctx, args) {
    ctx.remove(String(args.id));
  },
});

/** Flips a todo between open and done; allowed in bulk like the real toggle. */
defineOp({
  name: 'test.toggle',
  label: 'Toggle',
  mode: 'offline',
  undoable: true,
  bulk: true,
  roles,
  exec(ctx, args) {
    const item = ctx.must(String(args.id), 'item');
    const task = isPlainObject(item.task) ? item.task : { status: 'todo', done: null };
    const done = task.done === null;
    ctx.patch(item.id, {
      task: { ...task, status: done ? 'done' : 'todo', done: done ? ctx.now : null },
    });
    ctx.log(
      'done',
      item.id,
      done ? `Done ${String(item.title)}` : `Reopened ${String(item.title)}`,
    );
    return { toast: { text: `Done · ${String(item.title)}`, undo: true } };
  },
});

/** A bulk step that needs a fresh id, like the follow-up of a repeating todo. */
defineOp({
  name: 'test.copy',
  label: 'Copy',
  mode: 'offline',
  undoable: true,
  bulk: true,
  roles,
  ids: ['nextId'],
  exec(ctx, args) {
    const item = ctx.must(String(args.id));
    const nextId = String(args.nextId);
    ctx.create({ ...item, id: nextId, slug: nextId.slice(nextId.indexOf(':') + 1) });
  },
});

defineOp({
  name: 'test.remote',
  label: 'Remote',
  mode: 'online',
  undoable: true,
  bulk: true,
  roles,
  exec(ctx, args) {
    ctx.patch(String(args.id), { archived: ctx.now });
  },
});

for (const [name, label, changes] of [
  ['test.single', 'Single', { bulk: false }],
  ['test.final', 'Final', { undoable: false }],
  ['test.webOnly', 'Web only', { roles: ['web'] as const }],
  // A stand-in under the name of the note editor's save, which never runs in bulk whatever it declares.
  ['body.set', 'Edit', {}],
] as const) {
  defineOp({
    name,
    label,
    mode: 'offline',
    undoable: true,
    bulk: true,
    roles,
    ...changes,
    exec(ctx, args) {
      ctx.patch(String(args.id), { archived: ctx.now });
    },
  });
}

/** Several patches in one run: { edits: [{ id, fields }] }. */
defineOp({
  name: 'test.batch',
  label: 'Batch',
  mode: 'offline',
  undoable: true,
  roles,
  exec(ctx, args) {
    const edits = Array.isArray(args.edits) ? args.edits : [];
    for (const edit of edits) {
      if (isPlainObject(edit)) ctx.patch(String(edit.id), fieldsOf(edit));
    }
  },
});

/** Runs { calls: [{ op, args }] } one after another inside one transaction. */
defineOp({
  name: 'test.sequence',
  label: 'Sequence',
  mode: 'offline',
  undoable: true,
  roles,
  exec(ctx, args) {
    const calls = Array.isArray(args.calls) ? args.calls : [];
    let last: StepResult | undefined;
    for (const call of calls) {
      if (isPlainObject(call))
        last = runNested(ctx, { op: String(call.op), args: call.args }) ?? last;
    }
    return last;
  },
});
