import { describe, expect, it } from 'vitest';
import { recordById } from '../../records/index';
import { ALEX, BOOKS, GARDEN, HOME, todo, todosWorkspace } from '../testing/workspace';
import { relatedTodos, sectionPlaceholder, shownRows, todosViewRoute } from './related-todos';

const open = (extra: Record<string, unknown> = {}) => ({
  task: { status: 'todo', done: null, ...extra },
});
const doneAt = (done: string) => ({ task: { status: 'done', done } });

const state = todosWorkspace([
  todo('context', 'Filed under the garden', {
    ...open({ day: '2026-10-22' }),
    links: { project: GARDEN },
  }),
  todo('place', 'At home, for the garden', { ...open(), links: { place: HOME, project: GARDEN } }),
  todo('about', 'About the garden', { ...open({ day: '2026-10-21' }), links: { about: GARDEN } }),
  todo('person', 'Ask about the garden', {
    ...open(),
    links: { people: [GARDEN, ALEX] },
  }),
  todo('timed', 'Timed in the garden', {
    task: { status: 'todo', done: null },
    time: {
      start: '2026-10-22T08:00:00',
      end: '2026-10-22T08:30:00',
      allDay: false,
      source: 'orbo',
    },
    links: { project: GARDEN },
  }),
  todo('other', 'Another project', { ...open(), links: { project: BOOKS } }),
  todo('archived', 'Put away', {
    ...open(),
    links: { project: GARDEN },
    archived: '2026-10-01T00:00:00',
  }),
  todo('done-old', 'Done long ago', {
    ...doneAt('2026-09-01T10:00:00'),
    links: { project: GARDEN },
  }),
  todo('done-new', 'Done today', { ...doneAt('2026-10-20T09:00:00'), links: { project: GARDEN } }),
]);

const keys = (views: readonly { slug: string }[]) => views.map((view) => view.slug);

describe('the todos a project page lists', () => {
  it('takes context, project, subject and people, open ones by day then time, undated last by rank', () => {
    const related = relatedTodos(state, GARDEN);
    expect(keys(related.open)).toEqual(['about', 'timed', 'context', 'person', 'place']);
    expect(keys(related.done)).toEqual(['done-new', 'done-old']);
  });

  it('a place lists only what is filed there', () => {
    expect(keys(relatedTodos(state, HOME).open)).toEqual(['place']);
  });

  it.each([
    [{ showDone: false, showAll: false }, ['about', 'timed', 'context', 'person', 'place']],
    [
      { showDone: true, showAll: true },
      ['about', 'timed', 'context', 'person', 'place', 'done-new', 'done-old'],
    ],
    [{ showDone: true, showAll: false }, ['about', 'timed', 'context', 'person', 'place']],
  ])('shows %o as %o', (options, expected) => {
    expect(keys(shownRows(relatedTodos(state, GARDEN), options))).toEqual(expected);
  });
});

describe('the section texts', () => {
  it.each([
    ['Garden', 'Add todo for Garden…'],
    ['Acme Inc.', 'Add todo for Acme Inc.'],
  ])('the placeholder for %s', (title, placeholder) => {
    expect(sectionPlaceholder(title)).toBe(placeholder);
  });

  it.each([
    [GARDEN, '#/todos/p/garden'],
    [HOME, '#/todos/at/home'],
    [ALEX, undefined],
  ])('the todos view of %s', (id, route) => {
    const record = recordById(state, id);
    expect(record && todosViewRoute(record)).toBe(route);
  });
});
