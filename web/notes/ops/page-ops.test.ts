import { describe, expect, it } from 'vitest';
import { bodyOf, recordById, type WorkspaceState } from '../../records/index';
import { refusal, run, shapeOf, workspace } from '../../records/ops/testing/test-kit';
import { folder, note, page } from '../testing/records';
import './index';

const WORK = folder('work', 'Work', null);

describe('page.create', () => {
  it('creates a note as an item with a unique slug, its folder and a heading body', () => {
    const base = workspace([WORK, note('plan', 'Plan old', 'folder:work')]);
    const { state, result } = run(base, 'page.create', {
      id: 'note:n1',
      type: 'note',
      title: '  Plan  ',
      folder: 'folder:work',
    });
    expect(recordById(state, 'note:n1')).toMatchObject({
      type: 'item',
      slug: 'plan-2',
      title: 'Plan',
      body: { folder: 'folder:work' },
    });
    expect(bodyOf(state, 'note:n1')).toBe('# Plan\n\n');
    expect(result.toast).toEqual({ text: 'Created Plan', undo: true, name: 'Plan' });
    expect(result.nav).toBe('#/notes/plan-2');
  });

  it('makes a wiki page with its heading in a folder of its own in the Wiki', () => {
    const { state: withFolder } = run(workspace([]), 'folder.create', {
      id: 'folder:soil',
      tree: 'wiki',
      title: 'Soil',
      parent: 'folder:wiki-topics',
    });
    const { state } = run(withFolder, 'page.create', {
      id: 'topic:t1',
      type: 'topic',
      title: 'Compost',
      folder: 'folder:soil',
    });
    expect(recordById(state, 'topic:t1')).toMatchObject({ folder: 'folder:soil', sources: [] });
    expect(bodyOf(state, 'topic:t1')).toBe('# Compost\n\n');
  });

  it('files a note without a folder in the Inbox and links the event it is about', () => {
    const event = {
      id: 'item:ev',
      type: 'item',
      slug: 'ev',
      title: 'Review',
      time: {
        start: '2026-10-20T10:00:00',
        end: '2026-10-20T11:00:00',
        allDay: false,
        source: 'orbo',
      },
    };
    const { state } = run(workspace([event]), 'page.create', {
      id: 'note:n2',
      type: 'note',
      title: 'Notes from review',
      props: { event: 'item:ev' },
    });
    expect(recordById(state, 'note:n2')).toMatchObject({
      body: { folder: 'folder:notes-inbox' },
      links: { about: 'item:ev' },
    });
  });

  it('refuses a duplicate title with a suggestion naming the folder, then a number', () => {
    const base = workspace([WORK, note('plan', 'Plan', 'folder:work')]);
    const first = refusal(base, 'page.create', {
      id: 'note:x',
      type: 'note',
      title: 'plan',
      folder: 'folder:work',
    });
    expect(shapeOf(first)).toEqual({
      code: 'duplicate-title',
      message: 'A note called Plan exists',
      field: 'title',
    });
    expect(first.hint).toBe('plan · Work');

    const taken = workspace([
      WORK,
      note('plan', 'Plan', 'folder:work'),
      note('plan-w', 'Plan · Work', 'folder:work'),
    ]);
    expect(
      refusal(taken, 'page.create', {
        id: 'note:x',
        type: 'note',
        title: 'Plan',
        folder: 'folder:work',
      }).hint,
    ).toBe('Plan 2');
    expect(
      refusal(base, 'page.create', {
        id: 'note:x',
        type: 'note',
        title: 'Plan',
        folder: 'folder:gone',
      }).message,
    ).toBe('Folder not found.');
  });

  it('names the kind of the page that holds the title', () => {
    const base = workspace([
      page('person', 'ana', 'Ana Novak', 'folder:wiki-people', { handle: 'ana', tags: [] }),
    ]);
    expect(
      refusal(base, 'page.create', { id: 'note:x', type: 'note', title: 'ana novak' }).message,
    ).toBe('A person called Ana Novak exists');
  });

  it.each([
    [{ id: 'invoice:x', type: 'invoice', title: 'X' }, 'invoice is not a page type'],
    [{ id: 'item:x', type: 'note', title: 'X' }, 'Bad id'],
    [{ id: 'note:x', type: 'note', title: '   ' }, "Name can't be empty"],
    [{ id: 'note:x', type: 'note', title: 'x'.repeat(201) }, 'Name is too long'],
    [
      { id: 'note:x', type: 'note', title: 'X', folder: 'folder:wiki-topics' },
      'Notes stay in Notes.',
    ],
    [
      { id: 'person:x', type: 'person', title: 'X', folder: 'folder:wiki-topics' },
      'People live in People.',
    ],
    [
      { id: 'org:x', type: 'org', title: 'X', folder: 'folder:wiki-people' },
      'Organizations live in People › Organizations.',
    ],
    [{ id: 'project:x', type: 'project', title: 'X' }, 'boundFolderId required'],
  ])('refuses %o', (args, message) => {
    expect(refusal(workspace([WORK]), 'page.create', args).message).toBe(message);
  });

  it('gives a person a unique handle from the first word and empty tags', () => {
    const base = workspace([
      page('person', 'ana', 'Ana Old', 'folder:wiki-people', { handle: 'ana', tags: [] }),
    ]);
    const { state, result } = run(base, 'page.create', {
      id: 'person:p',
      type: 'person',
      title: 'Ana Novak',
    });
    expect(recordById(state, 'person:p')).toMatchObject({
      slug: 'ana-novak',
      handle: 'ana-2',
      tags: [],
      folder: 'folder:wiki-people',
    });
    expect(bodyOf(state, 'person:p')).toBe('');
    expect(result.nav).toBe('#/people/ana-novak');
  });

  it('drops company suffixes from an organisation handle', () => {
    const { state } = run(workspace(), 'page.create', {
      id: 'org:o',
      type: 'org',
      title: 'Acme Tools d.o.o.',
    });
    expect(recordById(state, 'org:o')).toMatchObject({
      handle: 'acme-tools',
      folder: 'folder:wiki-people-organizations',
    });
  });

  it('gives a place its defaults, converted properties and its own notes folder', () => {
    const { state, result } = run(workspace(), 'page.create', {
      id: 'place:p',
      type: 'place',
      title: 'Lake house',
      boundFolderId: 'folder:lake',
      props: { address: 'Shore 1', listingName: '', tag: 'ignored', sharedMeters: 'yes' },
    });
    expect(recordById(state, 'place:p')).toMatchObject({
      tag: 'lake',
      kind: 'Other',
      address: 'Shore 1',
      color: 'gray',
      units: [],
      readings: [],
      monthlyBills: [],
      sharedMeters: true,
      utilitiesToTenant: false,
    });
    expect(recordById(state, 'place:p')?.listingName).toBeUndefined();
    expect(recordById(state, 'folder:lake')).toMatchObject({
      title: 'Lake house',
      tree: 'notes',
      parent: 'folder:notes-places',
      dir: 'lake-house',
      locked: false,
      bind: 'place:p',
    });
    expect(result.activity.map((entry) => entry.text)).toEqual(['Created Lake house']);
  });

  it('gives a project the least used colour, status Active, and its own toast', () => {
    const blue = page('project', 'a', 'A', 'folder:wiki-projects', {
      tag: 'a',
      status: 'Active',
      color: 'blue',
    });
    const { state, result } = run(workspace([blue]), 'page.create', {
      id: 'project:p',
      type: 'project',
      title: '2027 plans',
      boundFolderId: 'folder:plans',
    });
    expect(recordById(state, 'project:p')).toMatchObject({
      tag: 'project-2027',
      status: 'Active',
      color: 'plum',
    });
    expect(result.toast?.text).toBe('Created project 2027 plans');
  });
});

