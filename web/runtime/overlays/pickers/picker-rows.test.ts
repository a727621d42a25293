import { describe, expect, it } from 'vitest';
import { buildState } from '../../../records/index';
import { folder, note, person, project } from '../../../records/testing/fixtures';
import { choiceRows, choiceSearch } from './choice-rows';
import { dateRows, monthGrid, parseDateText, valueText, yearGrid } from './date-rows';
import { basicFolderTargets, folderRows } from './folder-rows';
import { relationRows } from './relation-rows';

describe('folder picker rows', () => {
  const state = buildState([
    folder('notes-inbox', { title: 'Inbox' }),
    folder('work', { title: 'Work' }),
    folder('clients', { title: 'Clients', parent: 'folder:work' }),
    folder('cebele', { title: 'Čebele' }),
    folder('zadnje', { title: 'Zadnje' }),
    folder('topics', { title: 'Topics', tree: 'wiki' }),
    note('a1', 'Lease', { body: { folder: 'folder:work' } }),
    note('a2', 'Meter', { body: { folder: 'folder:clients' } }),
  ]);

  it('lists the other folders of the tree in tree order, the current one first', () => {
    const choices = basicFolderTargets(state, ['item:a1']);
    expect(choices.tree).toBe('notes');
    expect(
      folderRows(state, choices, '').map((row) => [row.title, row.depth, row.current]),
    ).toEqual([
      ['Work', 0, true],
      ['Čebele', 0, false],
      ['Inbox', 0, false],
      ['Clients', 1, false],
      ['Zadnje', 0, false],
    ]);
  });

  it('searches full paths, folded', () => {
    const choices = basicFolderTargets(state, ['item:a1']);
    expect(folderRows(state, choices, 'work › cli').map((row) => row.path)).toEqual([
      'Work',
      'Work › Clients',
    ]);
    expect(folderRows(state, choices, 'cebe').map((row) => row.path)).toEqual(['Work', 'Čebele']);
  });

  it('keeps a folder out of itself and everything inside it; records in different folders have no current one', () => {
    const moving = basicFolderTargets(state, ['folder:work']);
    expect(moving.current).toBeNull();
    expect(moving.targets).not.toContain('folder:work');
    expect(moving.targets).not.toContain('folder:clients');
    expect(basicFolderTargets(state, ['item:a1', 'item:a2']).current).toBeNull();
  });
});

describe('relation picker rows', () => {
  const state = buildState([
    project('harbour', 'Harbour lease'),
    project('archive', 'Harbour archive', { archived: '2026-01-01T00:00:00' }),
    project('cesta', 'Cesta'),
    person('ana', 'Ana Harbour'),
    person('bor', 'Bor'),
    note('n1', 'Harbour notes'),
  ]);
  const base = { to: ['project', 'note'], selected: [], label: 'Project', canCreate: true };

  it('without text: the selected first, then recent ones of the allowed kinds, then the remove row', () => {
    const rows = relationRows(
      state,
      { ...base, selected: ['project:cesta'], allowClear: true },
      '',
      ['person:bor', 'project:harbour', 'project:cesta', 'project:archive', 'item:n1'],
    );
    expect(rows.map((row) => row.label)).toEqual([
      'Cesta',
      'Harbour lease',
      'Harbour notes',
      'Remove project',
    ]);
  });

  it('with text: titles that start with it first, then those containing it, then create rows but for notes', () => {
    const rows = relationRows(state, { ...base, to: ['project', 'person', 'note'] }, ' harb ', []);
    expect(rows.map((row) => row.label)).toEqual([
      'Harbour lease',
      'Harbour notes',
      'Ana Harbour',
      'Create ‘harb’ as project',
      'Create ‘harb’ as person',
    ]);
  });

  it('offers no create rows when pages cannot be created', () => {
    const rows = relationRows(state, { ...base, canCreate: false }, 'zzz', []);
    expect(rows).toEqual([]);
  });
});

