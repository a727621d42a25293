import { describe, expect, it } from 'vitest';
import {
  clickGhost,
  createdToast,
  cursorGhost,
  cursorLabel,
  dayRangeGhost,
  dayRangeLabel,
  doubleClickGhost,
  dragGhost,
  eventFields,
  initialCursor,
  moveCursor,
  titleProblem,
  todoFields,
} from './create-rules';
import { dropOutcome, hoverLabel, type DraggedEntry, type DropPlace } from './drop-rules';
import { blockStart, dateTimeAt, resizedEnd } from './grid-time';
import { resizeLabel, resizeOutcome } from './resize-rules';

const TODAY = '2026-03-05';

const ownEvent: DraggedEntry = {
  kind: 'event',
  id: 'event:dentist',
  title: 'Dentist',
  own: true,
  allDay: false,
  day: '2026-03-05',
  start: 600,
  duration: 60,
};
const tripEvent: DraggedEntry = {
  kind: 'event',
  id: 'event:trip',
  title: 'Trip',
  own: true,
  allDay: true,
  day: '2026-03-06',
  duration: 60,
  days: 3,
};
const outsideEvent: DraggedEntry = {
  ...ownEvent,
  id: 'event:standup',
  title: 'Standup',
  own: false,
};
const timedTodo: DraggedEntry = {
  kind: 'todo',
  id: 'todo:call',
  title: 'Call the bank',
  own: true,
  allDay: false,
  day: '2026-03-05',
  start: 540,
  duration: 30,
};
const looseTodo: DraggedEntry = {
  kind: 'todo',
  id: 'todo:tidy',
  title: 'Tidy',
  own: true,
  allDay: true,
  duration: 30,
};
const deadline: DraggedEntry = {
  kind: 'deadline',
  id: 'place:flat',
  title: 'Lease end',
  own: false,
  allDay: true,
  day: TODAY,
  duration: 30,
};

const slot = (day: string, pointer: number, grabOffset?: number): DropPlace => ({
  target: 'calendar.slot',
  day,
  pointer,
  ...(grabOffset !== undefined ? { grabOffset } : {}),
});

describe('dropping on the plan', () => {
  it.each<[string, DraggedEntry, DropPlace, unknown]>([
    [
      'an own event onto another day keeps its length',
      ownEvent,
      slot('2026-03-06', 640, 10),
      {
        kind: 'apply',
        call: {
          op: 'event.edit',
          args: {
            id: 'event:dentist',
            fields: { start: '2026-03-06T10:30', end: '2026-03-06T11:30', allDay: false },
          },
        },
        toast: 'Moved Dentist · tomorrow 10:30–11:30',
      },
    ],
    [
      'an own event dropped where it was',
      ownEvent,
      slot('2026-03-05', 605, 5),
      { kind: 'unchanged' },
    ],
    [
      'an event late in the day ends at the next midnight at the latest',
      ownEvent,
      slot('2026-03-05', 1430, 0),
      {
        kind: 'apply',
        call: {
          op: 'event.edit',
          args: {
            id: 'event:dentist',
            fields: { start: '2026-03-05T23:00', end: '2026-03-06T00:00', allDay: false },
          },
        },
        toast: 'Moved Dentist · today 23:00–24:00',
      },
    ],
    [
      'an all-day event into the grid',
      tripEvent,
      slot('2026-03-06', 560),
      {
        kind: 'apply',
        call: {
          op: 'event.edit',
          args: {
            id: 'event:trip',
            fields: { start: '2026-03-06T09:15', end: '2026-03-06T10:15', allDay: false },
          },
        },
        toast: 'Moved Trip · tomorrow 09:15–10:15',
      },
    ],
    [
      'a timed event to the all-day row lasts one day',
      ownEvent,
      { target: 'calendar.allday', day: '2026-03-09' },
      {
        kind: 'apply',
        call: {
          op: 'event.edit',
          args: {
            id: 'event:dentist',
            fields: { start: '2026-03-09', end: '2026-03-10', allDay: true },
          },
        },
        toast: 'Moved Dentist · Mon 9. 3.',
      },
    ],
    [
      'an all-day event keeps its days',
      tripEvent,
      { target: 'calendar.allday', day: '2026-03-09' },
      {
        kind: 'apply',
        call: {
          op: 'event.edit',
          args: {
            id: 'event:trip',
            fields: { start: '2026-03-09', end: '2026-03-12', allDay: true },
          },
        },
        toast: 'Moved Trip · Mon 9. 3.',
      },
    ],
    [
      'an all-day event on its own day',
      tripEvent,
      { target: 'calendar.allday', day: '2026-03-06' },
      { kind: 'unchanged' },
    ],
    [
      'a timed todo on the all-day row loses its time and keeps its day',
      timedTodo,
      { target: 'calendar.allday', day: '2026-03-05' },
      {
        kind: 'apply',
        call: { op: 'todo.plan', args: { id: 'todo:call', day: '2026-03-05', time: null } },
      },
    ],
    [
      'a todo onto a time',
      looseTodo,
      slot('2026-03-05', 607),
      {
        kind: 'apply',
        call: { op: 'todo.plan', args: { id: 'todo:tidy', day: '2026-03-05', time: '10:00' } },
      },
    ],
    [
      'a timed todo onto the lane loses day and time',
      timedTodo,
      { target: 'calendar.list' },
      { kind: 'apply', call: { op: 'todo.unplan', args: { id: 'todo:call' } } },
    ],
    [
      'an unplanned todo onto the lane',
      looseTodo,
      { target: 'calendar.list' },
      { kind: 'unchanged' },
    ],
    [
      'a todo onto a month cell keeps its time',
      timedTodo,
      { target: 'calendar.month', day: '2026-03-20' },
      { kind: 'apply', call: { op: 'todo.plan', args: { id: 'todo:call', day: '2026-03-20' } } },
    ],
    [
      'an own event onto the lane',
      ownEvent,
      { target: 'calendar.list' },
      { kind: 'refused', message: 'Only todos can lose their date' },
    ],
    [
      'an own event onto a month cell',
      ownEvent,
      { target: 'calendar.month', day: '2026-03-20' },
      { kind: 'refused', message: 'Move events in Week or Day' },
    ],
    [
      'an outside event anywhere',
      outsideEvent,
      slot('2026-03-06', 600),
      { kind: 'refused', message: 'Standup comes from Google Calendar. Change it there.' },
    ],
    [
      'a deadline',
      deadline,
      { target: 'calendar.allday', day: '2026-03-09' },
      { kind: 'refused', message: 'Change the date on Lease end' },
    ],
  ])('%s', (_name, entry, place, outcome) => {
    expect(dropOutcome(entry, place, TODAY)).toEqual(outcome);
  });

  it.each<[DropPlace, string]>([
    [slot('2026-03-06', 640, 10), 'Fri 6. 3. · 10:30–11:30'],
    [{ target: 'calendar.allday', day: '2026-03-05' }, 'Thu 5. 3.'],
    [{ target: 'calendar.list' }, 'No date'],
  ])('labels the hover over %j as %s', (place, label) => {
    expect(hoverLabel(ownEvent, place)).toBe(label);
  });
});

