import { describe, expect, it } from 'vitest';
import type { SheetLoader } from '../../registry/types';
import { chooseSheet, placeholderTitle, type BuiltinSheets } from './sheet-choice';

const loader = (): SheetLoader => () => Promise.reject(new Error('not loaded in this test'));
const item = loader();
const record = loader();
const create = loader();
const todoSheet = loader();
const ALL: BuiltinSheets = { item, record, create };
const registered = (kind: string): SheetLoader | undefined =>
  kind === 'todo' ? todoSheet : undefined;

describe('the component of a sheet', () => {
  it.each<[string, string, Record<string, string>, BuiltinSheets, string]>([
    ['an item', 'item', { id: 'item:1' }, ALL, 'item'],
    ['a todo', 'todo', { id: 'item:1' }, ALL, 'item'],
    ['a new todo: its registered sheet', 'todo', { new: '1' }, ALL, 'registered'],
    ['an event', 'event', { id: 'item:1' }, ALL, 'item'],
    ['a new event: the generic record sheet', 'event', { new: '1' }, ALL, 'record'],
    ['a stay', 'stay', {}, ALL, 'record'],
    ['new', 'new', { type: 'note' }, ALL, 'create'],
    ['an unknown kind', 'people-import', {}, ALL, 'placeholder'],
    ['a todo without an item sheet', 'todo', { id: 'item:1' }, {}, 'registered'],
    ['an item without an item sheet', 'item', { id: 'item:1' }, {}, 'placeholder'],
    ['a bill without generic sheets', 'bill', {}, {}, 'placeholder'],
  ])('%s', (_, kind, args, builtins, source) => {
    expect(chooseSheet({ kind, args }, registered, builtins).source).toBe(source);
  });
});

describe('the placeholder title', () => {
  it.each([
    ['people-import', 'People import'],
    ['money-bill-split', 'Money bill split'],
    ['x', 'X'],
    ['', ''],
  ])('%s reads %s', (kind, title) => {
    expect(placeholderTitle(kind)).toBe(title);
  });
});
