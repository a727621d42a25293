import { describe, expect, it } from 'vitest';
import { UndoStack } from './undo-stack';

describe('UndoStack', () => {
  it('pushes, pops to redo and back, and empties redo on a new push', () => {
    const stack = new UndoStack();
    stack.push('a');
    stack.push('b');
    expect(stack.popUndo()).toBe('b');
    expect(stack.redoIds).toEqual(['b']);
    expect(stack.popRedo()).toBe('b');
    expect(stack.undoIds).toEqual(['a', 'b']);
    stack.popUndo();
    stack.push('c');
    expect(stack.redoIds).toEqual([]);
    expect(stack.popRedo()).toBeUndefined();
  });

  it('keeps at most its limit, dropping the oldest', () => {
    const stack = new UndoStack(3);
    for (const id of ['a', 'b', 'c', 'd']) stack.push(id);
    expect(stack.undoIds).toEqual(['b', 'c', 'd']);
  });

  it('takeTo moves the id and every later one to redo, returning them newest first', () => {
    const stack = new UndoStack();
    for (const id of ['a', 'b', 'c', 'd']) stack.push(id);
    stack.push('e');
    stack.popUndo();
    expect(stack.takeTo('b')).toEqual(['d', 'c', 'b']);
    expect(stack.undoIds).toEqual(['a']);
    expect(stack.redoIds).toEqual(['e', 'b', 'c', 'd']);
    expect(stack.takeTo('zzz')).toEqual([]);
  });

  it('raises its version and tells its listener on every change, and only then', () => {
    const stack = new UndoStack();
    let told = 0;
    stack.onChange(() => (told += 1));
    stack.popUndo();
    stack.clear();
    expect(stack.takeTo('x')).toEqual([]);
    expect(stack.version).toBe(0);
    stack.push('a');
    expect(stack.isTop('a')).toBe(true);
    stack.push('b');
    expect(stack.isTop('a')).toBe(false);
    stack.clear();
    expect([stack.version, told]).toEqual([3, 3]);
  });
});
