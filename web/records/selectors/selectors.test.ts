import { describe, expect, it } from 'vitest';
import type { StoredRecord } from '../model/record';
import { applyChanges, buildState } from '../state/state';
import { baselineRecords } from '../types/baseline';
import { common, folder, note, org, person, project, todo } from '../testing/fixtures';
import { itemBySlug, resolveId, resolveRecord } from './aliases';
import { displayKind, firstFacet, hasFacet, hasText, isKind, noteTitle, slugOf } from './facets';
import { folderByRole, folderPath, folderPathTitles, homeFolderOf } from './folders';
import { inboundLinks } from './inbound-links';
import { bodyOf, childrenOf, itemsWithFacet, recordById, recordsOfType } from './records';

const TIME = {
  start: '2026-10-19T09:00:00',
  end: '2026-10-19T10:00:00',
  allDay: false,
  source: 'orbo',
};

const plan = note('plan', 'Plan', {
  body: { folder: 'folder:notes-ideas', slug: 'the-plan', title: 'The plan' },
});
const call = todo('call', 'Call Ana', {
  links: { people: ['person:ana', 'person:ana'], project: 'project:site' },
});
const meeting = {
  ...common('event:meet', 'item', 'meet', 'Meeting'),
  time: TIME,
  ids: ['note:minutes', 'person:ana'],
};
const ana = person('ana', 'Ana Novak', { org: 'org:acme' });
const acme = org('acme', 'Acme', { related: 'org:gone' });
const site = project('site', 'Site', { client: 'org:acme' });

function workspace() {
  return buildState(
    [...baselineRecords(), plan, call, meeting, ana, acme, site],
    [[plan.id, '# Plan']],
  );
}

describe('selector caching', () => {
  const cases: [string, (state: ReturnType<typeof workspace>) => unknown][] = [
    ['recordsOfType', (state) => recordsOfType(state, 'item')],
    ['childrenOf', (state) => childrenOf(state, '')],
    ['itemsWithFacet', (state) => itemsWithFacet(state, 'task')],
    ['inboundLinks', (state) => inboundLinks(state)],
  ];
  const withRecords: typeof cases = [
    ...cases,
    ['folderByRole', (state) => folderByRole(state, 'inbox')],
  ];

  it.each(withRecords)('%s returns the identical object on a second call', (_name, select) => {
    const state = workspace();
    expect(select(state)).toBe(select(state));
  });

  it.each(withRecords)('%s is shared with a state that only changed bodies', (_name, select) => {
    const state = workspace();
    const next = applyChanges(state, [{ kind: 'body', id: plan.id, before: '# Plan', after: 'x' }]);
    expect(select(next)).toBe(select(state));
  });

  it.each(cases)('%s is computed anew after a record change', (_name, select) => {
    const state = workspace();
    const next = applyChanges(state, [
      { kind: 'rec', id: ana.id, before: ana, after: { ...ana, title: 'A' } },
    ]);
    expect(select(next)).not.toBe(select(state));
  });
});

describe('records', () => {
  it('reads records, bodies and types', () => {
    const state = workspace();
    expect(recordById(state, '')).toBeUndefined();
    expect(recordById(state, plan.id)).toBe(plan);
    expect(bodyOf(state, plan.id)).toBe('# Plan');
    expect(bodyOf(state, call.id)).toBe('');
    expect(recordsOfType(state, 'item')).toEqual([plan, call, meeting]);
    expect(recordsOfType(state, 'invoice')).toEqual([]);
    expect(itemsWithFacet(state, 'time')).toEqual([meeting]);
  });

  it('files folders under their parent, pages under their folder and items under their body folder', () => {
    const state = workspace();
    expect(childrenOf(state, 'folder:wiki-people').map((r) => r.id)).toEqual([
      'folder:wiki-people-organizations',
      'person:me',
      ana.id,
    ]);
    expect(childrenOf(state, 'folder:notes-ideas')).toEqual([plan]);
    expect(childrenOf(state, '').length).toBe(13);
    // A todo without a body is not filed anywhere.
    expect([...childrenOf(state, '')].some((r) => r.id === call.id)).toBe(false);
  });
});

describe('aliases', () => {
  it('resolves further ids, but never away from a live record', () => {
    const state = workspace();
    expect(resolveRecord(state, 'note:minutes')).toBe(meeting);
    expect(resolveId(state, 'person:ana')).toBe('person:ana');
    expect(resolveRecord(state, 'note:unknown')).toBeUndefined();
    expect(resolveId(state, null)).toBeUndefined();
  });

  it('finds items with a body by their body slug', () => {
    const state = workspace();
    expect(itemBySlug(state, 'the-plan')).toBe(plan);
    expect(itemBySlug(state, 'plan')).toBeUndefined();
    expect(itemBySlug(state, 'call')).toBeUndefined();
  });
});

