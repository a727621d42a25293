import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import type { StoredRecord } from '../model/record';
import { buildState } from '../state/state';
import { folder, note, org, person, place, project, todo } from '../testing/fixtures';
import { baselineRecords } from '../types/baseline';
import { backlinks } from './backlinks';
import { headingId } from './heading-id';
import { linkGraph, linksOf } from './link-graph';
import { keysOf, lookup, resolveLink } from './lookup';
import { renameMentions } from './rename-mentions';
import { snippetOf } from './snippet';

const at = (day: string) => ({ created: `${day}T09:00:00`, updated: `${day}T09:00:00` });

const ana = person('ana', 'Ana Novak', { aliases: ['Anči'], ...at('2026-01-01') });
const acme = org('acme', 'Acme', at('2026-01-02'));
const garden = project('garden', 'Garden', at('2026-01-03'));
const plan1 = note('p1', 'Plan', at('2026-02-01'));
const plan2 = note('p2', 'Plan', at('2026-03-01'));
const invoice: StoredRecord = {
  id: 'invoice:i1',
  type: 'invoice',
  slug: 'i1',
  number: 12,
  date: '2026-05-04',
  internalNote: 'For @ana',
};

describe('lookup and resolveLink', () => {
  const state = buildState([...baselineRecords(), plan2, ana, acme, garden, plan1, invoice]);

  it.each([
    ['two notes titled the same: the one created first', 'page:plan', 'item:p1'],
    ['a title, normalised', 'page:ana novak', 'person:ana'],
    ['an alias', 'page:anci', 'person:ana'],
    ['a handle', 'person:acme', 'org:acme'],
    ['a tag', 'tag:garden', 'project:garden'],
    ['an invoice number and year', 'invoice:12/2026', 'invoice:i1'],
    ['an unknown handle', 'person:zoe', null],
    ['an unknown kind', 'mail:x', null],
    ['no kind at all', 'plan', null],
  ])('%s', (_name, key, id) => {
    expect(resolveLink(state, key)).toBe(id);
  });

  it('builds the tables once per record map', () => {
    expect(lookup(state)).toBe(lookup(state));
  });

  it('gives a record its title, own aliases, handle or tag as keys', () => {
    expect(keysOf(ana, state)).toEqual(['page:ana novak', 'page:anci', 'person:ana']);
    expect(keysOf(garden, state)).toEqual(['page:garden', 'tag:garden']);
    expect(keysOf(invoice, state)).toEqual(['invoice:12/2026']);
  });

  it('does not give an alias that is some record’s title', () => {
    const shadow = { ...acme, aliases: ['Garden'] };
    const withShadow = buildState([shadow, garden]);
    expect(keysOf(shadow, withShadow)).toEqual(['page:acme', 'person:acme']);
  });
});

describe('linksOf and the link graph', () => {
  it('reads a todo’s title, a note’s text and an event’s description, each once per state', () => {
    const task = todo('t1', 'Call @ana', {
      body: { folder: 'folder:notes-inbox' },
      time: {
        start: '2026-11-02T10:00',
        end: '2026-11-02T11:00',
        allDay: false,
        source: 'orbo',
        description: 'Bring #garden',
      },
    });
    const state = buildState([task], [['todo:t1', 'See [[Plan]]']]);
    expect([...linksOf(task, state)]).toEqual(['person:ana', 'page:plan', 'tag:garden']);
    expect(linkGraph(state)).toBe(linkGraph(state));
    expect([...(linkGraph(state).in.get('person:ana') ?? [])]).toEqual(['todo:t1']);
  });

  it('scans a version of a record that is not in the state on its own', () => {
    const task = todo('t1', 'Call @ana');
    const state = buildState([task]);
    expect([...linksOf({ ...task, title: 'Ask #garden' }, state)]).toEqual(['tag:garden']);
  });
});

