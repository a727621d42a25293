import { describe, expect, it } from 'vitest';
import { findTodo } from '../model/index';
import { BOOKS, GARDEN, HOME, TODAY, todo, todosWorkspace } from '../testing/workspace';
import { reminderMoment, rowFacts } from './row-facts';

// Today is Tuesday 20 October 2026.

function factsOf(extra: Record<string, unknown>) {
  const state = todosWorkspace([todo('t1', 'Water the roses', extra)]);
  const view = findTodo(state, 'todo:t1');
  if (!view) throw new Error('no todo');
  return rowFacts(view, state, TODAY);
}

const timed = (day: string, time: string) => ({
  time: { start: `${day}T${time}:00`, end: `${day}T23:00:00`, allDay: false, source: 'orbo' },
});

describe('the facts of a todo row', () => {
  it.each([
    ['an open todo without a day', {}, { when: null, overdue: false, done: false }],
    [
      'a todo for today with a time',
      timed('2026-10-20', '17:00'),
      { when: 'Today 17:00', overdue: false },
    ],
    [
      'a todo from yesterday',
      { task: { status: 'todo', done: null, day: '2026-10-19' } },
      { when: 'Mon 19. 10.', overdue: true },
    ],
    [
      'a done todo from yesterday',
      { task: { status: 'done', done: '2026-10-19T12:00:00', day: '2026-10-19' } },
      { overdue: false, done: true },
    ],
    [
      'a deadline that has passed, without a day',
      { task: { status: 'todo', done: null, deadline: '2026-10-18' } },
      { when: null, overdue: true, deadline: 'Sun 18. 10.' },
    ],
    [
      'a deadline next year',
      { task: { status: 'todo', done: null, deadline: '2027-01-04' } },
      { overdue: false, deadline: 'Mon 4. 1. 2027' },
    ],
  ])('%s', (_name, extra, expected) => {
    const facts = factsOf(extra);
    expect({ ...facts, when: facts.when ?? null }).toMatchObject(expected);
  });

  it.each([
    ['todo', undefined],
    ['doing', 'Doing'],
    ['waiting', 'Waiting'],
  ])('a todo with the status %s shows the chip %s', (status, chip) => {
    expect(factsOf({ task: { status, done: null } }).statusChip).toBe(chip);
  });

  it.each([
    [
      'a place with its colour',
      { place: HOME },
      { id: HOME, label: 'Home', href: '#/places/home' },
    ],
    [
      'a project with its colour',
      { project: GARDEN },
      { id: GARDEN, label: 'Garden', colour: 'green' },
    ],
    ['a place wins over a project', { place: HOME, project: BOOKS }, { id: HOME }],
  ])('the context chip of %s', (_name, links, expected) => {
    expect(factsOf({ links }).context).toMatchObject(expected);
  });

  it('leaves out the context chip of a context that no longer exists', () => {
    expect(factsOf({ links: { project: 'project:gone' } }).context).toBeUndefined();
  });

  it.each([
    [
      'an absolute reminder on the todo day shows its time',
      {
        task: { status: 'todo', done: null, day: '2026-10-22' },
        reminders: [{ key: 'r1', at: '2026-10-22T08:30:00' }],
      },
      { label: '08:30', firedToday: false },
    ],
    [
      'an absolute reminder on another day shows the date',
      {
        task: { status: 'todo', done: null, day: '2026-10-22' },
        reminders: [{ key: 'r1', at: '2026-10-21T08:30:00' }],
      },
      { label: 'Wed 21. 10. 08:30', firedToday: false },
    ],
    [
      'a relative reminder counts back from the time',
      { ...timed('2026-10-20', '17:00'), reminders: [{ key: 'r1', offset: -60 }] },
      { label: '16:00', firedToday: false },
    ],
    [
      'a reminder that fired today lights up while the todo is open',
      { reminders: [{ key: 'r1', at: '2026-10-20T08:00:00', fired: '2026-10-20T08:00:00' }] },
      { label: '08:00', firedToday: true },
    ],
    [
      'a reminder that fired yesterday stays quiet',
      { reminders: [{ key: 'r1', at: '2026-10-19T08:00:00', fired: '2026-10-19T08:00:00' }] },
      { label: 'Mon 19. 10. 08:00', firedToday: false },
    ],
  ])('%s', (_name, extra, expected) => {
    expect(factsOf(extra).bell).toEqual(expected);
  });

  it('keeps a fired reminder of a done todo quiet', () => {
    const facts = factsOf({
      task: { status: 'done', done: '2026-10-20T09:00:00' },
      reminders: [{ key: 'r1', at: '2026-10-20T08:00:00', fired: '2026-10-20T08:00:00' }],
    });
    expect(facts.bell?.firedToday).toBe(false);
  });

  it('marks a reminder that waits for acceptance and a todo with a note', () => {
    const facts = factsOf({
      reminders: [{ key: 'r1', at: '2026-10-21T08:00:00', accept: false }],
      body: { folder: 'folder:notes-inbox' },
    });
    expect([facts.awaitsAccept, facts.hasNote]).toEqual([true, true]);
    expect([factsOf({}).awaitsAccept, factsOf({}).hasNote]).toEqual([false, false]);
  });
});

describe('the moment a reminder fires', () => {
  it.each([
    ['no reminder', {}, undefined],
    ['a relative reminder without a day', { reminders: [{ key: 'r1', offset: -30 }] }, undefined],
    [
      'a relative reminder on a day without a time counts from 09:00',
      {
        task: { status: 'todo', done: null, day: '2026-10-23' },
        reminders: [{ key: 'r1', offset: -30 }],
      },
      '2026-10-23T08:30',
    ],
    [
      'a relative reminder may reach the day before',
      { ...timed('2026-10-23', '00:30'), reminders: [{ key: 'r1', offset: -60 }] },
      '2026-10-22T23:30',
    ],
  ])('%s', (_name, extra, expected) => {
    const state = todosWorkspace([todo('t1', 'Water the roses', extra)]);
    const view = findTodo(state, 'todo:t1');
    expect(view && reminderMoment(view)).toBe(expected);
  });
});

describe('remembered row facts', () => {
  const state = todosWorkspace([
    todo('t1', 'Water the roses', { links: { project: GARDEN } }),
    todo('t2', 'Sweep'),
  ]);
  const view = findTodo(state, 'todo:t1')!;
  const withRecord = (id: string, patch: Record<string, unknown>) => {
    const recs = new Map(state.recs);
    recs.set(id, { ...state.recs.get(id)!, ...patch });
    return { ...state, recs };
  };

  it.each([
    ['another todo changed', withRecord('todo:t2', { title: 'Sweep the yard' }), TODAY, true],
    ['its project renamed', withRecord(GARDEN, { title: 'Orchard' }), TODAY, false],
    ['its item given a note', withRecord('todo:t1', { body: { folder: 'f' } }), TODAY, false],
    ['a new day', state, '2026-10-21', false],
  ])('%s: the same facts object %s', (_name, next, today, same) => {
    const before = rowFacts(view, state, TODAY);
    expect(rowFacts(view, next, today) === before).toBe(same);
  });

  it('reads the renamed project into the chip', () => {
    expect(rowFacts(view, withRecord(GARDEN, { title: 'Orchard' }), TODAY).context?.label).toBe(
      'Orchard',
    );
  });
});
