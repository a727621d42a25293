import { describe, expect, test } from 'vitest';
import { note, person, place, project, todo } from '../testing/fixtures';
import { recordById } from '../selectors/records';
import { NOW, refusal, run, shapeOf, workspace } from './testing/test-kit';
import './index';

const external = {
  start: '2026-10-21T09:00:00',
  end: '2026-10-21T09:30:00',
  allDay: false,
  source: 'google',
};

const base = workspace(
  [
    todo('a', 'Call the bank'),
    todo('ext', 'Standup', { task: undefined, time: external }),
    todo('extTask', 'Prepare standup', { time: external }),
    note('n1', 'Minutes', { task: { status: 'todo', done: null } }),
    note('plan', 'Plan'),
    todo('linked', 'Fix tap', { links: { project: 'project:site' } }),
    todo('atFlat', 'Fix door', { links: { project: 'project:site', place: 'place:flat' } }),
    person('ana', 'Ana Novak'),
    project('site', 'Site'),
    place('flat', 'Flat'),
    place('cabin', 'Cabin'),
  ],
  [
    ['item:n1', '# Minutes\n\nAgreed.\n'],
    ['item:plan', '# Plan\n'],
  ],
);

const EVENTS_READ_ONLY = 'Events are read-only. Edit them in Google Calendar.';
const CHANGED_THERE = 'Events from Google Calendar are changed there.';

describe('item.create', () => {
  test('a note gets a unique slug, its heading as text, activity and an undoable toast', () => {
    const { state, result } = run(base, 'item.create', {
      id: 'note:new',
      title: '  Plan \n ',
      facets: { body: { folder: 'folder:notes-ideas' }, audio: { status: 'x' } },
    });
    expect(recordById(state, 'note:new')).toMatchObject({
      type: 'item',
      slug: 'plan-2',
      title: 'Plan',
      body: { folder: 'folder:notes-ideas' },
      created: NOW,
    });
    expect(recordById(state, 'note:new')).not.toHaveProperty('audio');
    expect(state.bodies.get('note:new')).toBe('# Plan\n\n');
    expect(result.activity).toMatchObject([
      { verb: 'created', subject: 'note:new', text: 'Created Plan' },
    ]);
    expect(result.toast).toEqual({ text: 'Created Plan', undo: true, name: 'Plan' });
  });

  test('a todo takes its key as slug, links are merged and no text is stored', () => {
    const { state } = run(base, 'item.create', {
      id: 'todo:01hx',
      title: 'Pay',
      facets: {
        task: { status: 'todo', done: null },
        links: { people: ['person:ana', 'person:ana'] },
      },
      body: 'ignored without a body facet',
    });
    expect(recordById(state, 'todo:01hx')).toMatchObject({
      slug: '01hx',
      links: { people: ['person:ana'] },
    });
    expect(state.bodies.has('todo:01hx')).toBe(false);
  });

  test('a given text is used', () => {
    const { state } = run(base, 'item.create', {
      id: 'item:x',
      title: 'X',
      facets: { body: { folder: 'folder:notes-inbox' } },
      body: 'Hello',
    });
    expect(state.bodies.get('item:x')).toBe('Hello');
  });

  test.each([
    [
      'a folder id',
      { id: 'folder:x', title: 'X' },
      { code: 'invalid', message: 'Bad id', field: 'id' },
    ],
    [
      'an id with a space',
      { id: 'todo:a b', title: 'X' },
      { code: 'invalid', message: 'Bad id', field: 'id' },
    ],
    [
      'a blank title',
      { id: 'todo:b', title: ' \t ' },
      { code: 'invalid', message: "Name can't be empty", field: 'title' },
    ],
    [
      'an existing id',
      { id: 'todo:a', title: 'X', facets: { task: { status: 'todo', done: null } } },
      { code: 'invalid', message: 'todo:a already exists' },
    ],
    [
      'no facet at all',
      { id: 'todo:b', title: 'X' },
      {
        code: 'invalid',
        message: 'todo:b needs a body, task, time or reminder; remove it with item.delete',
      },
    ],
    [
      'a bad link',
      {
        id: 'todo:b',
        title: 'X',
        facets: { task: { status: 'todo', done: null }, links: { project: 'place:flat' } },
      },
      { code: 'invalid', message: "That can't be the project", field: 'project' },
    ],
  ])('refuses %s', (_, args, expected) => {
    expect(shapeOf(refusal(base, 'item.create', args))).toEqual(expected);
  });
});

