import { describe, expect, it } from 'vitest';
import { recordById, validateRecord } from '../../records/index';
import { refusal, run } from '../testing/ops-kit';
import { ALEX, calendarWorkspace, event, GARDEN, HOME, todo } from '../testing/workspace';

const dentist = event('dentist', 'Dentist', '2026-03-06T14:00', '2026-03-06T15:00', {
  links: { people: [ALEX], about: 'person:sam' },
});
const trip = event('trip', 'Trip', '2026-03-09', '2026-03-12');
const standup = event('standup', 'Standup', '2026-03-05T09:00', '2026-03-05T09:15', {
  time: { source: 'google', calendar: 'Work' },
});
const state = calendarWorkspace([dentist, trip, standup]);

const create = (fields: Record<string, unknown>) =>
  run(state, 'event.create', { id: 'event:new1', fields: { title: 'Lunch', ...fields } });

describe('event.create', () => {
  it('makes a timed event of the personal calendar with its links', () => {
    const outcome = create({
      title: '  Lunch ',
      start: '2026-03-06T12:00',
      end: '2026-03-06T13:00',
      location: ' Cafe ',
      description: '  ',
      attendees: [ALEX],
      context: HOME,
    });
    const record = recordById(outcome.state, 'event:new1');
    expect(record).toMatchObject({
      type: 'item',
      slug: 'new1',
      title: 'Lunch',
      time: {
        start: '2026-03-06T12:00:00',
        end: '2026-03-06T13:00:00',
        allDay: false,
        calendar: 'Personal',
        source: 'orbo',
        location: 'Cafe',
      },
      links: { people: [ALEX], place: HOME },
    });
    expect(record?.time).not.toHaveProperty('description');
    expect(validateRecord(record ?? {}).ok).toBe(true);
    expect(outcome.result.toast).toEqual({
      text: 'Created Lunch · Fri 6. 3. 12:00',
      undo: true,
      name: 'Lunch',
    });
    expect(outcome.result.activity.map((entry) => entry.text)).toEqual(['Created Lunch']);
  });

  it.each([
    ['no end day lasts one day', { start: '2026-03-06', allDay: true }, '2026-03-06', '2026-03-07'],
    [
      'an end day is kept',
      { start: '2026-03-06', end: '2026-03-09', allDay: true },
      '2026-03-06',
      '2026-03-09',
    ],
    [
      'a timed end on the next day is kept',
      { start: '2026-03-06T23:30', end: '2026-03-07T00:30' },
      '2026-03-06T23:30:00',
      '2026-03-07T00:30:00',
    ],
    [
      'a wall-clock time inside the spring gap is kept as written',
      { start: '2026-03-29T02:30', end: '2026-03-29T03:30' },
      '2026-03-29T02:30:00',
      '2026-03-29T03:30:00',
    ],
  ])('%s', (_name, fields, start, end) => {
    const time = recordById(create(fields).state, 'event:new1')?.time;
    expect(time).toMatchObject({ start, end });
  });

  it.each([
    [
      'a blank title',
      { title: '  ', start: '2026-03-06', allDay: true },
      'An event needs a title',
      'title',
    ],
    ['no day', { start: 'soon', allDay: true }, 'Pick a day', 'start'],
    [
      'the same all-day end',
      { start: '2026-03-06', end: '2026-03-06', allDay: true },
      'The event must end after it starts',
      'end',
    ],
    [
      'equal times',
      { start: '2026-03-06T14:00', end: '2026-03-06T14:00' },
      'The event must end after it starts',
      'end',
    ],
    [
      'an end before the start',
      { start: '2026-03-06T14:00', end: '2026-03-06T13:00' },
      'The event must end after it starts',
      'end',
    ],
    [
      'a start without a time',
      { start: '2026-03-06', end: '2026-03-06T13:00' },
      'Pick a start and an end time',
      'start',
    ],
    [
      'an impossible hour',
      { start: '2026-03-06T25:00', end: '2026-03-06T26:00' },
      'Pick a start and an end time',
      'start',
    ],
    [
      'a person as context',
      { start: '2026-03-06', allDay: true, context: ALEX },
      `An event's context is a project or a place, and ${ALEX} is neither. Link it under People or About instead.`,
      'context',
    ],
  ])('refuses %s', (_name, fields, message, field) => {
    expect(
      refusal(state, 'event.create', { id: 'event:new1', fields: { title: 'Lunch', ...fields } }),
    ).toEqual({
      code: 'invalid',
      message,
      field,
    });
  });

  it('refuses an id that is no item', () => {
    expect(
      refusal(state, 'event.create', {
        id: 'person:x',
        fields: { title: 'A', start: '2026-03-06', allDay: true },
      }).message,
    ).toBe('Bad event id');
  });
});

