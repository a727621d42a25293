import { describe, expect, test } from 'vitest';
import { common, note, person, todo } from '../testing/fixtures';
import { recordById } from '../selectors/records';
import { isPlainObject } from './args';
import { runNested } from './exec';
import { OP_ERROR_CODES, OpError, type OpErrorCode } from './op-error';
import { defineOp } from './registry';
import { NOW, OWNER_DESK, RULE_ACTOR, refusal, run, shapeOf, workspace } from './testing/test-kit';
import './index';
import './testing/test-ops';

// Operations that exercise the context directly; the engine does not care where a definition comes from.

const roles = ['web', 'cli'] as const;

defineOp({
  name: 'test.fail',
  label: 'Fail',
  mode: 'offline',
  undoable: true,
  roles,
  exec(ctx, args) {
    ctx.patch('person:me', { role: 'changed before the failure' });
    if (args.plain) throw new Error('the disk is full');
    throw new OpError(args.code as OpErrorCode, 'Refused here', { field: 'x', hint: 'try y' });
  },
});

/** Changes a record, reads the working state, and undoes its own change: nothing net. */
defineOp({
  name: 'test.roundTrip',
  label: 'Round trip',
  mode: 'offline',
  undoable: true,
  roles,
  exec(ctx, args) {
    const id = String(args.id);
    const before = ctx.must(id);
    ctx.patch(id, { title: 'Temporary' }, { stamp: false });
    const seen = recordById(ctx.state, id)?.title;
    ctx.restore(before);
    ctx.create({ ...before, id: 'item:ephemeral', slug: 'ephemeral' });
    ctx.setBody('item:ephemeral', 'gone soon');
    ctx.remove('item:ephemeral');
    return { nav: `seen ${String(seen)}` };
  },
});

defineOp({
  name: 'test.compose',
  label: 'Compose',
  mode: 'offline',
  undoable: true,
  roles,
  exec(ctx) {
    runNested(ctx, { op: 'test.touch', args: { id: 'person:ana', fields: { role: 'Lead' } } });
    return runNested(ctx, {
      op: 'test.touch',
      args: {
        id: 'todo:a',
        fields: { title: 'Second' },
        result: { toast: { text: 'Done twice', undo: true } },
      },
    });
  },
});

const base = workspace(
  [person('ana', 'Ana Novak'), todo('a', 'First'), note('n1', 'Minutes', { ids: ['note:old-n1'] })],
  [['item:n1', '# Minutes\n']],
);

