import { describe, expect, it } from 'vitest';
import type { Change, StoredRecord } from '../model/record';
import { planMerge, type MergeSource } from './three-way-merge';

const STAMP = { now: '2026-11-03T08:00:00', who: 'tamsel@desk' };

function item(fields: Record<string, unknown>): StoredRecord {
  return {
    id: 'item:a',
    type: 'item',
    slug: 'a',
    title: 'A',
    updated: '2026-11-01T00:00:00',
    updatedBy: 'x',
    ...fields,
  };
}

function source(records: StoredRecord[], bodies: Record<string, string> = {}): MergeSource {
  const byId = new Map(records.map((record) => [record.id, record]));
  return { record: (id) => byId.get(id), body: (id) => bodies[id] ?? null };
}

const rec = (before: StoredRecord | null, after: StoredRecord | null): Change => ({
  kind: 'rec',
  id: (before ?? after)?.id ?? '',
  before,
  after,
});

/** Undo of one record change against the present record; the merged record (or null) and the count kept. */
function undoAgainst(before: StoredRecord, after: StoredRecord, current: StoredRecord) {
  const plan = planMerge('undo', [rec(before, after)], source([current]), STAMP);
  const put = plan.actions.find((action) => action.kind === 'put');
  return { record: put?.kind === 'put' ? put.record : null, skipped: plan.skipped };
}

describe('three-way merge', () => {
  it('reverses an untouched field and stamps the record', () => {
    const before = item({ title: 'A' });
    const after = item({ title: 'B' });
    const { record, skipped } = undoAgainst(before, after, after);
    expect(record).toMatchObject({ title: 'A', updated: STAMP.now, updatedBy: STAMP.who });
    expect(skipped).toBe(0);
  });

  it('keeps a field edited since and counts it', () => {
    const { record, skipped } = undoAgainst(
      item({ title: 'A' }),
      item({ title: 'B' }),
      item({ title: 'C' }),
    );
    expect(record).toBeNull();
    expect(skipped).toBe(1);
  });

  it('merges facets one level deeper', () => {
    const before = item({ task: { status: 'todo', done: null, day: '2026-11-01' } });
    const after = item({
      task: { status: 'done', done: '2026-11-02T10:00:00', day: '2026-11-01' },
    });
    const current = item({
      task: { status: 'done', done: '2026-11-02T10:00:00', day: '2026-11-05' },
    });
    const { record, skipped } = undoAgainst(before, after, current);
    expect(record?.task).toEqual({ status: 'todo', done: null, day: '2026-11-05' });
    expect(skipped).toBe(0);
  });

  it('treats a facet added by the transaction as one value', () => {
    const before = item({});
    const after = item({ links: { people: ['person:ana'] } });
    expect(undoAgainst(before, after, after).record).not.toHaveProperty('links');
    const edited = item({ links: { people: ['person:ana', 'person:bo'] } });
    expect(undoAgainst(before, after, edited)).toEqual({ record: null, skipped: 1 });
  });

  it('removes a key that the other side does not have', () => {
    const { record } = undoAgainst(
      item({}),
      item({ archived: '2026-11-02' }),
      item({ archived: '2026-11-02' }),
    );
    expect(record).not.toHaveProperty('archived');
  });

  describe('reminders, by key', () => {
    const r = (key: string, at: string, extra: Record<string, unknown> = {}) => ({
      key,
      at,
      ...extra,
    });

    it.each([
      [
        'an entry added by the transaction goes again',
        [r('r1', '09:00')],
        [r('r1', '09:00'), r('r2', '10:00')],
        [r('r1', '09:00'), r('r2', '10:00')],
        [r('r1', '09:00')],
        0,
      ],
      [
        'an added entry edited since stays',
        [],
        [r('r2', '10:00')],
        [r('r2', '11:00')],
        [r('r2', '11:00')],
        1,
      ],
      [
        'an entry removed by the transaction comes back, in the order of before',
        [r('r1', '09:00'), r('r2', '10:00')],
        [r('r2', '10:00')],
        [r('r2', '10:00'), r('r3', '12:00')],
        [r('r1', '09:00'), r('r2', '10:00'), r('r3', '12:00')],
        0,
      ],
      [
        'an entry changed by the transaction and removed since stays removed',
        [r('r1', '09:00')],
        [r('r1', '09:30')],
        [],
        undefined,
        1,
      ],
      [
        'an entry present in all three merges field by field',
        [r('r1', '09:00', { handled: null })],
        [r('r1', '09:30', { handled: null })],
        [r('r1', '09:30', { handled: '2026-11-02T09:30:00' })],
        [r('r1', '09:00', { handled: '2026-11-02T09:30:00' })],
        0,
      ],
      [
        'the last entry going away removes the field',
        undefined,
        [r('r1', '09:00')],
        [r('r1', '09:00')],
        undefined,
        0,
      ],
    ])('%s', (_name, before, after, current, expected, skipped) => {
      const result = undoAgainst(
        item(before ? { reminders: before } : {}),
        item({ reminders: after }),
        item({ reminders: current }),
      );
      expect(result.skipped).toBe(skipped);
      if (result.record) expect(result.record.reminders).toEqual(expected);
      else expect(current).toEqual(expected ?? []);
    });
  });

  it('brings back a removed record exactly, with its text', () => {
    const note = item({ body: { folder: 'folder:inbox' } });
    const plan = planMerge(
      'undo',
      [rec(note, null), { kind: 'body', id: 'item:a', before: '# A', after: null }],
      source([]),
      STAMP,
    );
    expect(plan).toEqual({
      actions: [
        { kind: 'put', record: note },
        { kind: 'body', id: 'item:a', text: '# A' },
      ],
      skipped: 0,
    });
  });

  it('removes a created record even when edited since, without counting its text', () => {
    const created = item({ body: { folder: 'folder:inbox' } });
    const plan = planMerge(
      'undo',
      [rec(null, created), { kind: 'body', id: 'item:a', before: null, after: '# A' }],
      source([item({ title: 'Edited' })], { 'item:a': '# A and more' }),
      STAMP,
    );
    expect(plan).toEqual({ actions: [{ kind: 'remove', id: 'item:a' }], skipped: 0 });
  });

  it('does not overwrite a record that came back some other way', () => {
    const note = item({});
    const plan = planMerge('undo', [rec(note, null)], source([item({ title: 'Other' })]), STAMP);
    expect(plan).toEqual({ actions: [], skipped: 1 });
  });

  it('counts a changed record that is gone now, and a text edited since', () => {
    const plan = planMerge(
      'undo',
      [
        rec(item({ title: 'A' }), item({ title: 'B' })),
        { kind: 'body', id: 'item:b', before: 'x', after: 'y' },
      ],
      source([], { 'item:b': 'z' }),
      STAMP,
    );
    expect(plan).toEqual({ actions: [], skipped: 2 });
  });

  it('redo replays from before to after', () => {
    const before = item({ title: 'A' });
    const after = item({ title: 'B' });
    const plan = planMerge(
      'redo',
      [rec(before, after), { kind: 'body', id: 'item:a', before: 'x', after: 'y' }],
      source([before], { 'item:a': 'x' }),
      STAMP,
    );
    expect(plan.actions).toEqual([
      { kind: 'put', record: { ...before, title: 'B', updated: STAMP.now, updatedBy: STAMP.who } },
      { kind: 'body', id: 'item:a', text: 'y' },
    ]);
  });
});
