import { describe, expect, it } from 'vitest';
import { deepEqual } from './deep-equal';

describe('deepEqual', () => {
  it.each<[string, unknown, unknown, boolean]>([
    ['an undefined key equals an absent key', { a: 1, b: undefined }, { a: 1 }, true],
    ['and the other way round', { a: 1 }, { a: 1, b: undefined }, true],
    ['lists compare in order', [1, 2], [2, 1], false],
    ['equal nested values', { a: [{ b: 'x' }], c: null }, { c: null, a: [{ b: 'x' }] }, true],
    ['a different nested value', { a: [{ b: 'x' }] }, { a: [{ b: 'y' }] }, false],
    ['lists of different length', [1], [1, undefined], false],
    ['a list is not an object', [], {}, false],
    ['null is not an empty object', null, {}, false],
    ['null equals null', null, null, true],
    ['a number is not its text', 1, '1', false],
    ['an extra key differs', { a: 1 }, { a: 1, b: 2 }, false],
    ['same key count, different keys', { a: 1, b: undefined }, { c: 1 }, false],
    ['inherited keys do not count as present', { constructor: Object }, { x: 1 }, false],
    ['dates are not plain objects', new Date(0), new Date(0), false],
  ])('%s', (_name, a, b, expected) => {
    expect(deepEqual(a, b)).toBe(expected);
  });

  it('is true for the identical object', () => {
    const value = { a: new Date(0) };
    expect(deepEqual(value, value)).toBe(true);
  });
});
