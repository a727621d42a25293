import { describe, expect, it } from 'vitest';
import { OpError } from '../ops/op-error';
import { messageOf } from './message-of';

describe('the text of a failure', () => {
  it.each<[string, unknown, string | undefined, string]>([
    ['an error, its message', new Error('Disk full'), 'Could not save', 'Disk full'],
    [
      'an operation error, its message',
      new OpError('invalid', 'Title is required'),
      undefined,
      'Title is required',
    ],
    ['a thrown string, itself', 'Quota exceeded', 'Could not save', 'Quota exceeded'],
    ['an error without a message, the fallback', new Error(''), 'Could not save', 'Could not save'],
    ['an empty string, the fallback', '', 'Could not save', 'Could not save'],
    ['a value of no text, the fallback', { code: 7 }, 'Could not save', 'Could not save'],
    ['an error without a message and no fallback, nothing', new Error(''), undefined, ''],
    ['a value of no text and no fallback, the value', 42, undefined, '42'],
    ['nothing thrown and no fallback, the value', undefined, undefined, 'undefined'],
  ])('of %s', (_, error, fallback, text) => {
    expect(messageOf(error, fallback)).toBe(text);
  });
});
