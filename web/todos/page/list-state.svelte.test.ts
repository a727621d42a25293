import { describe, expect, it } from 'vitest';
import { TodoListState } from './list-state.svelte';

describe('the todos list state', () => {
  it('announces selection changes with the hidden count, and not a repeat within a moment', () => {
    let now = 0;
    const list = new TodoListState(() => now);
    list.select({ ids: new Set(['a', 'b', 'x']), anchor: 'a' }, ['a', 'b', 'c']);
    expect(list.announcement).toBe('3 selected, 1 hidden');
    list.announce('Picked up Seeds');
    now = 1000;
    list.announce('Picked up Seeds');
    expect(list.announcement).toBe('Picked up Seeds');
    now = 3000;
    list.announce('Picked up Seeds');
    expect(list.announcement.trim()).toBe('Picked up Seeds');
    expect(list.announcement).not.toBe('Picked up Seeds');
    list.select({ ids: new Set(), anchor: null }, []);
    expect(list.announcement).toBe('Selection cleared');
  });

  it('starts a new address path with nothing selected or expanded', () => {
    const list = new TodoListState();
    list.enter('/todos');
    list.select({ ids: new Set(['a']), anchor: 'a' }, ['a']);
    list.expand('a');
    list.enter('/todos');
    expect([list.selection.ids.size, list.expanded, list.focused]).toEqual([1, 'a', 'a']);
    list.enter('/todos/today');
    expect([list.selection.ids.size, list.expanded]).toEqual([0, null]);
  });

  it('clears the search on the first Escape and closes it on the second', () => {
    const list = new TodoListState();
    list.openSearch();
    list.setSearch('seeds');
    list.escapeSearch();
    expect([list.searchOpen, list.search]).toEqual([true, '']);
    list.escapeSearch();
    expect(list.searchOpen).toBe(false);
  });
});
