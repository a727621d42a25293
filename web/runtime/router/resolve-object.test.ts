import { describe, expect, it } from 'vitest';
import { buildState, type StoredRecord } from '../../records/index';
import { resolveObject } from './resolve-object';
import type { ObjectRoute } from './routes';

const rec = (id: string, slug: string, extra: Record<string, unknown> = {}): StoredRecord => ({
  id,
  type: id.slice(0, id.indexOf(':')),
  slug,
  ...extra,
});

const state = buildState([
  rec('project:p1', 'house'),
  rec('place:l1', 'house'),
  rec('person:a1', 'ana'),
  rec('org:o1', 'ana'),
  rec('org:o2', 'acme'),
  rec('invoice:d1', 'draft', { year: null, number: null }),
  rec('invoice:i7', 'inv-7', { year: 2026, number: 7 }),
]);

const route = (base: string, params: Record<string, string>): ObjectRoute => ({
  kind: 'object',
  base,
  params,
});

describe('object resolution', () => {
  it.each<[ObjectRoute, string | undefined]>([
    [route('projects', { slug: 'house' }), 'project:p1'],
    [route('places', { slug: 'house' }), 'place:l1'],
    [route('people', { slug: 'ana' }), 'person:a1'],
    [route('people', { slug: 'acme' }), 'org:o2'],
    [route('people', { slug: 'bob' }), undefined],
    [route('invoices', { draft: 'd1' }), 'invoice:d1'],
    [route('invoices', { draft: 'i9' }), undefined],
    [route('invoices', { year: '2026', no: '0007' }), 'invoice:i7'],
    [route('invoices', { year: '2025', no: '7' }), undefined],
    [route('invoices', { year: '0000', no: '0' }), undefined],
    [route('elsewhere', { slug: 'house' }), undefined],
  ])('%o → %s', (objectRoute, id) => {
    expect(resolveObject(state, objectRoute)?.id).toBe(id);
  });
});