describe('event.edit', () => {
  const edit = (id: string, fields: Record<string, unknown>) =>
    run(state, 'event.edit', { id, fields });
  const timeOf = (outcome: ReturnType<typeof edit>, id: string) =>
    recordById(outcome.state, id)?.time;

  it.each([
    [
      'timed to all-day covers the start day',
      'event:dentist',
      { allDay: true },
      '2026-03-06',
      '2026-03-07',
      true,
    ],
    [
      'all-day to timed gives 09:00 to 10:00',
      'event:trip',
      { allDay: false },
      '2026-03-09T09:00:00',
      '2026-03-09T10:00:00',
      false,
    ],
    [
      'a new start and end keep the mode',
      'event:dentist',
      { start: '2026-03-07T08:00', end: '2026-03-07T08:45' },
      '2026-03-07T08:00:00',
      '2026-03-07T08:45:00',
      false,
    ],
    [
      'an all-day move keeps its end when none is given',
      'event:trip',
      { start: '2026-03-10' },
      '2026-03-10',
      '2026-03-12',
      true,
    ],
  ])('%s', (_name, id, fields, start, end, allDay) => {
    expect(timeOf(edit(id, fields), id)).toMatchObject({
      start,
      end,
      allDay,
      source: 'orbo',
      calendar: 'Personal',
    });
  });

  it('renames and says so, with the new title', () => {
    const outcome = edit('event:dentist', { title: 'Dentist, check-up' });
    expect(outcome.result.toast?.text).toBe('Renamed to Dentist, check-up');
    expect(outcome.result.activity[0]?.text).toBe('Renamed to Dentist, check-up');
  });

  it('changes place and context and keeps other links', () => {
    const outcome = edit('event:dentist', { location: ' Clinic ', context: GARDEN, attendees: [] });
    const record = recordById(outcome.state, 'event:dentist');
    expect(record?.links).toEqual({ about: 'person:sam', project: GARDEN });
    expect(record?.time).toMatchObject({ location: 'Clinic' });
    expect(outcome.result.toast?.text).toBe('Changed Dentist');
  });

  it('does nothing when nothing is given', () => {
    const outcome = edit('event:dentist', {});
    expect(outcome.result.changes).toEqual([]);
  });

  it.each([
    [
      'an outside event',
      'event:standup',
      { title: 'X' },
      'forbidden',
      'This event comes from Google Calendar. Change it there.',
    ],
    ['an item without time', 'person:alex', { title: 'X' }, 'not-found', 'Event not found'],
    [
      'an end before the start',
      'event:dentist',
      { end: '2026-03-06T13:00' },
      'invalid',
      'The event must end after it starts',
    ],
  ])('refuses %s', (_name, id, fields, code, message) => {
    expect(refusal(state, 'event.edit', { id, fields })).toMatchObject({ code, message });
  });
});

describe('time.set and time.clear', () => {
  const planned = todo('call', 'Call the bank', {
    task: { status: 'todo', done: null, day: '2026-03-06' },
    reminders: [
      { key: 'r1', offset: -15 },
      { key: 'r2', at: '2026-03-06T08:00:00' },
    ],
  });
  const withTodo = calendarWorkspace([dentist, standup, planned]);

  it('gives a todo a time: its day goes, its duration follows the length', () => {
    const outcome = run(withTodo, 'time.set', {
      id: 'todo:call',
      start: '2026-03-06T10:00',
      end: '2026-03-06T10:45',
    });
    const record = recordById(outcome.state, 'todo:call');
    expect(record?.task).toEqual({ status: 'todo', done: null, duration: 45 });
    expect(record?.time).toEqual({
      start: '2026-03-06T10:00:00',
      end: '2026-03-06T10:45:00',
      allDay: false,
      source: 'orbo',
    });
    expect(outcome.result.toast?.text).toBe('Added a time to Call the bank · Fri 6. 3. 10:00');
    expect(validateRecord(record ?? {}).ok).toBe(true);
  });

  it('moves an event and says Moved', () => {
    const outcome = run(withTodo, 'time.set', {
      id: 'event:dentist',
      start: '2026-03-09',
      allDay: true,
    });
    expect(outcome.result.toast?.text).toBe('Moved Dentist · Mon 9. 3.');
    expect(recordById(outcome.state, 'event:dentist')?.time).toMatchObject({
      calendar: 'Personal',
      allDay: true,
    });
  });

  it.each([
    [
      'an outside event',
      'event:standup',
      'forbidden',
      'This event comes from Google Calendar. Change it there.',
    ],
    ['a page', 'person:alex', 'invalid', 'Only items have a time'],
  ])('time.set refuses %s', (_name, id, code, message) => {
    expect(refusal(withTodo, 'time.set', { id, start: '2026-03-09', allDay: true })).toMatchObject({
      code,
      message,
    });
  });

  it('removes the time of a todo with its relative reminder', () => {
    const timed = run(withTodo, 'time.set', {
      id: 'todo:call',
      start: '2026-03-06T10:00',
      end: '2026-03-06T10:30',
    });
    const outcome = run(timed.state, 'time.clear', { id: 'todo:call' });
    const record = recordById(outcome.state, 'todo:call');
    expect(record?.time).toBeUndefined();
    expect(record?.task).toMatchObject({ day: '2026-03-06' });
    expect(record?.reminders).toEqual([{ key: 'r2', at: '2026-03-06T08:00:00' }]);
    expect(outcome.result.toast?.text).toBe(
      'Removed the time and its reminder · todo on Fri 6. 3.',
    );
  });

  it('refuses to take the time of an event that is nothing else', () => {
    expect(refusal(withTodo, 'time.clear', { id: 'event:dentist' })).toMatchObject({
      code: 'invalid',
      message: 'The time is all this item has. Delete it instead.',
    });
  });

  it('leaves an item without time alone', () => {
    expect(run(withTodo, 'time.clear', { id: 'todo:call' }).result.changes).toEqual([]);
  });
});
