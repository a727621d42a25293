import { describe, expect, it } from 'vitest';
import { tooltipContent, tooltipDelay, tooltipPlacement } from './tooltip-rules';

describe('tooltip rules', () => {
  it.each<[number, number | null, number]>([
    [1000, null, 500],
    [1000, 701, 0],
    [1000, 700, 500],
    [1000, 100, 500],
  ])('at %i with the last closed at %s waits %i ms', (now, closed, delay) => {
    expect(tooltipDelay(now, closed)).toBe(delay);
  });

  const viewport = { width: 800, height: 600 };
  it.each([
    [
      'room below: 6 px under, centred',
      { left: 100, width: 40, top: 100, bottom: 130 },
      { x: 70, y: 136, side: 'below' },
    ],
    [
      'exactly 32 px below: still below',
      { left: 100, width: 40, top: 540, bottom: 568 },
      { x: 70, y: 574, side: 'below' },
    ],
    [
      '31 px below: above',
      { left: 100, width: 40, top: 540, bottom: 569 },
      { x: 70, y: 510, side: 'above' },
    ],
    [
      'at the left edge: kept inside',
      { left: 0, width: 20, top: 10, bottom: 30 },
      { x: 8, y: 36, side: 'below' },
    ],
    [
      'at the right edge: kept inside',
      { left: 790, width: 10, top: 10, bottom: 30 },
      { x: 692, y: 36, side: 'below' },
    ],
  ])('%s', (_, element, expected) => {
    expect(tooltipPlacement(element, { width: 100, height: 24 }, viewport)).toEqual(expected);
  });

  it.each([
    [null, null],
    ['', null],
    ['Back', { text: 'Back' }],
    [
      { text: 'Back', kbd: 'alt+arrowleft' },
      { text: 'Back', kbd: 'alt+arrowleft' },
    ],
    [{ text: 'Back', kbd: '' }, { text: 'Back' }],
  ])('%j shows %j', (value, content) => {
    expect(tooltipContent(value)).toEqual(content);
  });
});
