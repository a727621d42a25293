import { describe, expect, it } from 'vitest';
import { descriptorOf } from '../../records/index';
import { workspace } from '../../records/ops/testing/test-kit';
import { folder, note, page } from '../testing/records';
import { readAmount } from '../pages/prop-values';
import { createTypeFor, folderMeta, pagePreview, updateLabel } from './folder-rows';
import { dayHeading, resolveNoteAddress } from './note-address';
import { addableFields, addHint, propertyRows, valueText } from './property-rows';
import { treeRows } from './tree-rows';

const TODAY = '2026-10-20';

describe('folder rows', () => {
  it.each([
    ['2026-10-20T08:00:00', 'today'],
    ['2026-10-17T08:00:00', 'Sat'],
    ['2026-10-10T08:00:00', '10. 10.'],
    ['2025-12-24T08:00:00', '24. 12. 2025'],
  ])('labels an update on %s as %s', (updated, label) => {
    expect(updateLabel(updated, TODAY)).toBe(label);
  });

  it.each([
    ['a heading that repeats the title', 'Plan', {}, '# plan\n\nSoil first.', 'Soil first.'],
    ['a heading that differs', 'Plan', {}, '# Goals\nSoil', 'Goals Soil'],
    [
      'a daily note’s long date',
      'Tue 20 Oct',
      { body: { date: TODAY } },
      '# Tuesday, 20 October 2026\n\nRan.',
      'Ran.',
    ],
  ])('previews the body leaving out %s', (_, title, extra, body, preview) => {
    const record = note('n', title, 'folder:x', extra);
    expect(pagePreview(record, title, body)).toBe(preview);
  });

  it('cuts the preview to 160 characters', () => {
    expect(pagePreview(note('n', 'N', 'folder:x'), 'N', 'word '.repeat(100))).toHaveLength(160);
  });

  it('writes the meta line with counts and the page a folder belongs to', () => {
    const state = workspace([
      page('place', 'h', 'Home', 'folder:wiki-places', { tag: 'home' }),
      folder('h', 'Home', 'folder:notes-places', { bind: 'place:h' }),
      folder('s', 'Sub', 'folder:h'),
      note('a', 'A', 'folder:s'),
    ]);
    const bound = state.recs.get('folder:h');
    if (bound?.type !== 'folder') throw new Error('no folder');
    expect(folderMeta(state, bound as never)).toEqual({
      text: 'Folder · 1 note · 1 folder',
      boundTo: { title: 'Home', href: '#/places/h' },
    });
  });

  it.each([
    ['folder:notes-ideas', 'note'],
    ['folder:wiki-projects', 'project'],
    ['folder:wiki-people-organizations', 'org'],
    ['folder:wiki-business', 'topic'],
  ])('creates in %s a %s', (id, type) => {
    const found = workspace().recs.get(id);
    expect(createTypeFor(found as never)).toBe(type);
  });
});

describe('note address', () => {
  it.each([
    ['2026-03-05', 'Thu 5. 3.'],
    ['2025-03-05', 'Wed 5. 3. 2025'],
  ])('heads the day %s as %s', (date, heading) => {
    expect(dayHeading(date, TODAY)).toBe(heading);
  });

  it('finds a note by its body slug before anything else', () => {
    const state = workspace([
      note('m', 'Review', 'folder:notes-meetings', { body: { slug: 'review-5-3' } }),
    ]);
    expect(resolveNoteAddress(state, 'review-5-3', TODAY)).toMatchObject({ kind: 'note' });
    expect(resolveNoteAddress(state, '2026-02-30', TODAY)).toEqual({ kind: 'missing' });
  });
});

describe('property rows', () => {
  it('lists shown fields and fields with values in the shown order, never handle or tag', () => {
    const project = page('project', 'g', 'Garden', 'folder:wiki-projects', {
      tag: 'garden',
      status: 'Active',
      color: 'teal',
      rate: 123456,
    });
    const rows = propertyRows(workspace([project]), project, { today: TODAY });
    expect(rows.map((row) => [row.field.key, row.text])).toEqual([
      ['client', ''],
      ['status', 'Active'],
      ['repo', ''],
      ['rate', '1.234,56 € / h'],
      ['color', 'teal'],
    ]);
    expect(rows.find((row) => row.field.key === 'color')?.clearable).toBe(true);
    expect(addableFields(project, rows)).toEqual([]);
  });

  it('names linked records and shows a missing one as deleted', () => {
    const acme = page('org', 'acme', 'Acme', 'folder:wiki-people-organizations', {
      handle: 'acme',
    });
    const project = page('project', 'g', 'Garden', 'folder:wiki-projects', { tag: 'garden' });
    const state = workspace([acme, project]);
    const client = descriptorOf('project')?.fields.find((field) => field.key === 'client');
    if (!client) throw new Error('projects have a client');
    expect(valueText(state, client, 'org:acme', TODAY)).toBe('Acme');
    expect(valueText(state, client, 'org:gone', TODAY)).toBe('Deleted');
  });

  it('names the first four addable fields in the hint', () => {
    const person = page('person', 'p', 'Ana', 'folder:wiki-people', { handle: 'ana', tags: [] });
    const rows = propertyRows(workspace([person]), person, { today: TODAY });
    expect(addHint(addableFields(person, rows))).toBe(
      'Link Organization… · Role · Language · Channel …',
    );
    expect(descriptorOf('person')?.shown).toEqual(rows.map((row) => row.field.key));
  });
});

describe('amounts', () => {
  it.each([
    ['1.234,56', 123456],
    ['12,5', 1250],
    ['12.5', 1250],
    ['1.234', 123400],
    ['€ 7', 700],
    ['1,2,3', null],
    ['abc', null],
  ])('reads %s as %s cents', (text, cents) => {
    expect(readAmount(text)).toBe(cents);
  });
});

describe('knowledge tree rows', () => {
  it('lists top-level folders and the subfolders of open ones, with depth', () => {
    const state = workspace([
      folder('w', 'Work', null),
      folder('c', 'Clients', 'folder:w'),
      note('a', 'A', 'folder:c'),
    ]);
    const closed = treeRows(state, 'notes', new Set());
    expect(closed.find((row) => row.id === 'folder:w')).toMatchObject({
      hasChildren: true,
      open: false,
      count: 1,
    });
    expect(closed.some((row) => row.id === 'folder:c')).toBe(false);
    const open = treeRows(state, 'notes', new Set(['folder:w']));
    expect(open.find((row) => row.id === 'folder:c')).toMatchObject({
      depth: 1,
      href: '#/notes/f/c',
    });
  });
});