describe('page.rename', () => {
  function renamed(base: WorkspaceState, id: string, title: string, addAlias?: boolean) {
    return run(base, 'page.rename', { id, title, ...(addAlias === undefined ? {} : { addAlias }) });
  }

  it('renames the first heading when it repeats the old title, keeping its indent', () => {
    const base = workspace(
      [note('n', 'Plan', 'folder:notes-ideas')],
      [['note:n', '\n  # plan\n\ntext']],
    );
    const { state, result } = renamed(base, 'note:n', 'Plan B');
    expect(bodyOf(state, 'note:n')).toBe('\n  # Plan B\n\ntext');
    expect(recordById(state, 'note:n')).toMatchObject({ title: 'Plan B', aliases: ['Plan'] });
    expect(result.toast).toEqual({ text: 'Renamed to Plan B', undo: true, name: 'Plan B' });
    expect(result.activity[0]?.text).toBe('Renamed Plan to Plan B');
    expect(result.nav).toBe('#/notes/n');
  });

  it('leaves a body whose first heading differs alone', () => {
    const base = workspace([note('n', 'Plan', 'folder:notes-ideas')], [['note:n', '# Goals\n']]);
    expect(bodyOf(renamed(base, 'note:n', 'Plan B').state, 'note:n')).toBe('# Goals\n');
  });

  it.each([
    ['a change of case adds no alias', 'Plan', 'plan', undefined, [], []],
    ['addAlias false adds none', 'Plan', 'Goals', false, [], []],
    ['an existing alias is not repeated', 'Plan', 'Goals', undefined, ['Plan'], ['Plan']],
    ['an alias equal to the new title goes', 'Plan', 'Goals', undefined, ['goals'], ['Plan']],
  ])('%s', (_, old, title, addAlias, aliases, expected) => {
    const base = workspace([note('n', old, 'folder:notes-ideas', { aliases })]);
    expect(recordById(renamed(base, 'note:n', title, addAlias).state, 'note:n')?.aliases).toEqual(
      expected,
    );
  });

  it('renames the body title of a meeting note and the folders bound to a project', () => {
    const base = workspace([
      note('m', 'Review', 'folder:notes-meetings', {
        body: { title: 'Review · 5. 3.', slug: 'review' },
      }),
      page('project', 'g', 'Garden', 'folder:wiki-projects', { tag: 'garden', status: 'Active' }),
      folder('g', 'Garden', 'folder:notes-projects', { bind: 'project:g' }),
    ]);
    const meeting = renamed(base, 'note:m', 'Review notes').state;
    expect(recordById(meeting, 'note:m')).toMatchObject({
      title: 'Review',
      body: { title: 'Review notes' },
    });
    const project = renamed(base, 'project:g', 'Yard').state;
    expect(recordById(project, 'folder:g')?.title).toBe('Yard');
  });

  it.each([
    [
      'a daily note',
      'note:d',
      'X',
      { code: 'locked', message: 'Daily notes are named by their date.', field: 'title' },
    ],
    [
      'a folder',
      'folder:notes-ideas',
      'X',
      { code: 'invalid', message: 'Only pages can be renamed' },
    ],
    [
      'a taken title',
      'note:n',
      'Other',
      { code: 'duplicate-title', message: 'A note called Other exists', field: 'title' },
    ],
  ])('refuses %s', (_, id, title, expected) => {
    const base = workspace([
      note('d', 'Tue 20 Oct', 'folder:notes-daily', { body: { date: '2026-10-20' } }),
      note('n', 'Plan', 'folder:notes-ideas'),
      note('o', 'Other', 'folder:notes-ideas'),
    ]);
    expect(shapeOf(refusal(base, 'page.rename', { id, title }))).toEqual(expected);
  });

  it('does nothing for the same title', () => {
    const base = workspace([note('n', 'Plan', 'folder:notes-ideas')]);
    expect(renamed(base, 'note:n', ' Plan ').result.changes).toEqual([]);
  });
});