describe('running a call', () => {
  test.each([
    ['a string', 'todo:a', 'Op arguments must be an object'],
    ['a list', ['todo:a'], 'Op arguments must be an object'],
  ])('arguments that are %s are refused', (_, args, message) => {
    expect(shapeOf(refusal(base, 'test.touch', args))).toEqual({ code: 'invalid', message });
  });

  test.each([[undefined], [null]])('arguments %s count as empty', (args) => {
    expect(run(base, 'test.echo', args).result.nav).toBe('{}');
  });

  test('an unknown operation is refused', () => {
    expect(shapeOf(refusal(base, 'nope.never'))).toEqual({
      code: 'invalid',
      message: 'Unknown op nope.never',
    });
  });

  test('a second definition of a name fails', () => {
    expect(() =>
      defineOp({
        name: 'test.touch',
        label: 'x',
        mode: 'offline',
        undoable: true,
        roles,
        exec: () => {},
      }),
    ).toThrow('op test.touch defined twice');
  });

  test('a change yields the next revision, stamps and activity with the actor label', () => {
    const { state, result } = run(base, 'test.touch', {
      id: 'todo:a',
      fields: { title: 'Renamed' },
      result: {
        toast: { text: 'Renamed it', undo: true, name: 'it' },
        nav: '#/todos/a',
        regenerate: ['todo:a'],
      },
    });
    expect(state.rev).toBe(base.rev + 1);
    const after = recordById(state, 'todo:a');
    expect(after).toMatchObject({ title: 'Renamed', updated: NOW, updatedBy: 'tamsel@desk' });
    expect(result).toMatchObject({
      op: 'test.touch',
      actor: OWNER_DESK,
      at: NOW,
      undoable: true,
      toast: { text: 'Renamed it', undo: true, name: 'it' },
      nav: '#/todos/a',
      regenerate: ['todo:a'],
    });
    expect(result.changes).toEqual([
      { kind: 'rec', id: 'todo:a', before: recordById(base, 'todo:a'), after },
    ]);
    expect(recordById(base, 'todo:a')?.title).toBe('First');
  });

  test('a run that changes nothing returns the same state, no changes and no undo', () => {
    const { state, result } = run(base, 'test.touch', {
      id: 'todo:a',
      fields: { title: 'First' },
      stamp: false,
      result: { toast: { text: 'Nothing', undo: true }, regenerate: [] },
    });
    expect(state).toBe(base);
    expect(result.changes).toEqual([]);
    expect(result.undoable).toBe(false);
    expect(result.toast).toEqual({ text: 'Nothing' });
    expect(result).not.toHaveProperty('regenerate');
  });

  test('a definition that is not undoable never offers undo', () => {
    const { result } = run(base, 'test.drop', { id: 'todo:a' });
    expect(result.undoable).toBe(false);
    expect(result.changes).toHaveLength(1);
  });

  test('changes are net: records in order of first touch, then bodies; temporary records vanish', () => {
    const { state, result } = run(base, 'test.roundTrip', { id: 'todo:a' });
    expect(result.nav).toBe('seen Temporary');
    expect(result.changes).toEqual([]);
    expect(state).toBe(base);

    const { result: second } = run(base, 'test.compose');
    expect(second.changes.map((change) => `${change.kind} ${change.id}`)).toEqual([
      'rec person:ana',
      'rec todo:a',
    ]);
    expect(second.toast).toEqual({ text: 'Done twice', undo: true });
  });

  test('removing a record removes its body; record changes come before body changes', () => {
    const { state, result } = run(base, 'test.drop', { id: 'item:n1' });
    expect(state.bodies.has('item:n1')).toBe(false);
    expect(state.etags.has('item:n1')).toBe(false);
    expect(result.changes.map((change) => change.kind)).toEqual(['rec', 'body']);
  });

  test.each([
    ['an existing id', 'todo:a'],
    ['an id another record lists among its ids', 'note:old-n1'],
  ])('creating %s is refused', (_, id) => {
    const record = { ...common(id, 'item', 'x', 'X'), task: { status: 'todo', done: null } };
    expect(shapeOf(refusal(base, 'test.make', { record }))).toEqual({
      code: 'invalid',
      message: `${id} already exists`,
    });
  });

  test('create fills defaults and stamps; undefined keys are dropped', () => {
    const { state } = run(
      base,
      'test.make',
      {
        record: {
          id: 'todo:new',
          type: 'item',
          slug: 'new',
          title: 'New',
          task: { status: 'todo', done: null },
          note: undefined,
          created: '1999-01-01T00:00:00',
        },
      },
      RULE_ACTOR,
    );
    expect(recordById(state, 'todo:new')).toEqual({
      id: 'todo:new',
      type: 'item',
      slug: 'new',
      title: 'New',
      task: { status: 'todo', done: null },
      aliases: [],
      archived: null,
      created: NOW,
      updated: NOW,
      createdBy: 'rule',
      updatedBy: 'rule',
    });
  });

  test('patch deletes keys given as undefined and may keep the stamp', () => {
    const withRole = workspace([person('ana', 'Ana Novak', { role: 'Lead' })]);
    const { state } = run(withRole, 'test.touch', {
      id: 'person:ana',
      fields: { role: undefined },
      stamp: false,
    });
    const after = recordById(state, 'person:ana');
    expect(after).not.toHaveProperty('role');
    expect(after?.updated).toBe(recordById(withRole, 'person:ana')?.updated);
  });

  test('a missing record is not-found', () => {
    expect(shapeOf(refusal(base, 'test.touch', { id: 'todo:gone' }))).toEqual({
      code: 'not-found',
      message: 'Record not found',
    });
  });
});

