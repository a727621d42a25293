import { describe, expect, it } from 'vitest';
import { project } from '../../records/testing/fixtures';
import { TODAY } from '../testing/workspace';
import { emptyText, groupingOf, quickAddOf, viewTitle } from './page-texts';
import type { PageView } from './todo-views';

const fixed = (kind: 'all' | 'today' | 'upcoming' | 'anytime' | 'done'): PageView => ({
  kind,
  key: kind,
});
const garden: PageView = {
  kind: 'project',
  key: 'p:project:garden',
  rec: project('garden', 'Garden'),
};
const untitled: PageView = {
  kind: 'place',
  key: 'at:place:shed',
  rec: { ...project('shed', ''), id: 'place:shed', type: 'place' },
};

describe('what a view of the todos page says', () => {
  it.each([
    [fixed('all'), 'All', 'Add a todo…', {}, 'project'],
    [fixed('today'), 'Today · Tue 20. 10.', 'Add a todo for today…', { day: '2026-10-20' }, 'day'],
    [fixed('upcoming'), 'Upcoming', 'Add a todo for tomorrow…', { day: '2026-10-21' }, 'day'],
    [fixed('anytime'), 'Anytime', 'Add a todo…', {}, 'project'],
    [garden, 'Garden', 'Add a todo to Garden…', { context: 'project:garden' }, 'status'],
    [untitled, 'shed', 'Add a todo for shed…', { context: 'place:shed' }, 'status'],
  ])('%o', (page, title, placeholder, defaults, grouping) => {
    expect(viewTitle(page, TODAY)).toBe(title);
    expect(quickAddOf(page, TODAY)).toEqual({ defaults, placeholder });
    expect(groupingOf(page, null, undefined)).toBe(grouping);
  });

  it('has no quick add in the Done view, which always groups by completion day', () => {
    expect(quickAddOf(fixed('done'), TODAY)).toBeUndefined();
    expect(groupingOf(fixed('done'), 'status', 'none')).toBe('completion');
  });

  it.each([
    ['status', 'none', 'status'],
    ['colour', 'none', 'none'],
    [null, 'colour', 'project'],
  ])('takes the route grouping %s over the stored %s: %s', (query, stored, grouping) => {
    expect(groupingOf(fixed('all'), query, stored)).toBe(grouping);
  });

  it.each([
    [fixed('all'), { text: 'No open todos.', action: { label: 'Add one' } }],
    [
      fixed('today'),
      {
        text: 'Nothing for today.',
        action: { label: 'Pick something from Anytime ›', href: '#/todos/anytime' },
      },
    ],
    [
      fixed('upcoming'),
      { text: 'Nothing planned ahead.', action: { label: 'Anytime ›', href: '#/todos/anytime' } },
    ],
    [
      fixed('anytime'),
      { text: 'Every todo has a day.', action: { label: 'All todos ›', href: '#/todos' } },
    ],
    [fixed('done'), { text: 'Nothing done yet.' }],
    [garden, { text: 'No open todos in Garden.', action: { label: 'Add one' } }],
    [untitled, { text: 'No open todos for shed.', action: { label: 'Add one' } }],
  ])('an empty %o reads %o', (page, text) => {
    expect(emptyText(page)).toEqual(text);
  });
});