describe('key.change', () => {
  const ana = page('person', 'ana', 'Ana', 'folder:wiki-people', { handle: 'ana', tags: [] });
  const bor = page('person', 'bor', 'Bor', 'folder:wiki-people', { handle: 'bor', tags: [] });
  const todo = {
    id: 'item:t',
    type: 'item',
    slug: 't',
    title: 'Call @ana and @Ana',
    task: { status: 'todo', done: null },
  };

  it('rewrites mentions in note bodies and todo titles, and counts them', () => {
    const base = workspace(
      [ana, todo, note('n', 'N', 'folder:notes-ideas')],
      [['note:n', 'Met @ana today. `@ana` in code stays.']],
    );
    const { state, result } = run(base, 'key.change', { id: 'person:ana', key: '@Ana-N' });
    expect(recordById(state, 'person:ana')?.handle).toBe('ana-n');
    expect(bodyOf(state, 'note:n')).toBe('Met @ana-n today. `@ana` in code stays.');
    expect(recordById(state, 'item:t')?.title).toBe('Call @ana-n and @ana-n');
    expect(result.toast?.text).toBe('Changed @ana to @ana-n in 3 places');
    expect(result.activity[0]?.text).toBe('Changed @ana to @ana-n');
  });

  it('rewrites a tag whatever its case, and leaves longer tags and other texts alone', () => {
    const garden = page('project', 'g', 'Garden', 'folder:wiki-projects', {
      tag: 'garden',
      status: 'Active',
    });
    const base = workspace(
      [garden, note('a', 'A', 'folder:notes-ideas'), note('b', 'B', 'folder:notes-ideas')],
      [
        ['note:a', 'For #GARDEN and #gardening, not mail@garden.'],
        ['note:b', 'Nothing here.'],
      ],
    );
    const { state, result } = run(base, 'key.change', { id: 'project:g', key: 'yard' });
    expect(bodyOf(state, 'note:a')).toBe('For #yard and #gardening, not mail@garden.');
    expect(bodyOf(state, 'note:b')).toBe('Nothing here.');
    expect(result.toast?.text).toBe('Changed #garden to #yard in 1 place');
  });

  it('returns generated pages for regeneration instead of rewriting them', () => {
    const base = workspace([ana, bor], [['person:bor', 'Works with @ana.']]);
    const { state, result } = run(base, 'key.change', { id: 'person:ana', key: 'anna' });
    expect(bodyOf(state, 'person:bor')).toBe('Works with @ana.');
    expect(result.regenerate).toEqual(['person:bor']);
    expect(result.toast?.text).toBe('Changed @ana to @anna');
  });

  it.each([
    [
      'a taken handle',
      'person:ana',
      'BOR',
      { code: 'duplicate-title', message: '@bor is taken', field: 'key' },
    ],
    [
      'a digit first',
      'person:ana',
      '9lives',
      { code: 'invalid', message: 'Use letters, digits and dashes', field: 'key' },
    ],
    [
      'no letters',
      'person:ana',
      '@',
      { code: 'invalid', message: 'Use letters, digits and dashes', field: 'key' },
    ],
    [
      'a note',
      'note:n',
      'x',
      {
        code: 'invalid',
        message: 'Only people, organizations, projects and places have a handle or tag',
      },
    ],
  ])('refuses %s', (_, id, key, expected) => {
    const base = workspace([ana, bor, note('n', 'N', 'folder:notes-ideas')]);
    expect(shapeOf(refusal(base, 'key.change', { id, key }))).toEqual(expected);
  });

  it('does nothing when the key is unchanged', () => {
    expect(
      run(workspace([ana]), 'key.change', { id: 'person:ana', key: '@ana' }).result.changes,
    ).toEqual([]);
  });
});

