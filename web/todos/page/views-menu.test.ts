import { describe, expect, it, vi } from 'vitest';
import { place, project } from '../../records/testing/fixtures';
import { todo, todosWorkspace } from '../testing/workspace';
import { resolveView } from './todo-views';
import { viewsMenu } from './views-menu';

// Today is Tuesday 20 October 2026. Garden (green) and Books come with the workspace, and the place Home; the shed's colour is not one of ours.
const state = todosWorkspace([
  project('nap', 'Nap', { status: 'Paused', color: 'teal' }),
  project('old', 'Old', { status: 'Done' }),
  place('attic', 'Attic', { color: 'plum' }),
  place('shed', 'Shed', { color: 'no colour' }),
  todo('late', 'Overdue', { task: { status: 'todo', done: null, day: '2026-10-18' } }),
  todo('free', 'Whenever', { task: { status: 'todo', done: null } }),
]);

const menuOf = (params: Record<string, string>, go = vi.fn()) =>
  viewsMenu(state, '2026-10-20', resolveView(state, params).view, go);

describe('the views menu of a phone', () => {
  it('lists the views with counts, the active and paused projects and the places, the current one checked', () => {
    const lines = menuOf({ view: 'project', slug: 'nap' }).map((item) =>
      [
        item.group ? `# ${item.label}` : item.checked ? `[${item.label}]` : item.label,
        item.hint ?? '',
      ]
        .join(' ')
        .trim(),
    );
    expect(lines).toEqual([
      'All 2',
      'Today 1',
      'Upcoming',
      'Anytime 1',
      'Done',
      '# Projects',
      'Books',
      'Garden',
      '[Nap] Paused',
      '# Places',
      'Attic',
      'Home',
      'Shed',
    ]);
  });

  it('marks projects and coloured places with their colour and other places with a pin', () => {
    const marks = Object.fromEntries(
      menuOf({ view: 'all' }).map((item) => [item.label, item.color ?? item.icon]),
    );
    expect([marks.Garden, marks.Nap, marks.Attic, marks.Shed]).toEqual([
      'green',
      'teal',
      'plum',
      'pin',
    ]);
    expect(marks.Books).toEqual(expect.any(String));
  });

  it.each([
    ['Today', '#/todos/today'],
    ['All', '#/todos'],
    ['Garden', '#/todos/p/garden'],
    ['Home', '#/todos/at/home'],
  ])('%s goes to %s', (label, hash) => {
    const go = vi.fn();
    menuOf({ view: 'today' }, go)
      .find((item) => item.label === label)
      ?.run?.();
    expect(go).toHaveBeenCalledWith(hash);
  });
});
