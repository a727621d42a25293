import { describe, expect, it } from 'vitest';
import { floatingPosition, type FloatingInput } from './floating';

const viewport = { width: 1000, height: 800 };

describe('floating position', () => {
  it.each<[string, FloatingInput, { x: number; y: number; maxHeight: number }]>([
    [
      'fits below its anchor: 4 px under it',
      { anchor: { left: 100, top: 100, bottom: 130 }, width: 200, height: 300, viewport },
      { x: 100, y: 134, maxHeight: 800 - 8 - 130 - 4 },
    ],
    [
      'near the bottom edge: above its anchor',
      { anchor: { left: 100, top: 700, bottom: 730 }, width: 200, height: 300, viewport },
      { x: 100, y: 700 - 4 - 300, maxHeight: 700 - 4 - 8 },
    ],
    [
      'fits neither way, more room above: from the top edge with the room above',
      { anchor: { left: 100, top: 500, bottom: 530 }, width: 200, height: 600, viewport },
      { x: 100, y: 8, maxHeight: 488 },
    ],
    [
      'fits neither way, more room below: below with the room below',
      { anchor: { left: 100, top: 200, bottom: 230 }, width: 200, height: 700, viewport },
      { x: 100, y: 234, maxHeight: 558 },
    ],
    [
      'an anchor at the right edge: kept 8 px inside',
      { anchor: { left: 950, top: 100, bottom: 120 }, width: 200, height: 100, viewport },
      { x: 1000 - 200 - 8, y: 124, maxHeight: 668 },
    ],
    [
      'an anchor scrolled above the viewport: its edges clamped first',
      { anchor: { left: 10, top: -300, bottom: -270 }, width: 200, height: 100, viewport },
      { x: 10, y: 12, maxHeight: 800 - 8 - 8 - 4 },
    ],
    [
      'an anchor below the viewport: bottom clamped, opens above',
      { anchor: { left: 10, top: 900, bottom: 930 }, width: 200, height: 100, viewport },
      { x: 10, y: 792 - 4 - 100, maxHeight: 780 },
    ],
    [
      'a point: clamped into the viewport, the whole height allowed',
      { point: { x: 990, y: 790 }, width: 200, height: 100, viewport },
      { x: 792, y: 692, maxHeight: 784 },
    ],
    [
      'a point with content taller than the viewport: starts at the edge',
      { point: { x: 5, y: 300 }, width: 200, height: 1200, viewport },
      { x: 8, y: 8, maxHeight: 784 },
    ],
    [
      'content wider than the viewport: starts at the left edge',
      { anchor: { left: 300, top: 10, bottom: 30 }, width: 1200, height: 100, viewport },
      { x: 8, y: 34, maxHeight: 758 },
    ],
  ])('%s', (_, input, expected) => {
    expect(floatingPosition(input)).toEqual(expected);
  });
});