describe('grid minutes', () => {
  it.each([
    [607, 30, undefined, 600],
    [608, 30, 0, 615],
    [-40, 30, 10, 0],
    [1439, 90, 0, 1350],
    [1439, 30, undefined, 1425],
  ])(
    'starts a block under pointer %i (length %i, offset %s) at %i',
    (pointer, duration, offset, start) => {
      expect(blockStart(pointer, duration, offset)).toBe(start);
    },
  );

  it.each([
    [600, 601, 615],
    [600, 700, 705],
    [600, 1500, 1440],
  ])('ends a block starting at %i resized to %i at %i', (start, pointer, end) => {
    expect(resizedEnd(pointer, start)).toBe(end);
  });

  it('writes 24:00 as midnight of the next day, across a year end', () => {
    expect(dateTimeAt('2026-12-31', 1440)).toBe('2027-01-01T00:00');
    expect(dateTimeAt('2026-03-29', 150)).toBe('2026-03-29T02:30');
  });
});

describe('resizing', () => {
  const block = {
    kind: 'event' as const,
    id: 'event:dentist',
    title: 'Dentist',
    day: TODAY,
    start: 600,
    end: 660,
  };

  it('changes an event to the new end with its own toast', () => {
    expect(resizeOutcome(block, 692)).toEqual({
      kind: 'apply',
      call: {
        op: 'event.edit',
        args: { id: 'event:dentist', fields: { end: '2026-03-05T11:30' } },
      },
      toast: 'Changed Dentist · 10:00–11:30',
    });
    expect(resizeLabel(block, 692)).toBe('–11:30 · 1 h 30');
  });

  it('plans a todo with the new duration and keeps at least 15 minutes', () => {
    expect(resizeOutcome({ ...block, kind: 'todo', id: 'todo:call' }, 580)).toEqual({
      kind: 'apply',
      call: { op: 'todo.plan', args: { id: 'todo:call', day: TODAY, time: '10:00', duration: 15 } },
    });
  });

  it('changes nothing when the end stays', () => {
    expect(resizeOutcome(block, 655)).toEqual({ kind: 'unchanged' });
  });
});

