import { describe, expect, it } from 'vitest';
import { readRecent, readUsage, withRecent, withUsage } from './recent';

describe('recent', () => {
  it('keeps the last 20 of 25 opened pages, the latest first', () => {
    let recent: unknown = [];
    for (let i = 1; i <= 25; i += 1) recent = withRecent(recent, `person:${i}`);
    expect(recent).toEqual(Array.from({ length: 20 }, (_, i) => `person:${25 - i}`));
  });

  it('moves a reopened page to the front without repeating it', () => {
    expect(withRecent(['note:a', 'note:b', 'note:c'], 'note:c')).toEqual([
      'note:c',
      'note:a',
      'note:b',
    ]);
  });

  it.each([
    [
      ['a:1', 'a:1', 7, null, 'a:2', { id: 'a:3' }, 'a:2'],
      ['a:1', 'a:2'],
    ],
    [
      Array.from({ length: 30 }, (_, i) => `a:${i % 25}`),
      Array.from({ length: 20 }, (_, i) => `a:${i}`),
    ],
    ['a:1', []],
    [null, []],
    [{ 0: 'a:1' }, []],
  ])('reads %j as %j', (value, expected) => expect(readRecent(value)).toEqual(expected));

  it('repairs a stored list while adding to it', () => {
    expect(withRecent(['a:1', 3, 'a:1', 'a:2'], 'a:3')).toEqual(['a:3', 'a:1', 'a:2']);
  });
});

describe('usage', () => {
  it('counts openings up to 50', () => {
    let usage: unknown = {};
    for (let i = 0; i < 60; i += 1) usage = withUsage(usage, 'org:acme');
    expect(usage).toEqual({ 'org:acme': 50 });
  });

  it('keeps the other counts and starts over from an unreadable value', () => {
    expect(withUsage({ 'note:a': 4, 'note:b': 'x' }, 'note:c')).toEqual({
      'note:a': 4,
      'note:c': 1,
    });
    expect(withUsage(['note:a'], 'note:a')).toEqual({ 'note:a': 1 });
    expect(readUsage({ 'note:a': -1, 'note:b': Number.NaN, 'note:c': 2 })).toEqual(
      new Map([['note:c', 2]]),
    );
  });

  it('stores any id as a key of its own', () => {
    const usage = withUsage({}, '__proto__');
    expect(Object.keys(usage)).toEqual(['__proto__']);
    expect(Object.getPrototypeOf(usage)).toBe(Object.prototype);
  });
});
