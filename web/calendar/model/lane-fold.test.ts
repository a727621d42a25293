import { describe, expect, it } from 'vitest';
import { laneFold, liftedLaneWidth, type LaneFold } from './lane-fold';

const limits = { min: 260, maxFraction: 0.5 };
const WEEK = 720;
const DAY = 480;

describe('the todo lane beside the calendar', () => {
  it.each<[string, number, number, number, number | null, LaneFold]>([
    [
      'the default size on a wide page',
      1400,
      1400,
      WEEK,
      320,
      { folded: false, width: 320, range: [260, 680] },
    ],
    [
      'a wide choice stops where the week needs its room',
      1100,
      1400,
      WEEK,
      600,
      { folded: false, width: 380, range: [260, 380] },
    ],
    [
      'a wide choice stops at half the window',
      1400,
      1400,
      DAY,
      900,
      { folded: false, width: 700, range: [260, 700] },
    ],
    [
      'a size below the minimum (a drag in progress) shows the minimum',
      1400,
      1400,
      WEEK,
      120,
      { folded: false, width: 260, range: [260, 680] },
    ],
    [
      'exactly room for both',
      980,
      1200,
      WEEK,
      320,
      { folded: false, width: 260, range: [260, 260] },
    ],
    ['one pixel short of room folds it', 979, 1200, WEEK, 320, { folded: true, cramped: true }],
    [
      'the narrower day view still has room',
      900,
      900,
      DAY,
      320,
      {
        folded: false,
        width: 320,
        range: [260, 420],
      },
    ],
    ['collapsed by the user', 1400, 1400, WEEK, null, { folded: true, cramped: false }],
    ['collapsed and cramped', 800, 800, WEEK, null, { folded: true, cramped: true }],
  ])('%s', (_, pageWidth, windowWidth, calendarMin, size, expected) => {
    expect(laneFold({ pageWidth, windowWidth, calendarMin, size, limits })).toEqual(expected);
  });
});

describe('the todo lane lifted over the calendar', () => {
  it.each<[string, number, number, number, number]>([
    ['the chosen size', 320, 900, 1000, 320],
    ['at most half the window', 600, 900, 1000, 500],
    ['never below the minimum', 100, 900, 1000, 260],
    ['never wider than the page', 320, 240, 800, 240],
  ])('%s', (_, chosen, pageWidth, windowWidth, expected) => {
    expect(liftedLaneWidth(chosen, pageWidth, windowWidth, limits)).toBe(expected);
  });
});