describe('facets', () => {
  const reminderOnly = { ...common('item:r', 'item', 'r', 'R'), reminders: [{ key: 'k' }] };
  const emptyReminders = { ...common('item:e', 'item', 'e', 'E'), reminders: [] };
  const all = { ...plan, task: { status: 'todo', done: null }, time: TIME };

  it.each<[string, StoredRecord, string, string, string | undefined]>([
    ['a note', plan, 'note', 'the-plan', 'body'],
    ['a todo', call, 'todo', 'call', 'task'],
    ['an event', meeting, 'event', 'meet', 'time'],
    ['a note that is also a todo and an event', all, 'note', 'the-plan', 'body'],
    ['a reminder-only item', reminderOnly, 'item', 'r', 'reminders'],
    ['an item with an empty reminders list', emptyReminders, 'item', 'e', undefined],
    ['a person', ana, 'person', 'ana', undefined],
  ])('%s', (_name, record, kind, slug, facet) => {
    expect(displayKind(record)).toBe(kind);
    expect(slugOf(record)).toBe(slug);
    expect(firstFacet(record)).toBe(facet);
  });

  it('answers kind and text questions', () => {
    expect(isKind(all, 'todo') && isKind(all, 'event') && isKind(all, 'note')).toBe(true);
    expect(isKind(call, 'note')).toBe(false);
    expect(isKind(ana, 'person')).toBe(true);
    expect(hasFacet(ana, 'body')).toBe(false);
    expect(hasText(ana)).toBe(true);
    expect(hasText(call)).toBe(false);
    expect(noteTitle(plan)).toBe('The plan');
    expect(noteTitle(call)).toBe('Call Ana');
    expect(noteTitle({ ...common('folder:x', 'folder', 'x', null) })).toBe('');
  });
});

describe('folders', () => {
  it('finds folders by role and the home folder of a type', () => {
    const state = workspace();
    expect(folderByRole(state, 'inbox')?.id).toBe('folder:notes-inbox');
    expect(folderByRole(state, 'nothing')).toBeUndefined();
    expect(homeFolderOf(state, 'org')?.id).toBe('folder:wiki-people-organizations');
    expect(homeFolderOf(state, 'note')?.id).toBe('folder:notes-inbox');
    expect(homeFolderOf(state, 'item')).toBeUndefined();
  });

  it('walks paths from the top, stopping at a missing parent or a cycle', () => {
    const a = folder('a', { parent: 'folder:c' });
    const b = folder('b', { parent: 'folder:a', title: null, dir: 'bee' });
    const c = folder('c', { parent: 'folder:b' });
    const orphan = folder('orphan', { parent: 'folder:missing' });
    const state = buildState([...baselineRecords(), a, b, c, orphan]);
    expect(folderPathTitles(state, 'folder:wiki-people-organizations')).toEqual([
      'People',
      'Organizations',
    ]);
    expect(folderPath(state, 'folder:orphan').map((f) => f.id)).toEqual(['folder:orphan']);
    expect(folderPathTitles(state, 'folder:b')).toEqual(['c', 'a', 'bee']);
    expect(folderPath(state, 'folder:none')).toEqual([]);
  });
});

describe('inboundLinks', () => {
  it('indexes catalogued relations once per record and relation, keeping unresolved targets', () => {
    const state = workspace();
    const links = inboundLinks(state);
    expect(links.get('person:ana')).toEqual([
      { from: call.id, rel: 'item.people', field: 'links.people' },
    ]);
    expect(links.get('org:acme')).toEqual([
      { from: ana.id, rel: 'person.org', field: 'org' },
      { from: site.id, rel: 'project.client', field: 'client' },
    ]);
    expect(links.get('project:site')).toEqual([
      { from: call.id, rel: 'item.project', field: 'links.project' },
    ]);
    expect(links.get('org:gone')).toEqual([
      { from: acme.id, rel: 'org.related', field: 'related' },
    ]);
  });

  it('resolves targets through further ids', () => {
    const about = todo('t', 'T', { links: { about: 'note:minutes' } });
    const state = buildState([meeting, about]);
    expect(inboundLinks(state).get(meeting.id)).toEqual([
      { from: about.id, rel: 'item.about', field: 'links.about' },
    ]);
  });
});