describe('page.archive and page.restore', () => {
  it('archives with a toast and restores, each doing nothing the second time', () => {
    const base = workspace([note('n', 'Plan', 'folder:notes-ideas')]);
    const archived = run(base, 'page.archive', { id: 'note:n' });
    expect(recordById(archived.state, 'note:n')?.archived).toBe('2026-10-20T10:00:00');
    expect(archived.result.toast).toEqual({ text: 'Archived Plan', undo: true, name: 'Plan' });
    expect(run(archived.state, 'page.archive', { id: 'note:n' }).result.changes).toEqual([]);
    const restored = run(archived.state, 'page.restore', { id: 'note:n' });
    expect(recordById(restored.state, 'note:n')?.archived).toBeNull();
    expect(restored.result.toast?.text).toBe('Restored Plan');
    expect(run(restored.state, 'page.restore', { id: 'note:n' }).result.changes).toEqual([]);
  });

  it.each([
    ['the user', 'person:me', { code: 'forbidden', message: "This is you. It can't be archived." }],
    ['a folder', 'folder:notes-ideas', { code: 'invalid', message: 'Only pages can be archived' }],
  ])('refuses %s', (_, id, expected) => {
    expect(shapeOf(refusal(workspace(), 'page.archive', { id }))).toEqual(expected);
  });
});

describe('body.set', () => {
  const base = () => workspace([note('n', 'Plan', 'folder:notes-ideas')], [['note:n', '# Plan\n']]);

  it('replaces a changed body and logs the edit', () => {
    const { state, result } = run(base(), 'body.set', { id: 'note:n', body: '# Plan\nmore' });
    expect(bodyOf(state, 'note:n')).toBe('# Plan\nmore');
    expect(result.activity[0]?.text).toBe('Edited Plan');
    expect(run(base(), 'body.set', { id: 'note:n', body: '# Plan\n' }).result.changes).toEqual([]);
  });

  it('passes 600000 characters but refuses more than a megabyte', () => {
    expect(
      run(base(), 'body.set', { id: 'note:n', body: 'x'.repeat(600000) }).result.changes,
    ).toHaveLength(1);
    expect(refusal(base(), 'body.set', { id: 'note:n', body: 'x'.repeat(1048577) }).message).toBe(
      'A page is limited to 1 MB',
    );
    expect(refusal(base(), 'body.set', { id: 'folder:notes-ideas', body: 'x' }).message).toBe(
      'Only pages have a body',
    );
  });
});