describe('backlinks', () => {
  const bound = folder('garden-notes', { bind: 'project:garden' });
  const mentions = [
    note('n1', 'Monday', { body: { folder: 'folder:notes-inbox', date: '2026-11-02' } }),
    note('n2', 'Tuesday', { body: { folder: 'folder:notes-inbox', date: '2026-11-03' } }),
    note('n3', 'Own note', { body: { folder: 'folder:garden-notes', date: '2026-11-04' } }),
    todo('t1', 'Water #garden', at('2026-10-01')),
    todo('t2', 'Buy seeds for #garden', {
      ...at('2026-10-02'),
      links: { project: 'project:garden' },
    }),
    { ...person('bo', 'Bo'), ...at('2026-09-01') },
  ];
  const state = buildState(
    [...baselineRecords(), garden, bound, ...mentions],
    [
      ['item:n1', '# Monday\n\n- [ ] dig the #garden beds, see #Garden again\n'],
      ['item:n2', `> ${'x'.repeat(70)} [[Garden|the garden]] ${'y'.repeat(90)}`],
      ['item:n3', 'All about #garden'],
      ['person:bo', 'Helps in the #garden'],
      ['project:garden', 'I mention #garden myself'],
    ],
  );
  const result = backlinks(state, 'project:garden');

  it('groups mentions newest first, without its own notes, itself or records shown by a relation', () => {
    expect(result?.mentionedIn.notes.map((entry) => [entry.from, entry.date])).toEqual([
      ['item:n2', '2026-11-03'],
      ['item:n1', '2026-11-02'],
    ]);
    expect(result?.mentionedIn.wiki.map((entry) => entry.from)).toEqual(['person:bo']);
    expect(result?.mentionedIn.todos.map((entry) => [entry.from, entry.date])).toEqual([
      ['todo:t1', '2026-10-01'],
    ]);
    expect(result?.total).toBe(4);
  });

  it('cuts snippets around the first match and counts the others', () => {
    expect(result?.mentionedIn.notes[1]?.snippet).toEqual({
      before: 'dig the ',
      match: '#garden',
      after: ' beds, see #Garden again',
      more: 1,
    });
    const long = result?.mentionedIn.notes[0]?.snippet;
    expect(long?.before).toBe(`…${'x'.repeat(58)} `);
    expect(long?.match).toBe('the garden');
    expect(long?.after).toBe(` ${'y'.repeat(78)}…`);
  });

  it('lists the bound folder’s notes when another folder is given', () => {
    const other = backlinks(state, 'project:garden', { boundFolder: null });
    expect(other?.mentionedIn.notes.map((entry) => entry.from)).toContain('item:n3');
  });

  it('lists records pointing through a `linked` relation under linkedFrom', () => {
    const partner = org('partner', 'Partner', { related: 'org:acme' });
    const linked = backlinks(buildState([acme, partner]), 'org:acme');
    expect(linked?.linkedFrom).toEqual([
      { from: 'org:partner', rel: 'org.related', field: 'related' },
    ]);
    expect(linked?.total).toBe(1);
  });

  it('leaves out a todo that mentions a person it also links', () => {
    const both = todo('t3', 'Call @ana', { links: { people: ['person:ana'] } });
    const onlyMention = todo('t4', 'Email @ana');
    const people = backlinks(buildState([ana, both, onlyMention]), 'person:ana');
    expect(people?.mentionedIn.todos.map((entry) => entry.from)).toEqual(['todo:t4']);
  });

  it('is nothing for a record that does not exist', () => {
    expect(backlinks(state, 'project:gone')).toBeNull();
  });

  it('falls back to the start of the text when no token matches', () => {
    expect(snippetOf('no mention here', new Set(['tag:x']))).toEqual({
      before: 'no mention here',
      match: '',
      after: '',
      more: 0,
    });
  });

  it('places a place’s and an invoice’s mentions in their groups', () => {
    const home = place('home', 'Home');
    const bill = { ...invoice, internalNote: 'Rent for #home' };
    const groups = backlinks(buildState([home, bill]), 'place:home')?.mentionedIn;
    expect(groups?.invoices.map((entry) => entry.from)).toEqual(['invoice:i1']);
  });
});

describe('renameMentions', () => {
  it.each([
    [
      'every mention, any case',
      'Ask @Ana and @ana.',
      'mention',
      'ana',
      'anna',
      'Ask @anna and @anna.',
    ],
    ['keeps trailing hyphens', 'with @ana- and', 'mention', 'ana', 'anna', 'with @anna- and'],
    [
      'leaves longer handles and code alone',
      '@anabel `@ana` @ana',
      'mention',
      'ana',
      'x',
      '@anabel `@ana` @x',
    ],
    ['tags', '#garden, #Garden-x', 'tag', 'garden', 'yard', '#yard, #Garden-x'],
    [
      'does not turn a mention into a tag',
      '@garden #garden',
      'tag',
      'garden',
      'yard',
      '@garden #yard',
    ],
    ['leaves e-mail addresses alone', 'ana@ana.si', 'mention', 'ana', 'x', 'ana@ana.si'],
  ] as const)('%s', (_name, text, kind, from, to, expected) => {
    expect(renameMentions(text, kind, from, to)).toBe(expected);
  });
});

describe('headingId', () => {
  it('numbers repeats and strips marks', () => {
    const used = new Set<string>();
    expect(
      ['Intro', 'Intro', 'Čas in prostor!', '¿?', 'Intro'].map((text) => headingId(text, used)),
    ).toEqual(['h-intro', 'h-intro-2', 'h-cas-in-prostor', 'h-section', 'h-intro-3']);
  });

  it('cuts to 60 characters', () => {
    expect(headingId('a'.repeat(80), new Set())).toBe(`h-${'a'.repeat(60)}`);
  });

  it('skips a suffix another heading already has', () => {
    const used = new Set<string>();
    expect(
      ['Plan', 'Plan 3', 'Plan', 'Plan', 'Plan 2', 'Plan'].map((text) => headingId(text, used)),
    ).toEqual(['h-plan', 'h-plan-3', 'h-plan-2', 'h-plan-4', 'h-plan-2-2', 'h-plan-5']);
  });

  it('gives every heading of a text the first free suffix, as a search from -2 would', () => {
    const firstFree = (text: string, used: Set<string>): string => {
      const base = headingId(text, new Set());
      let id = base;
      for (let n = 2; used.has(id); n++) id = `${base}-${n}`;
      used.add(id);
      return id;
    };
    const titles = fc.array(fc.constantFrom('Plan', 'Plan 2', 'Plan 3', 'Plan 2 2', 'Notes', ''), {
      maxLength: 40,
    });
    fc.assert(
      fc.property(titles, (texts) => {
        const used = new Set<string>();
        const expected = new Set<string>();
        expect(texts.map((text) => headingId(text, used))).toEqual(
          texts.map((text) => firstFree(text, expected)),
        );
      }),
    );
  });
});
