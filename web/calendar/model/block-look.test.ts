import { describe, expect, it } from 'vitest';
import type { TimelineEntry } from '../../records/index';
import { draggedOf, movableEvent } from '../grid/dragged-entry';
import { calendarWorkspace, event, todo, TODAY } from '../testing/workspace';
import { blockLook } from './block-look';
import type { PlacedEntry } from './lane-layout';

const entry = (kind: TimelineEntry['kind'], extra: Partial<TimelineEntry> = {}): TimelineEntry => ({
  kind,
  id: `${kind}:one`,
  date: TODAY,
  title: 'Standup',
  allDay: false,
  start: '10:00',
  ...extra,
});

const placed = (
  item: TimelineEntry,
  start: number,
  end: number,
  lane = 0,
  lanes = 1,
): PlacedEntry => ({
  entry: item,
  start,
  end,
  lane,
  lanes,
});

describe('a block on the time grid', () => {
  it.each([
    // what, entry, start, end, its text, the range after it, and its classes
    [
      'a short event on one line',
      entry('event'),
      600,
      630,
      '10:00 Standup',
      '',
      'block event resizable',
    ],
    ['a quarter-hour event', entry('event'), 600, 615, '10:00 Standup', '', 'block event'],
    [
      'a tall event',
      entry('event', { color: 'teal' }),
      600,
      690,
      'Standup',
      '10:00–11:30',
      'block event teal resizable',
    ],
    ['a half-hour todo', entry('todo'), 600, 630, 'Standup', '', 'block todo resizable'],
    [
      'an hour-long todo',
      entry('todo', { done: true }),
      600,
      660,
      'Standup',
      '10:00–11:00',
      'block todo done resizable',
    ],
  ])('%s', (_what, item, start, end, text, trail, className) => {
    const look = blockLook(placed(item, start, end), false, false);
    expect(look).toMatchObject({ text, trail, className, label: undefined });
  });

  it('names a read-only block with its time and never offers its edge for resizing', () => {
    const look = blockLook(placed(entry('event'), 600, 690), true, true);
    expect(look.className).toBe('block event past read-only');
    expect(look.label).toBe('Standup, 10:00–11:30, read-only');
  });

  it('places a block by its share of the day and of the column', () => {
    expect(blockLook(placed(entry('event'), 720, 780, 1, 4), false, false).style).toBe(
      'top: 50%; height: 4.166666666666666%; left: calc(25% + 2px); width: calc(25% - 4px)',
    );
  });
});

describe('whether an event may be moved', () => {
  const state = calendarWorkspace([
    event('mine', 'Dentist', `${TODAY}T09:00`, `${TODAY}T10:00`),
    event('feed', 'Team sync', `${TODAY}T11:00`, `${TODAY}T12:00`, { time: { source: 'ics' } }),
    todo('call', 'Call the bank', { task: { status: 'todo', done: null, day: TODAY } }),
  ]);
  it.each([
    ['an event of this workspace', entry('event', { id: 'event:mine' })],
    ['an event from a subscribed calendar', entry('event', { id: 'event:feed' })],
    ['an event no longer stored', entry('event', { id: 'event:gone' })],
    ['a todo', entry('todo', { id: 'todo:call' })],
    ['a deadline', entry('deadline', { id: 'todo:call' })],
  ])('%s answers as its drag would', (_what, item) => {
    expect(movableEvent(state, item)).toBe(item.kind === 'event' && draggedOf(state, item).own);
  });

  it('moves only the events of this workspace', () => {
    expect(movableEvent(state, entry('event', { id: 'event:mine' }))).toBe(true);
    expect(movableEvent(state, entry('event', { id: 'event:feed' }))).toBe(false);
  });
});
