import { describe, expect, it } from 'vitest';
import type { WorkspaceState } from '../../records/index';
import { refusal, run, shapeOf, workspace } from '../../records/ops/testing/test-kit';
import '../../notes/ops/index';
import './index';

const KEY = '01j0000000000000000000000c';
const ID = `item:${KEY}`;
const AT = '2026-03-05T14:07:09';

/** A finished recording of 8 seconds, or one still recording. */
function recording(status: 'local' | 'recording' = 'local'): WorkspaceState {
  let state = run(workspace(), 'voice.start', { id: ID, at: AT, kind: 'memo', lang: 'sl' }).state;
  for (const n of [0, 1]) {
    state = run(state, 'voice.segment', {
      id: ID,
      n,
      sha256: 'b'.repeat(64),
      bytes: 1000,
      mime: 'audio/webm',
      ms: 4000,
    }).state;
  }
  return status === 'recording' ? state : run(state, 'voice.status', { id: ID, status }).state;
}

const uuid = (n: number) => `00000000-0000-4000-8000-${String(n).padStart(12, '0')}`;
const range = (n: number, extra: Record<string, unknown> = {}) => ({
  id: uuid(n),
  label: `Part ${String(n)}`,
  start: 0,
  end: 1000,
  ...extra,
});
const stored = (state: WorkspaceState) => state.recs.get(ID)?.vanduExcerpts;
const set = (
  state: WorkspaceState,
  excerpts: unknown,
  expected = JSON.stringify(stored(state) ?? []),
) => run(state, 'voice.excerpts.set', { id: ID, expected, excerpts });

describe('voice.excerpts.set', () => {
  it('replaces the ranges, offers undo, and names the new list as what the next change expects', () => {
    const { state, result } = set(recording(), [range(1, { end: 8000 })]);
    expect(stored(state)).toEqual([range(1, { end: 8000 })]);
    expect(result.toast).toEqual({
      text: 'Excerpt ranges saved · Original audio unchanged',
      undo: true,
    });
    const next = set(state, [range(1, { end: 8000 }), range(2)], JSON.stringify(stored(state)));
    expect(stored(next.state)).toHaveLength(2);
    expect(set(next.state, []).state.recs.get(ID)?.vanduExcerpts).toEqual([]);
  });

  it('keeps exactly the four fields of a range', () => {
    const { state } = set(recording(), [{ ...range(1), colour: 'red' }]);
    expect(stored(state)).toEqual([range(1)]);
  });

  it('accepts 100 ranges', () => {
    const hundred = Array.from({ length: 100 }, (_, n) => range(n));
    expect(stored(set(recording(), hundred).state)).toHaveLength(100);
  });

  const archived = (): WorkspaceState => {
    const state = recording();
    const record = state.recs.get(ID)!;
    return workspace(
      [...state.recs.values()].map((each) => (each.id === ID ? { ...record, archived: AT } : each)),
    );
  };

  it.each<[string, () => WorkspaceState, Record<string, unknown>, string]>([
    [
      'a recording still recording',
      () => recording('recording'),
      {},
      'Stop an active recording before editing excerpts',
    ],
    ['an archived recording', archived, {}, 'Stop an active recording before editing excerpts'],
    [
      'a record that is not a recording',
      recording,
      { id: 'person:me' },
      'Stop an active recording before editing excerpts',
    ],
    [
      'an unknown record',
      recording,
      { id: 'item:01j0000000000000000000000z' },
      'Stop an active recording before editing excerpts',
    ],
    [
      'a stale expected list',
      recording,
      { expected: '[{}]' },
      'Excerpts changed. Review them again.',
    ],
    [
      'a missing expected list',
      recording,
      { expected: undefined },
      'Excerpts changed. Review them again.',
    ],
    [
      '101 ranges',
      recording,
      { excerpts: Array.from({ length: 101 }, (_, n) => range(n)) },
      'Invalid recording excerpts',
    ],
    [
      'a list that is not a list',
      recording,
      { excerpts: { 0: range(1) } },
      'Invalid recording excerpts',
    ],
    [
      'two ranges with one id',
      recording,
      { excerpts: [range(1), range(1, { label: 'again' })] },
      'Invalid recording excerpts',
    ],
    [
      'an id in capitals',
      recording,
      { excerpts: [range(1, { id: uuid(1).toUpperCase().replace('-4000-', '-4A00-') })] },
      'Invalid recording excerpts',
    ],
    [
      'a short id',
      recording,
      { excerpts: [range(1, { id: 'abc' })] },
      'Invalid recording excerpts',
    ],
    [
      'a blank label',
      recording,
      { excerpts: [range(1, { label: '  ' })] },
      'Invalid recording excerpts',
    ],
    [
      'a label of 101 characters',
      recording,
      { excerpts: [range(1, { label: 'x'.repeat(101) })] },
      'Invalid recording excerpts',
    ],
    [
      'a start at the end',
      recording,
      { excerpts: [range(1, { start: 1000 })] },
      'Invalid recording excerpts',
    ],
    [
      'a negative start',
      recording,
      { excerpts: [range(1, { start: -1 })] },
      'Invalid recording excerpts',
    ],
    [
      'a fractional end',
      recording,
      { excerpts: [range(1, { end: 1000.5 })] },
      'Invalid recording excerpts',
    ],
    [
      'an end past 4 hours',
      recording,
      { excerpts: [range(1, { end: 14_400_001 })] },
      'Invalid recording excerpts',
    ],
    [
      'an end 1 ms after the recording',
      recording,
      { excerpts: [range(1, { end: 8001 })] },
      'Excerpt extends beyond the recording',
    ],
  ])('refuses %s', (_name, state, args, message) => {
    const given = state();
    const error = refusal(given, 'voice.excerpts.set', {
      id: ID,
      expected: JSON.stringify(stored(given) ?? []),
      excerpts: [range(1)],
      ...args,
    });
    expect(shapeOf(error)).toMatchObject({ code: 'invalid', message });
  });
});
