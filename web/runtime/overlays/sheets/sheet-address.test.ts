import { describe, expect, it } from 'vitest';
import { parseSheetAddress, sheetAddress, type SheetArgsInput } from './sheet-address';

describe('sheet address', () => {
  it.each<[string, string, SheetArgsInput | undefined, string]>([
    ['no arguments', 'new', undefined, 'new'],
    ['null arguments', 'new', null, 'new'],
    ['an empty object', 'new', {}, 'new'],
    ['a plain string', 'item', 'item:01abc', 'item/item:01abc'],
    ['an object with only an id', 'todo', { id: 'item:01abc' }, 'todo/item:01abc'],
    ['several fields', 'todo', { new: '1', day: '2026-03-05' }, 'todo/new=1;day=2026-03-05'],
    ['numbers and flags', 'event', { new: 1, allDay: true }, 'event/new=1;allDay=true'],
    [
      'a value with ; and =',
      'new',
      { title: 'a;b=c', type: 'note' },
      'new/title=a%3Bb%3Dc;type=note',
    ],
    ['a value with a percent sign', 'new', { title: '50% off', x: '1' }, 'new/title=50%25 off;x=1'],
  ])('writes %s', (_, kind, args, raw) => {
    expect(sheetAddress(kind, args)).toBe(raw);
  });

  it.each<[string, string, { kind: string; args: Record<string, string> } | null]>([
    ['the kind alone', 'people-import', { kind: 'people-import', args: {} }],
    ['a trailing slash', 'item/', { kind: 'item', args: {} }],
    ['a plain rest as id', 'item/item:01abc', { kind: 'item', args: { id: 'item:01abc' } }],
    ['a rest with further slashes', 'item/a/b', { kind: 'item', args: { id: 'a/b' } }],
    ['pairs', 'todo/new=1;day=2026-03-05', { kind: 'todo', args: { new: '1', day: '2026-03-05' } }],
    ['a value holding =', 'x/q=a=b', { kind: 'x', args: { q: 'a=b' } }],
    ['pairs without a name dropped', 'x/=1;a=2;;', { kind: 'x', args: { a: '2' } }],
    ['escapes', 'new/title=a%3Bb%3Dc;p=50%25', { kind: 'new', args: { title: 'a;b=c', p: '50%' } }],
    ['nothing', '', null],
  ])('reads %s', (_, raw, expected) => {
    const parsed = parseSheetAddress(raw);
    expect(parsed && { kind: parsed.kind, args: parsed.args }).toEqual(expected);
    if (parsed) expect(parsed.raw).toBe(raw);
  });

  it.each<[string, SheetArgsInput]>([
    ['an id', 'item:01abc'],
    ['pairs', { a: 'x;y', b: '=', c: '%3B' }],
  ])('reads back what it wrote: %s', (_, args) => {
    const parsed = parseSheetAddress(sheetAddress('k', args));
    expect(parsed?.args).toEqual(typeof args === 'string' ? { id: args } : args);
  });
});