describe('item.rename and item.delete', () => {
  test('a rename patches the title and logs both names', () => {
    const { state, result } = run(base, 'item.rename', {
      id: 'todo:a',
      title: ' Call  the bank today ',
    });
    expect(recordById(state, 'todo:a')?.title).toBe('Call the bank today');
    expect(result.activity[0]?.text).toBe('Renamed Call the bank to Call the bank today');
  });

  test('the same title changes nothing', () => {
    const { state, result } = run(base, 'item.rename', { id: 'todo:a', title: 'Call the bank' });
    expect(state).toBe(base);
    expect(result.undoable).toBe(false);
  });

  test('a deletion removes the record and its text, with an undoable toast', () => {
    const { state, result } = run(base, 'item.delete', { id: 'item:n1' });
    expect(recordById(state, 'item:n1')).toBeUndefined();
    expect(state.bodies.has('item:n1')).toBe(false);
    expect(result.toast).toEqual({ text: 'Deleted Minutes', undo: true, name: 'Minutes' });
    expect(result.activity[0]).toMatchObject({ verb: 'deleted', text: 'Deleted Minutes' });
  });

  test.each([
    [
      'item.rename',
      { id: 'todo:ext', title: 'X' },
      { code: 'forbidden', message: EVENTS_READ_ONLY, field: 'title' },
    ],
    [
      'item.rename',
      { id: 'todo:a', title: '' },
      { code: 'invalid', message: "Name can't be empty", field: 'title' },
    ],
    ['item.delete', { id: 'todo:ext' }, { code: 'forbidden', message: CHANGED_THERE }],
    [
      'item.delete',
      { id: 'person:ana' },
      { code: 'invalid', message: "Ana Novak isn't a todo, event or note" },
    ],
    ['item.delete', { id: 'todo:gone' }, { code: 'not-found', message: 'Record not found' }],
  ])('%s %o is refused', (op, args, expected) => {
    expect(shapeOf(refusal(base, op, args))).toEqual(expected);
  });
});

