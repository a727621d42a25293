import { describe, expect, it } from 'vitest';
import { buildState } from '../state/state';
import { common, note, org, person, place, project } from '../testing/fixtures';
import { uniqueSlug } from './unique-slug';

const state = buildState([
  note('a', 'Plan', { slug: 'plan' }),
  note('b', 'Notes', { body: { folder: 'folder:x', slug: 'notes' } }),
  person('ana', 'Ana'),
  org('acme', 'Acme'),
  org('acme-2', 'Acme 2'),
  project('site', 'Site'),
  { ...common('note:p', 'note', 'plan', 'Plan page'), folder: 'folder:notes-inbox' },
]);

describe('uniqueSlug', () => {
  it.each<[string, string, string, string | undefined, string]>([
    ['a second item titled Plan', 'item', 'plan', undefined, 'plan-2'],
    ['a body slug counts as used', 'item', 'notes', undefined, 'notes-2'],
    ['a free slug stays', 'item', 'fresh', undefined, 'fresh'],
    ['the record being renamed keeps its slug', 'item', 'plan', 'item:a', 'plan'],
    ['a note page is its own group', 'note', 'plan', undefined, 'plan-2'],
    ['a person competes with orgs', 'person', 'acme', undefined, 'acme-3'],
    ['an org competes with people', 'org', 'ana', undefined, 'ana-2'],
    ['a place does not compete with projects', 'place', 'site', undefined, 'site'],
    ['a project competes with projects', 'project', 'site', undefined, 'site-2'],
    ['an item does not compete with people', 'item', 'ana', undefined, 'ana'],
  ])('%s', (_name, type, base, exclude, expected) => {
    expect(uniqueSlug(state, type, base, exclude)).toBe(expected);
  });

  it('takes the first free number', () => {
    const crowded = buildState([place('flat', 'Flat'), place('flat-3', 'Flat 3')]);
    expect(uniqueSlug(crowded, 'place', 'flat')).toBe('flat-2');
  });
});
