import { expect, test } from 'vitest';
import { common, folder, note, org, person, project, todo } from '../testing/fixtures';
import { impactOf } from './impact';
import { workspace } from './testing/test-kit';

test('impact counts each referrer once, by kind, and the notes of the bound folder', () => {
  const state = workspace([
    org('acme', 'Acme', { ids: ['org:acme-old'] }),
    person('ana', 'Ana', { org: 'org:acme' }),
    org('sub', 'Acme Sub', { related: 'org:acme-old' }),
    project('site', 'Site', { client: 'org:acme' }),
    todo('t1', 'Call Acme', { links: { about: 'org:acme', people: ['person:ana'] } }),
    // A note that mentions the org is not counted: only todos among items.
    note('n1', 'Acme notes', { links: { about: 'org:acme' } }),
    { ...common('invoice:1', 'invoice', '1', 'Invoice 1'), client: 'org:acme' },
    folder('acme-notes', { bind: 'org:acme' }),
    note('n2', 'In the folder', { body: { folder: 'folder:acme-notes' } }),
    note('n3', 'Also in the folder', { body: { folder: 'folder:acme-notes' } }),
    todo('t2', 'Only a todo in the folder'),
  ]);
  expect(impactOf(state, 'org:acme')).toEqual({
    invoices: [],
    stays: [],
    todos: ['todo:t1'],
    bills: [],
    projects: ['project:site'],
    people: ['person:ana', 'org:sub'],
    notes: 2,
    total: 4,
  });
});

test('a record nothing refers to has no impact', () => {
  expect(impactOf(workspace([todo('a', 'A')]), 'todo:a')).toEqual({
    invoices: [],
    stays: [],
    todos: [],
    bills: [],
    projects: [],
    people: [],
    notes: 0,
    total: 0,
  });
});