describe('creating on the grid', () => {
  it('turns a click at 10:07 into 10:00–10:30 and a second click into 10:00–11:00', () => {
    expect(clickGhost(TODAY, 607)).toMatchObject({ start: 600, end: 630 });
    expect(doubleClickGhost(TODAY, 607)).toMatchObject({ start: 600, end: 660 });
  });

  it.each([
    ['late clicks start at 23:30', clickGhost(TODAY, 1438), 1410, 1440],
    ['late double clicks start at 23:00', doubleClickGhost(TODAY, 1438), 1380, 1440],
    ['an upward drag', dragGhost(TODAY, 700, 610), 600, 705],
    ['a drag to the last minute', dragGhost(TODAY, 1365, 1439), 1365, 1440],
  ])('%s', (_name, ghost, start, end) => {
    expect([ghost.start, ghost.end]).toEqual([start, end]);
  });

  it('creates an event from 22:45 to 24:00 ending at 00:00 on the next day', () => {
    expect(eventFields(dragGhost(TODAY, 1365, 1439), 'Late call')).toEqual({
      title: 'Late call',
      start: '2026-03-05T22:45',
      end: '2026-03-06T00:00',
      allDay: false,
    });
  });

  it('makes all-day events end the day after the last and todos of several days a deadline', () => {
    const range = dayRangeGhost('2026-03-11', '2026-03-09');
    expect(eventFields(range, 'Fair')).toEqual({
      title: 'Fair',
      start: '2026-03-09',
      end: '2026-03-12',
      allDay: true,
    });
    expect(todoFields(range, 'Pack')).toEqual({
      text: 'Pack',
      fields: { day: '2026-03-09', deadline: '2026-03-11' },
    });
    expect(todoFields(clickGhost(TODAY, 600), 'Call')).toEqual({
      text: 'Call',
      fields: { day: TODAY, time: '10:00', duration: 30 },
    });
    expect(dayRangeLabel(range, TODAY)).toBe('9.–11. 3. · 3 days');
    expect(dayRangeLabel(dayRangeGhost(TODAY, TODAY), TODAY)).toBe('Thu 5. 3. · 1 day');
  });

  it.each([
    [clickGhost('2026-03-06', 600), 'Created Lunch · tomorrow 10:00–10:30'],
    [dayRangeGhost('2026-03-09', '2026-03-10'), 'Created Lunch · 9.–10. 3.'],
    [dayRangeGhost(TODAY, TODAY), 'Created Lunch · today'],
  ])('toasts %j as %s', (ghost, text) => {
    expect(createdToast(ghost, 'Lunch', TODAY)).toBe(text);
  });

  it.each([
    ['#home', 'Add a title'],
    ['  #home @alex ', 'Add a title'],
    ['', 'Add a title'],
    ['Dentist #home', null],
  ])('checks the title %j', (title, problem) => {
    expect(titleProblem(title)).toBe(problem);
  });
});

describe('the slot cursor', () => {
  const days = [
    '2026-03-02',
    '2026-03-03',
    '2026-03-04',
    '2026-03-05',
    '2026-03-06',
    '2026-03-07',
    '2026-03-08',
  ];

  it('starts at now on today, else at 09:00 on the first day', () => {
    expect(initialCursor(days, TODAY, 607)).toEqual({ dayIndex: 3, start: 600, anchor: 600 });
    expect(initialCursor(days, '2026-04-01', 607)).toEqual({
      dayIndex: 0,
      start: 540,
      anchor: 540,
    });
  });

  it('moves, extends with Shift and opens the selection', () => {
    let cursor = initialCursor(days, TODAY, 600);
    cursor = moveCursor(cursor, 'ArrowDown', true, 7);
    cursor = moveCursor(cursor, 'ArrowDown', true, 7);
    expect(cursorGhost(cursor, days)).toMatchObject({ day: TODAY, start: 600, end: 645 });
    expect(cursorLabel(cursor, days)).toBe('Thu 5. 3. 10:00–10:45');
    cursor = moveCursor(cursor, 'ArrowRight', false, 7);
    cursor = moveCursor(cursor, 'ArrowUp', false, 7);
    expect(cursorGhost(cursor, days)).toMatchObject({ day: '2026-03-06', start: 615, end: 645 });
    expect(cursorLabel(cursor, days)).toBe('Fri 6. 3. 10:15');
  });

  it('stays inside the week and the day', () => {
    let cursor = { dayIndex: 6, start: 1425, anchor: 1425 };
    cursor = moveCursor(moveCursor(cursor, 'ArrowRight', false, 7), 'ArrowDown', false, 7);
    expect(cursor).toEqual({ dayIndex: 6, start: 1425, anchor: 1425 });
  });
});
