import { describe, expect, it } from 'vitest';
import { buildState } from '../../records/index';
import { folder, note, project, todo } from '../../records/testing/fixtures';
import { parseLocation } from '../router/routes';
import { breadcrumbPath, shownCrumbs, type Crumb } from './breadcrumbs';

const TODAY = '2026-03-05';
const state = buildState([
  folder('work', { title: 'Work' }),
  folder('minutes', { title: 'Minutes', parent: 'folder:work' }),
  folder('inbox', { title: 'Inbox', parent: null, locked: true }),
  note('standup', 'Standup', { body: { folder: 'folder:minutes' } }),
  note('diary', 'Diary', { body: { folder: 'folder:work', date: '2026-03-04' } }),
  project('garden', 'Garden'),
  todo('seeds', 'Buy seeds', { task: { status: 'done', done: '2026-03-01T10:00:00' } }),
]);

const path = (hash: string): Crumb[] =>
  breadcrumbPath(
    parseLocation(hash, { today: TODAY, phone: false }).route,
    state,
    TODAY,
    () => undefined,
  );

describe('breadcrumbPath', () => {
  it.each<[string, Crumb[]]>([
    ['#/settings', [{ label: 'Settings' }]],
    ['#/nowhere', [{ label: 'Not found' }]],
    ['#/calendar/day/2026-03-05', [{ label: 'Calendar', href: '#/calendar' }, { label: '5. 3.' }]],
    [
      '#/calendar/month/2026-03',
      [{ label: 'Calendar', href: '#/calendar' }, { label: 'March 2026' }],
    ],
    ['#/todos', [{ label: 'Todos' }]],
    ['#/todos/today', [{ label: 'Todos', href: '#/todos' }, { label: 'Today' }]],
    ['#/todos/seeds', [{ label: 'Todos', href: '#/todos' }, { label: 'Done' }]],
    [
      '#/todos/p/garden',
      [
        { label: 'Todos', href: '#/todos' },
        { label: 'Garden', id: 'project:garden', renamable: true },
      ],
    ],
    ['#/todos/p/nothing', [{ label: 'Todos' }]],
    ['#/notes', [{ label: 'Notes' }]],
    [
      '#/notes/standup',
      [
        { label: 'Notes', href: '#/notes' },
        { label: 'Work', href: '#/notes/f/work', id: 'folder:work' },
        { label: 'Minutes', href: '#/notes/f/minutes', id: 'folder:minutes' },
        { label: 'Standup', id: 'item:standup', renamable: true },
      ],
    ],
    [
      '#/notes/diary',
      [
        { label: 'Notes', href: '#/notes' },
        { label: 'Work', href: '#/notes/f/work', id: 'folder:work' },
        { label: 'Diary', id: 'item:diary', renamable: false },
      ],
    ],
    [
      '#/notes/f/minutes',
      [
        { label: 'Notes' },
        { label: 'Work', href: '#/notes/f/work', id: 'folder:work' },
        { label: 'Minutes', id: 'folder:minutes', renamable: true },
      ],
    ],
    [
      '#/notes/f/inbox',
      [{ label: 'Notes' }, { label: 'Inbox', id: 'folder:inbox', renamable: false }],
    ],
    ['#/people/ana', [{ label: 'People' }, { label: 'Not found' }]],
    ['#/money', []],
  ])('%s', (hash, expected) => expect(path(hash)).toEqual(expected));

  it('gives a week its range from Monday to Sunday', () => {
    const [, week] = path('#/calendar/week/2026-03-02');
    expect(week?.label).toMatch(/^2\.–8\. 3\.$/);
  });
});

describe('shownCrumbs', () => {
  it('keeps the first and last entry and shows a first "Notes" as the recordings', () => {
    expect(shownCrumbs(path('#/notes/standup'))).toEqual([
      { label: 'Recordings', href: '#/notes' },
      { label: 'Standup', id: 'item:standup', renamable: true },
    ]);
    expect(shownCrumbs(path('#/notes'))).toEqual([{ label: 'Recordings', href: '#/notes' }]);
    expect(shownCrumbs([])).toEqual([]);
  });
});
