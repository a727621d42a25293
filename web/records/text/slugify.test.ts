import { describe, expect, it } from 'vitest';
import { normalise } from './normalise';
import { slugify } from './slugify';

describe('normalise', () => {
  it.each([
    ['  Čaša   ŽGANJE\t', 'casa zganje'],
    ['Đurđa Łukasz', 'durda lukasz'],
    ['Straße Ørsted', 'strasse orsted'],
    ['Crème\u00a0brûlée', 'creme brulee'],
    ['line\nbreak', 'line break'],
  ])('%j becomes %j', (text, expected) => {
    expect(normalise(text)).toBe(expected);
  });
});

describe('slugify', () => {
  it.each([
    ['Čaša & Łódź', 'casa-lodz'],
    ['   ', 'untitled'],
    ['', 'untitled'],
    ['!!!', 'untitled'],
    ['Q3 plan: budget (draft)', 'q3-plan-budget-draft'],
    ['--Hello--World--', 'hello-world'],
    ['Ana&Bor', 'ana-bor'],
    ['日本語', 'untitled'],
  ])('%j becomes %j', (title, expected) => {
    expect(slugify(title)).toBe(expected);
  });

  it('cuts long titles to 60 characters without a trailing hyphen', () => {
    // 59 letters, a space, then more: the cut lands right after the hyphen.
    const title = `${'a'.repeat(59)} ${'b'.repeat(10)}`;
    const slug = slugify(title);
    expect(title.length).toBe(70);
    expect(slug).toBe('a'.repeat(59));
    expect(slugify('x'.repeat(70))).toHaveLength(60);
  });

  it('honours a custom limit', () => {
    expect(slugify('one two three', 7)).toBe('one-two');
  });
});