describe('date picker', () => {
  // 2026-10-14 is a Wednesday.
  const today = '2026-10-14';

  it.each([
    [
      'future days',
      {},
      ['Today', 'Tomorrow', 'This weekend', 'Next week', 'No date'],
      ['2026-10-14', '2026-10-15', '2026-10-17', '2026-10-19', null],
    ],
    [
      'past days',
      { near: today },
      ['Today', 'Yesterday', 'No date'],
      ['2026-10-14', '2026-10-13', null],
    ],
    [
      'months',
      { month: true },
      ['This month', 'Last month', 'No month'],
      ['2026-10', '2026-09', null],
    ],
    [
      'without clearing',
      { allowClear: false },
      ['Today', 'Tomorrow', 'This weekend', 'Next week'],
      ['2026-10-14', '2026-10-15', '2026-10-17', '2026-10-19'],
    ],
  ])('quick rows for %s', (_, mode, labels, values) => {
    const rows = dateRows(today, mode);
    expect(rows.map((row) => row.label)).toEqual(labels);
    expect(rows.map((row) => row.value)).toEqual(values);
  });

  it.each([
    ['jutri', {}, '2026-10-15'],
    ['fri', {}, '2026-10-16'],
    ['12. 10.', { near: '2026-01-03' }, '2025-10-12'],
    ['aug', { month: true }, '2026-08'],
    ['nonsense', {}, null],
    ['', {}, null],
  ])('reads %j', (text, mode, value) => {
    expect(parseDateText(text, today, mode)).toBe(value);
  });

  it('shows a parsed value as a short date or a month name', () => {
    expect(valueText('2026-10-16', today, {})).toBe('Fri 16. 10.');
    expect(valueText('2026-08', today, { month: true })).toBe('August 2026');
  });

  it('lays out 42 days from the Monday on or before the first, marking weekends, today and the pick', () => {
    const cells = monthGrid('2026-10', today, '2026-10-20');
    expect(cells).toHaveLength(42);
    expect(cells[0]?.day).toBe('2026-09-28');
    expect(cells[0]?.inMonth).toBe(false);
    expect(cells[3]?.day).toBe('2026-10-01');
    expect(cells.filter((cell) => cell.weekend)).toHaveLength(12);
    expect(cells.find((cell) => cell.today)?.day).toBe(today);
    expect(cells.find((cell) => cell.picked)?.day).toBe('2026-10-20');
    expect(cells[41]?.day).toBe('2026-11-08');
  });

  it('lays out the twelve months of a year', () => {
    const cells = yearGrid(2026, today, '2026-03');
    expect(cells.map((cell) => cell.label).join(' ')).toBe(
      'Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec',
    );
    expect(cells.find((cell) => cell.current)?.month).toBe('2026-10');
    expect(cells.find((cell) => cell.picked)?.month).toBe('2026-03');
  });
});

describe('choice list rows', () => {
  const query = {
    options: ['low', 'mid', 'high'],
    labels: { low: 'Nizka', mid: 'Srednja', high: 'Visoka' },
    value: 'mid',
    canCreate: false,
  };

  it.each([
    ['all options, the value checked', query, '', ['Nizka', 'Srednja ✓', 'Visoka']],
    ['filtered by folded label', query, 'SRE', ['Srednja ✓']],
    [
      'a clear row when a value is set',
      { ...query, allowClear: true },
      '',
      ['Nizka', 'Srednja ✓', 'Visoka', 'Clear'],
    ],
    [
      'no clear row without a value',
      { ...query, allowClear: true, value: null },
      '',
      ['Nizka', 'Srednja', 'Visoka'],
    ],
    ['a create row for new text', { ...query, canCreate: true }, 'urgent ', ['Create ‘urgent’']],
    ['no create row for an existing label', { ...query, canCreate: true }, 'visoka', ['Visoka']],
  ])('%s', (_, q, search, expected) => {
    const rows = choiceRows(q, search).map((row) =>
      row.kind === 'option' ? `${row.label}${row.checked ? ' ✓' : ''}` : row.label,
    );
    expect(rows).toEqual(expected);
  });

  it('has a search field from seven options, or when creating is allowed', () => {
    expect(choiceSearch({ options: ['a', 'b', 'c', 'd', 'e', 'f'], canCreate: false })).toBe(false);
    expect(choiceSearch({ options: ['a', 'b', 'c', 'd', 'e', 'f', 'g'], canCreate: false })).toBe(
      true,
    );
    expect(choiceSearch({ options: [], canCreate: true })).toBe(true);
  });
});
