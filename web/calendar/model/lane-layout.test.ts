import { describe, expect, it } from 'vitest';
import type { TimelineEntry } from '../../records/index';
import { layoutDay } from './lane-layout';

const timed = (id: string, start: string, end: string): TimelineEntry => ({
  kind: 'event',
  id,
  date: '2026-03-05',
  title: id,
  allDay: false,
  start,
  end,
});

type Lanes = Record<string, [lane: number, lanes: number]>;

function lanesOf(entries: TimelineEntry[]): Lanes {
  const result: Lanes = {};
  for (const placed of layoutDay(entries)) result[placed.entry.id] = [placed.lane, placed.lanes];
  return result;
}

describe('the lane layout of a day', () => {
  it.each<[string, TimelineEntry[], Lanes]>([
    [
      'three overlapping in a chain take two lanes',
      [timed('a', '09:00', '10:00'), timed('b', '09:30', '10:30'), timed('c', '10:00', '11:00')],
      { a: [0, 2], b: [1, 2], c: [0, 2] },
    ],
    [
      'touching entries form separate clusters',
      [timed('a', '09:00', '10:00'), timed('b', '10:00', '11:00')],
      { a: [0, 1], b: [0, 1] },
    ],
    [
      'the longer of two equal starts comes first',
      [timed('short', '09:00', '09:30'), timed('long', '09:00', '11:00')],
      { long: [0, 2], short: [1, 2] },
    ],
    [
      'a cluster is only as wide as its own overlaps',
      [
        timed('a', '08:00', '09:00'),
        timed('b', '08:15', '09:00'),
        timed('c', '08:30', '09:00'),
        timed('d', '13:00', '14:00'),
      ],
      { a: [0, 3], b: [1, 3], c: [2, 3], d: [0, 1] },
    ],
    [
      'a long entry keeps the cluster open for later ones',
      [timed('all', '09:00', '12:00'), timed('x', '09:00', '09:30'), timed('y', '11:00', '11:30')],
      { all: [0, 2], x: [1, 2], y: [1, 2] },
    ],
  ])('%s', (_name, entries, expected) => {
    expect(lanesOf(entries)).toEqual(expected);
  });

  it('draws a 10-minute entry 15 minutes tall and an end-less one too', () => {
    const placed = layoutDay([
      timed('brief', '10:00', '10:10'),
      { ...timed('open', '12:00', '12:00'), end: undefined },
    ]);
    expect(placed.map((entry) => [entry.start, entry.end])).toEqual([
      [600, 615],
      [720, 735],
    ]);
  });

  it('leaves all-day entries out', () => {
    const allDay: TimelineEntry = {
      kind: 'todo',
      id: 't',
      date: '2026-03-05',
      title: 't',
      allDay: true,
    };
    expect(
      layoutDay([allDay, timed('a', '09:00', '10:00')]).map((entry) => entry.entry.id),
    ).toEqual(['a']);
  });

  it('reads an end of 24:00 as the end of the day', () => {
    expect(layoutDay([timed('late', '22:45', '24:00')])[0]).toMatchObject({
      start: 1365,
      end: 1440,
    });
  });
});
