import { describe, expect, it } from 'vitest';
import { TypeAheadBuffer, type TypedKey } from './typeahead';

const keys = (text: string): TypedKey[] => [...text].map((key) => ({ key }));

describe('typed-ahead buffer', () => {
  it.each<[string, TypedKey[], string, boolean[]]>([
    ['printable characters', keys('hello'), 'hello', [true, true, true, true, true]],
    ['a space and accents', keys('čaj ž'), 'čaj ž', [true, true, true, true, true]],
    [
      'Backspace removes the last character, also on an empty text',
      [{ key: 'Backspace' }, ...keys('ab'), { key: 'Backspace' }],
      'a',
      [true, true, true, true],
    ],
    [
      'shortcuts and named keys pass through',
      [
        { key: 'k', ctrlKey: true },
        { key: 'ArrowDown' },
        { key: 'Enter' },
        { key: 'x', altKey: true },
      ],
      '',
      [false, false, false, false],
    ],
    ['composing presses pass through', [{ key: 'a', isComposing: true }], '', [false]],
    ['a character outside the basic plane counts as one', [{ key: '😀' }], '😀', [true]],
  ])('%s', (_, presses, text, taken) => {
    const buffer = new TypeAheadBuffer();
    buffer.start();
    expect(presses.map((press) => buffer.feed(press))).toEqual(taken);
    expect(buffer.take()).toBe(text);
    expect(buffer.active).toBe(false);
  });

  it('takes nothing before it starts or after it stopped', () => {
    const buffer = new TypeAheadBuffer();
    expect(buffer.feed({ key: 'a' })).toBe(false);
    buffer.start();
    buffer.feed({ key: 'a' });
    buffer.stop();
    expect(buffer.feed({ key: 'b' })).toBe(false);
    expect(buffer.text).toBe('');
  });
});