describe('further ids inside one run', () => {
  const aliased = (id: string, extra: Record<string, unknown> = {}) => ({
    ...common(id, 'item', id.slice(5), 'Aliased'),
    task: { status: 'todo', done: null },
    ...extra,
  });

  test('a record created earlier in the run is found under its further id', () => {
    const { state } = run(base, 'test.sequence', {
      calls: [
        { op: 'test.make', args: { record: aliased('todo:new', { ids: ['todo:was'] }) } },
        { op: 'test.touch', args: { id: 'todo:was', fields: { title: 'Found' } } },
      ],
    });
    expect(recordById(state, 'todo:new')?.title).toBe('Found');
    expect(recordById(state, 'todo:was')).toBeUndefined();
  });

  test.each([
    ['removed', { op: 'test.drop', args: { id: 'item:n1' } }],
    [
      'stripped of its further ids',
      { op: 'test.touch', args: { id: 'item:n1', fields: { ids: undefined } } },
    ],
  ])('an id freed by a record %s earlier in the run may be created', (_, free) => {
    const { state } = run(base, 'test.sequence', {
      calls: [free, { op: 'test.make', args: { record: aliased('note:old-n1') } }],
    });
    expect(recordById(state, 'note:old-n1')?.title).toBe('Aliased');
  });

  test('an id still listed by a record the run changed stays taken', () => {
    const error = refusal(base, 'test.sequence', {
      calls: [
        { op: 'test.touch', args: { id: 'item:n1', fields: { title: 'Renamed' } } },
        { op: 'test.make', args: { record: aliased('note:old-n1') } },
      ],
    });
    expect(error.message).toBe('note:old-n1 already exists');
  });
});

describe('refusals', () => {
  test.each(OP_ERROR_CODES.map((code) => [code]))(
    'an OpError with code %s passes through with its field and hint, and nothing changes',
    (code) => {
      const frozen = structuredClone([...base.recs.values()]);
      const error = refusal(base, 'test.fail', { code });
      expect(error).toMatchObject({
        name: 'OpError',
        code,
        message: 'Refused here',
        field: 'x',
        hint: 'try y',
      });
      expect([...base.recs.values()]).toEqual(frozen);
    },
  );

  test('any other error becomes invalid with its message', () => {
    expect(shapeOf(refusal(base, 'test.fail', { plain: true }))).toEqual({
      code: 'invalid',
      message: 'the disk is full',
    });
  });
});

describe('actor labels', () => {
  test.each([
    [{ who: 'tamsel', device: 'desk' }, 'tamsel@desk'],
    [{ who: 'tamsel' }, 'tamsel@mac'],
    [{ who: 'tamsel', device: 'cli' }, 'tamsel/cli'],
    [{ who: 'rule' }, 'rule'],
    [{ who: 'import', device: 'desk' }, 'import'],
  ])('%o writes as %s', (actor, label) => {
    const { state, result } = run(
      base,
      'test.touch',
      { id: 'todo:a', fields: { title: 'X' } },
      actor,
    );
    expect(recordById(state, 'todo:a')?.updatedBy).toBe(label);
    expect(result.activity.every((entry) => entry.actor === label)).toBe(true);
  });
});

describe('outside marker', () => {
  const outsideOf = (state: typeof base, id: string): unknown => {
    const body = recordById(state, id)?.body;
    return isPlainObject(body) ? body.outside : undefined;
  };

  test.each([
    ['the owner writing text', OWNER_DESK, { body: 'mine' }, undefined],
    ['a manual edit of the text', { who: 'manual' }, { body: 'edited elsewhere' }, undefined],
    ['an automatic actor writing text', RULE_ACTOR, { body: 'by rule' }, true],
    [
      'an automatic actor changing only the record',
      RULE_ACTOR,
      { fields: { title: 'Renamed' } },
      undefined,
    ],
  ])('%s', (_, actor, args, expected) => {
    const { state } = run(base, 'test.touch', { id: 'item:n1', ...args }, actor);
    expect(outsideOf(state, 'item:n1')).toBe(expected);
  });

  test('an automatic actor adding a body marks it, without restamping', () => {
    const { state } = run(
      base,
      'test.touch',
      { id: 'todo:a', fields: { body: { folder: 'folder:notes-inbox' } }, stamp: false },
      RULE_ACTOR,
    );
    expect(recordById(state, 'todo:a')).toMatchObject({
      body: { folder: 'folder:notes-inbox', outside: true },
      updatedBy: 'tamsel@test',
    });
  });

  test('once set, the marker survives an operation that drops it', () => {
    const marked = workspace([
      note('n2', 'Imported', { body: { folder: 'folder:notes-inbox', outside: true } }),
    ]);
    const { state } = run(marked, 'test.touch', {
      id: 'item:n2',
      fields: { body: { folder: 'folder:notes-ideas' } },
    });
    expect(recordById(state, 'item:n2')?.body).toEqual({
      folder: 'folder:notes-ideas',
      outside: true,
    });
  });
});