describe('item.addFacet and item.removeFacet', () => {
  test.each([
    ['body', { folder: 'folder:notes-inbox' }, 'Added a note'],
    [
      'time',
      { start: '2026-10-22T10:00:00', end: '2026-10-22T11:00:00', allDay: false, source: 'orbo' },
      'Added time',
    ],
    ['reminders', [{ key: 'r1', at: '2026-10-22T09:00:00' }], 'Added reminders'],
  ])('adding %s logs "%s"', (facet, value, text) => {
    const { state, result } = run(base, 'item.addFacet', { id: 'todo:a', facet, value });
    expect(recordById(state, 'todo:a')?.[facet]).toEqual(value);
    expect(result.activity[0]).toMatchObject({ verb: 'edited', text });
  });

  test('a new body starts with the given text, else an empty one', () => {
    const given = run(base, 'item.addFacet', {
      id: 'todo:a',
      facet: 'body',
      value: { folder: 'folder:notes-inbox' },
      body: 'Notes',
    });
    expect(given.state.bodies.get('todo:a')).toBe('Notes');
    const empty = run(base, 'item.addFacet', {
      id: 'todo:a',
      facet: 'body',
      value: { folder: 'folder:notes-inbox' },
    });
    expect(empty.state.bodies.get('todo:a')).toBe('');
  });

  test('adding a task to a note says it went to Todos', () => {
    const { result } = run(base, 'item.addFacet', {
      id: 'item:plan',
      facet: 'task',
      value: { status: 'todo', done: null },
    });
    expect(result.activity[0]?.text).toBe('Added to Todos');
  });

  test('links are merged when added', () => {
    const { state } = run(base, 'item.addFacet', {
      id: 'todo:a',
      facet: 'links',
      value: { place: 'place:flat' },
    });
    expect(recordById(state, 'todo:a')?.links).toEqual({ place: 'place:flat' });
  });

  test.each([
    [
      'item.addFacet',
      { id: 'todo:a', facet: 'audio', value: {} },
      { code: 'invalid', message: 'audio is not a facet', field: 'facet' },
    ],
    [
      'item.addFacet',
      { id: 'todo:a', facet: 'task', value: { status: 'todo', done: null } },
      { code: 'invalid', message: 'It already has a task', field: 'facet' },
    ],
    [
      'item.addFacet',
      { id: 'todo:extTask', facet: 'time', value: external },
      { code: 'forbidden', message: EVENTS_READ_ONLY },
    ],
    [
      'item.removeFacet',
      { id: 'todo:extTask', facet: 'time' },
      { code: 'forbidden', message: CHANGED_THERE },
    ],
    [
      'item.removeFacet',
      { id: 'todo:a', facet: 'title' },
      { code: 'invalid', message: 'title is not a facet', field: 'facet' },
    ],
  ])('%s %o is refused', (op, args, expected) => {
    expect(shapeOf(refusal(base, op, args))).toEqual(expected);
  });

  test('removing an absent facet changes nothing', () => {
    const { state, result } = run(base, 'item.removeFacet', { id: 'todo:a', facet: 'time' });
    expect(state).toBe(base);
    expect(result.undoable).toBe(false);
  });

  test('removing the note of a todo keeps the todo and drops the text', () => {
    const { state, result } = run(base, 'item.removeFacet', { id: 'item:n1', facet: 'body' });
    expect(recordById(state, 'item:n1')).not.toHaveProperty('body');
    expect(state.bodies.has('item:n1')).toBe(false);
    expect(result.activity[0]?.text).toBe('Removed the note Minutes');
  });

  test('removing the task of a note logs the facet', () => {
    const { result } = run(base, 'item.removeFacet', { id: 'item:n1', facet: 'task' });
    expect(result.activity[0]?.text).toBe('Removed task');
  });

  test('removing the last facet deletes the item', () => {
    const { state, result } = run(base, 'item.removeFacet', { id: 'todo:a', facet: 'task' });
    expect(recordById(state, 'todo:a')).toBeUndefined();
    expect(result.toast).toEqual({
      text: 'Deleted Call the bank',
      undo: true,
      name: 'Call the bank',
    });
  });
});

describe('link.set', () => {
  test.each([
    [
      'a project context sets the project and clears the place',
      'todo:atFlat',
      { context: 'project:site' },
      { project: 'project:site' },
    ],
    [
      'a place context on an item without a place clears the project',
      'todo:linked',
      { context: 'place:flat' },
      { place: 'place:flat' },
    ],
    [
      'a place context beside a place keeps the project',
      'todo:atFlat',
      { context: 'place:cabin' },
      { project: 'project:site', place: 'place:cabin' },
    ],
    [
      'no context clears the place first',
      'todo:atFlat',
      { context: null },
      { project: 'project:site' },
    ],
    ['no context without a place clears the project', 'todo:linked', { context: null }, undefined],
    [
      'links after the context',
      'todo:a',
      { context: 'project:site', links: { people: ['person:ana'] } },
      { project: 'project:site', people: ['person:ana'] },
    ],
  ])('%s', (_, id, args, links) => {
    const { state, result } = run(base, 'link.set', { id, ...args });
    expect(recordById(state, id)?.links).toEqual(links);
    expect(result.activity).toMatchObject([{ verb: 'linked', text: 'Changed links' }]);
  });

  test('equal links change nothing', () => {
    const { state } = run(base, 'link.set', {
      id: 'todo:linked',
      links: { project: 'project:site' },
    });
    expect(state).toBe(base);
  });

  test.each([
    [
      { context: 'project:gone' },
      { code: 'invalid', message: 'Linked record not found', field: 'context' },
    ],
    [
      { context: 'person:ana' },
      { code: 'invalid', message: 'A context is a project or a place', field: 'context' },
    ],
    [
      { links: { people: ['project:site'] } },
      { code: 'invalid', message: "That can't be the people", field: 'people' },
    ],
  ])('%o is refused', (args, expected) => {
    expect(shapeOf(refusal(base, 'link.set', { id: 'todo:a', ...args }))).toEqual(expected);
  });
});
