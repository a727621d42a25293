import { describe, expect, it } from 'vitest';
import { contentHash } from '../hash/content-hash';
import type { Change } from '../model/record';
import { note, person, todo } from '../testing/fixtures';
import { typeChangeKey } from './change-counter';
import { memo } from './memo';
import { applyChanges, buildState } from './state';

const ana = person('ana', 'Ana Novak');
const plan = note('plan', 'Plan');
const call = todo('call', 'Call Ana');

function base() {
  return buildState([ana, plan, call], [[plan.id, '# Plan']], 4);
}

describe('buildState', () => {
  it('keeps records in order and hashes every body', () => {
    const state = base();
    expect([...state.recs.keys()]).toEqual([ana.id, plan.id, call.id]);
    expect(state.etags.get(plan.id)).toBe(contentHash('# Plan'));
    expect(state.rev).toBe(4);
  });

  it('takes given hashes as they are', () => {
    const state = buildState([plan], [[plan.id, 'x']], 0, [[plan.id, 'given']]);
    expect(state.etags.get(plan.id)).toBe('given');
  });
});

describe('applyChanges', () => {
  it('returns the identical state for no changes and no revision', () => {
    const state = base();
    expect(applyChanges(state, [])).toBe(state);
  });

  it('makes a new state sharing every map when only the revision is given', () => {
    const state = base();
    const next = applyChanges(state, [], 9);
    expect(next).not.toBe(state);
    expect(next.rev).toBe(9);
    expect(next.recs).toBe(state.recs);
    expect(next.bodies).toBe(state.bodies);
  });

  it.each<[string, Change[], { recs: boolean; bodies: boolean }]>([
    [
      'body only',
      [{ kind: 'body', id: plan.id, before: '# Plan', after: '# Plan 2' }],
      { recs: true, bodies: false },
    ],
    [
      'record only',
      [{ kind: 'rec', id: ana.id, before: ana, after: { ...ana, title: 'Ana N.' } }],
      { recs: false, bodies: true },
    ],
    [
      'both',
      [
        { kind: 'rec', id: ana.id, before: ana, after: null },
        { kind: 'body', id: plan.id, before: '# Plan', after: null },
      ],
      { recs: false, bodies: false },
    ],
  ])('shares unchanged maps: %s', (_name, changes, shared) => {
    const state = base();
    const next = applyChanges(state, changes);
    expect(next.recs === state.recs).toBe(shared.recs);
    expect(next.bodies === state.bodies).toBe(shared.bodies);
    expect(next.etags === state.etags).toBe(shared.bodies);
    expect(next.rev).toBe(5);
  });

  it('sets, replaces in place and removes records; the old state stays as it was', () => {
    const state = base();
    const renamed = { ...plan, title: 'Plan B' };
    const added = todo('new', 'New');
    const next = applyChanges(state, [
      { kind: 'rec', id: plan.id, before: plan, after: renamed },
      { kind: 'rec', id: added.id, before: null, after: added },
      { kind: 'rec', id: ana.id, before: ana, after: null },
    ]);
    expect([...next.recs.values()]).toEqual([renamed, call, added]);
    expect(state.recs.get(plan.id)).toBe(plan);
    expect(state.recs.size).toBe(3);
  });

  it('recomputes the hash of a changed body and drops both on removal', () => {
    const state = base();
    const changed = applyChanges(state, [
      { kind: 'body', id: plan.id, before: '# Plan', after: 'new text' },
    ]);
    expect(changed.bodies.get(plan.id)).toBe('new text');
    expect(changed.etags.get(plan.id)).toBe(contentHash('new text'));
    const removed = applyChanges(changed, [
      { kind: 'body', id: plan.id, before: 'new text', after: null },
    ]);
    expect(removed.bodies.has(plan.id)).toBe(false);
    expect(removed.etags.has(plan.id)).toBe(false);
  });
});

describe('typeChangeKey', () => {
  const rename = (before: typeof ana, title: string): Change => ({
    kind: 'rec',
    id: before.id,
    before,
    after: { ...before, title },
  });

  it('changes only for the types whose records changed', () => {
    const state = base();
    const before = typeChangeKey(state, ['person', 'item']);
    expect(before).toMatch(/^\d+:0\.0$/);
    const next = applyChanges(state, [rename(ana, 'Ana N.')]);
    expect(typeChangeKey(next, ['item'])).toBe(typeChangeKey(state, ['item']));
    expect(typeChangeKey(next, ['person', 'item'])).not.toBe(before);
    expect(typeChangeKey(next, ['person', 'item']).split(':')[1]).toBe('1.0');
  });

  it('counts a removal under the type of the removed record, and is unchanged by body edits', () => {
    const state = base();
    const removed = applyChanges(state, [{ kind: 'rec', id: call.id, before: call, after: null }]);
    expect(typeChangeKey(removed, ['item']).split(':')[1]).toBe('1');
    const edited = applyChanges(removed, [
      { kind: 'body', id: plan.id, before: '# Plan', after: 'x' },
    ]);
    expect(typeChangeKey(edited, ['item'])).toBe(typeChangeKey(removed, ['item']));
  });

  it('gives a state built from scratch a new epoch', () => {
    const one = base();
    const two = base();
    expect(typeChangeKey(one, ['item'])).not.toBe(typeChangeKey(two, ['item']));
  });
});

describe('memo', () => {
  it('computes once per state and anew for a new state', () => {
    const state = base();
    let runs = 0;
    const compute = () => {
      runs += 1;
      return { runs };
    };
    const first = memo(state, 'x', compute);
    expect(memo(state, 'x', compute)).toBe(first);
    const next = applyChanges(state, [], 5);
    expect(memo(next, 'x', compute)).not.toBe(first);
    expect(runs).toBe(2);
  });
});
