import { describe, expect, it } from 'vitest';
import { dropTarget, type AreaBox } from './drop-target';

const areas: AreaBox[] = [
  {
    area: 'top',
    left: 0,
    right: 48,
    top: 0,
    bottom: 400,
    tools: [
      { id: 'recent', middle: 60 },
      { id: 'bookmarks', middle: 100 },
    ],
  },
  {
    area: 'bottom',
    left: 0,
    right: 48,
    top: 400,
    bottom: 500,
    tools: [{ id: 'theme', middle: 440 }],
  },
];

describe('dropTarget', () => {
  it.each([
    ['above the first tool', 20, 30, { area: 'top', before: 'recent' }],
    ['between two tools', 20, 80, { area: 'top', before: 'bookmarks' }],
    ['below the last tool of an area', 20, 300, { area: 'top', before: null }],
    ['in the bottom area', 20, 420, { area: 'bottom', before: 'theme' }],
    ['within the slack to the right', 60, 80, { area: 'top', before: 'bookmarks' }],
    ['beyond the slack', 61, 80, null],
    ['below both areas', 20, 520, null],
  ] as const)('%s', (_name, x, y, expected) => {
    expect(dropTarget(areas, x, y)).toEqual(expected);
  });
});
