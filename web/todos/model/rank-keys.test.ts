import { describe, expect, it } from 'vitest';
import { isValidKey, keyBetween, keysBetween } from './rank-keys';

describe('keyBetween', () => {
  it.each<[string | null, string | null, string]>([
    [null, null, 'a0'],
    ['a0', null, 'a1'],
    ['a0', 'a1', 'a0V'],
    ['Zz', null, 'a0'],
    [null, 'a0', 'Zz'],
    [null, 'a0V', 'a0'],
    ['a0', 'a0V', 'a0G'],
    ['a0V', 'a1', 'a0l'],
    ['az', null, 'b00'],
    [null, 'b00', 'az'],
    ['a1', 'a3', 'a2'],
    ['a0', 'a2', 'a1'],
    ['a1', 'a2', 'a1V'],
    ['a0z', 'a1', 'a0zV'],
    ['a0', 'a01', 'a00V'],
    [null, 'Y00', 'Xzzz'],
    [`z${'z'.repeat(26)}`, null, `z${'z'.repeat(26)}V`],
    ['a5', 'a1', 'a6'],
    ['a1', 'a1', 'a2'],
  ])('between %s and %s is %s', (a, b, key) => {
    expect(keyBetween(a, b)).toBe(key);
    expect(isValidKey(key)).toBe(true);
  });

  it.each([
    [`A${'0'.repeat(26)}V`, `A${'0'.repeat(26)}G`],
    [`A${'0'.repeat(26)}1`, `A${'0'.repeat(26)}0V`],
  ])('goes below a key on the smallest integer by its fraction: %s', (b, key) => {
    expect(keyBetween(null, b)).toBe(key);
    expect(key < b).toBe(true);
  });

  it('refuses keys that are not keys', () => {
    expect(() => keyBetween('b', null)).toThrow('invalid order key: b');
    expect(() => keyBetween(null, 'a10')).toThrow('invalid order key: a10');
  });

  it('keeps ordering after many insertions at the same place', () => {
    let low = 'a0';
    const high = 'a1';
    const seen = new Set<string>([low, high]);
    for (let step = 0; step < 50; step += 1) {
      const key = keyBetween(low, high);
      expect(key > low && key < high).toBe(true);
      expect(seen.has(key)).toBe(false);
      seen.add(key);
      low = key;
    }
    let top: string | null = null;
    for (let step = 0; step < 50; step += 1) {
      const key = keyBetween(null, top);
      if (top !== null) expect(key < top).toBe(true);
      top = key;
    }
  });
});

describe('isValidKey', () => {
  it.each([
    ['a0', true],
    ['a0V', true],
    ['Zz', true],
    ['a0V0', false],
    ['b1', false],
    ['a', false],
    ['a0-', false],
    ['', false],
    [`A${'0'.repeat(26)}`, false],
    [`a${'0'.repeat(64)}`, false],
  ])('%s: %s', (key, valid) => {
    expect(isValidKey(key)).toBe(valid);
  });
});

describe('keysBetween', () => {
  it.each<[string | null, string | null, number, string[]]>([
    [null, null, 0, []],
    [null, null, 1, ['a0']],
    [null, null, 3, ['Zz', 'a0', 'a1']],
    ['a0', 'a1', 2, ['a0V', 'a0l']],
    ['a0', 'a1', 3, ['a0G', 'a0V', 'a0l']],
    ['a0', null, 4, ['a0V', 'a1', 'a2', 'a3']],
  ])('%s to %s, %i keys', (a, b, n, keys) => {
    expect(keysBetween(a, b, n)).toEqual(keys);
  });

  it('spreads many keys in strict order inside the bounds', () => {
    const keys = keysBetween('a0', 'a1', 40);
    expect(keys).toHaveLength(40);
    expect(['a0', ...keys, 'a1']).toEqual([...new Set(['a0', ...keys, 'a1'])].sort());
    expect(Math.max(...keys.map((key) => key.length))).toBeLessThanOrEqual(5);
  });
});
