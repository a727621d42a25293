import { describe, expect, test } from 'vitest';
import { todo } from '../testing/fixtures';
import { recordById } from '../selectors/records';
import { bulkLabel } from './bulk';
import { refusal, run, shapeOf, workspace } from './testing/test-kit';
import './index';
import './testing/test-ops';

const base = workspace([
  todo('a', 'Alpha'),
  todo('b', 'Beta'),
  todo('c', 'Gamma'),
  todo('d', 'Delta'),
]);
const toggle = (id: string) => ({ op: 'test.toggle', args: { id } });

describe('bulk', () => {
  test('three steps are one transaction with one toast', () => {
    const { state, result } = run(base, 'view.bulk', {
      steps: [toggle('todo:a'), toggle('todo:b'), toggle('todo:c')],
      label: 'Done 3 todos',
    });
    expect(state.rev).toBe(base.rev + 1);
    expect(result.changes.map((change) => change.id)).toEqual(['todo:a', 'todo:b', 'todo:c']);
    expect(result.activity.map((entry) => entry.text)).toEqual([
      'Done Alpha',
      'Done Beta',
      'Done Gamma',
    ]);
    expect(new Set(result.activity.map((entry) => entry.tx))).toEqual(new Set([result.txId]));
    expect(result.undoable).toBe(true);
    expect(result.toast).toEqual({ text: 'Done 3 todos', undo: true });
  });

  test('later steps see earlier ones in the shared context', () => {
    const { state, result } = run(base, 'view.bulk', {
      steps: [toggle('todo:a'), toggle('todo:a')],
      label: 'x',
    });
    expect(recordById(state, 'todo:a')?.task).toEqual({ status: 'todo', done: null });
    expect(result.changes.map((change) => change.id)).toEqual(['todo:a']);
  });

  test('steps name records through further ids', () => {
    const aliased = workspace([todo('a', 'Alpha', { ids: ['todo:legacy-a'] })]);
    const { state } = run(aliased, 'view.bulk', { steps: [toggle('todo:legacy-a')], label: 'x' });
    expect(recordById(state, 'todo:a')?.task).toMatchObject({ status: 'done' });
  });

  test('a step with an id argument runs when the id is given', () => {
    const { state } = run(base, 'view.bulk', {
      steps: [{ op: 'test.copy', args: { id: 'todo:a', nextId: 'todo:a2' } }],
      label: 'Copy',
    });
    expect(recordById(state, 'todo:a2')?.title).toBe('Alpha');
  });

  test('online steps run in view.bulkOnline', () => {
    const { state } = run(base, 'view.bulkOnline', {
      steps: [toggle('todo:a'), { op: 'test.remote', args: { id: 'todo:b' } }],
      label: 'Mixed',
    });
    expect(recordById(state, 'todo:b')?.archived).not.toBeNull();
  });

  test('a refusal in a late step leaves nothing of the earlier ones', () => {
    const error = refusal(base, 'view.bulk', {
      steps: [toggle('todo:a'), toggle('todo:b'), toggle('todo:gone')],
      label: 'x',
    });
    expect(shapeOf(error)).toEqual({ code: 'not-found', message: 'Item not found' });
    expect(recordById(base, 'todo:a')?.task).toEqual({ status: 'todo', done: null });
  });

  const many = (n: number) => Array.from({ length: n }, () => toggle('todo:a'));
  test.each([
    [
      'no steps',
      'view.bulk',
      { steps: [] },
      { code: 'invalid', message: 'Nothing selected', field: 'steps' },
    ],
    [
      'steps that are not a list',
      'view.bulk',
      { steps: 'all' },
      { code: 'invalid', message: 'Nothing selected', field: 'steps' },
    ],
    [
      'more than 1000 steps',
      'view.bulk',
      { steps: many(1001) },
      { code: 'invalid', message: 'Select at most 1.000', field: 'steps' },
    ],
    [
      'an unknown step',
      'view.bulk',
      { steps: [{ op: 'nope.never' }] },
      { code: 'invalid', message: 'Unknown op nope.never' },
    ],
    [
      'a step without its id argument',
      'view.bulk',
      { steps: [{ op: 'test.copy', args: { id: 'todo:a' } }] },
      { code: 'invalid', message: 'test.copy needs nextId' },
    ],
    [
      'the note editor save',
      'view.bulk',
      { steps: [{ op: 'body.set', args: { id: 'todo:a' } }] },
      { code: 'forbidden', message: "Edit can't run on several at once" },
    ],
    [
      'an operation not meant for bulk',
      'view.bulk',
      { steps: [{ op: 'test.single', args: { id: 'todo:a' } }] },
      { code: 'forbidden', message: "Single can't run on several at once" },
    ],
    [
      'an operation without undo',
      'view.bulk',
      { steps: [{ op: 'test.final', args: { id: 'todo:a' } }] },
      { code: 'forbidden', message: "Final can't run on several at once" },
    ],
    [
      'an operation the command line may not run',
      'view.bulk',
      { steps: [{ op: 'test.webOnly', args: { id: 'todo:a' } }] },
      { code: 'forbidden', message: "Web only can't run on several at once" },
    ],
    [
      'a nested bulk',
      'view.bulk',
      { steps: [{ op: 'view.bulk', args: { steps: [toggle('todo:a')] } }] },
      { code: 'forbidden', message: "Change several can't run on several at once" },
    ],
    [
      'a generic item operation',
      'view.bulk',
      { steps: [{ op: 'item.rename', args: { id: 'todo:a', title: 'X' } }] },
      { code: 'forbidden', message: "Rename can't run on several at once" },
    ],
    [
      'an online step in view.bulk',
      'view.bulk',
      { steps: [{ op: 'test.remote', args: { id: 'todo:a' } }] },
      { code: 'invalid', message: 'Use view.bulkOnline' },
    ],
    [
      'view.bulkOnline without an online step',
      'view.bulkOnline',
      { steps: [toggle('todo:a')] },
      { code: 'invalid', message: 'Use view.bulk' },
    ],
    [
      'step arguments that are not an object',
      'view.bulk',
      { steps: [{ op: 'test.toggle', args: 'todo:a' }] },
      { code: 'invalid', message: 'Op arguments must be an object' },
    ],
  ])('refuses %s', (_, op, args, expected) => {
    expect(shapeOf(refusal(base, op, args))).toEqual(expected);
  });

  test.each([
    ['Done\u0000 3\u001f todos\u007f\u0085', 'Done 3 todos'],
    ['x'.repeat(40), 'x'.repeat(40)],
    ['y'.repeat(41), `${'y'.repeat(39)}…`],
  ])('the label %j shows as %j', (label, shown) => {
    expect(bulkLabel(label)).toBe(shown);
  });
});
