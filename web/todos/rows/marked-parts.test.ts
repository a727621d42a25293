import { describe, expect, it } from 'vitest';
import { markedParts } from './marked-parts';

describe('marking search matches', () => {
  it.each([
    ['Buy seeds', '', [['Buy seeds', false]]],
    [
      'Buy seeds',
      'SEED',
      [
        ['Buy ', false],
        ['seed', true],
        ['s', false],
      ],
    ],
    [
      'aXa xa',
      'xa',
      [
        ['a', false],
        ['Xa', true],
        [' ', false],
        ['xa', true],
      ],
    ],
    ['Buy seeds', 'milk', [['Buy seeds', false]]],
  ])('%s for %s', (text, search, parts) => {
    expect(markedParts(text, search).map((part) => [part.text, part.hit])).toEqual(parts);
  });
});
