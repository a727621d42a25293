import { describe, expect, it } from 'vitest';
import { LAYER_RANKS, LayerHandle, LayerStack } from './layer-stack';

describe('layer stack', () => {
  it('closes the highest rank first, the later one among equals, then reports an empty stack', () => {
    const stack = new LayerStack();
    const closed: string[] = [];
    stack.push(() => closed.push('sheet'), LAYER_RANKS.sheet);
    stack.push(() => closed.push('menu'), LAYER_RANKS.menu);
    stack.push(() => closed.push('banner'), LAYER_RANKS.banner);
    stack.push(() => closed.push('second sheet'), LAYER_RANKS.sheet);
    const results = [1, 2, 3, 4, 5].map(() => stack.closeTop());
    expect(closed).toEqual(['menu', 'second sheet', 'sheet', 'banner']);
    expect(results).toEqual([true, true, true, true, false]);
  });

  it('numbers entries in creation order and releases each once', () => {
    const stack = new LayerStack();
    const release = stack.push(() => {}, 1);
    stack.push(() => {}, 2);
    expect(stack.entries.map((entry) => entry.id)).toEqual(['l1', 'l2']);
    release();
    release();
    expect(stack.entries.map((entry) => entry.id)).toEqual(['l2']);
  });

  it('takes the entry off before its close runs, so a throwing close does not block the next Escape', () => {
    const stack = new LayerStack();
    stack.push(() => {
      throw new Error('broken close');
    }, 5);
    expect(() => stack.closeTop()).toThrow('broken close');
    expect(stack.closeTop()).toBe(false);
  });
});

describe('layer handle', () => {
  it('holds at most one entry: opening again replaces the previous one', () => {
    const stack = new LayerStack();
    const handle = new LayerHandle(stack, LAYER_RANKS.menu);
    const closed: string[] = [];
    handle.open(() => closed.push('first'));
    handle.open(() => closed.push('second'));
    expect(stack.size).toBe(1);
    stack.closeTop();
    expect(closed).toEqual(['second']);
    expect(handle.isOpen).toBe(false);
  });

  it('release removes its entry', () => {
    const stack = new LayerStack();
    const handle = new LayerHandle(stack, LAYER_RANKS.picker);
    handle.open(() => {});
    handle.release();
    expect(stack.size).toBe(0);
    expect(handle.isOpen).toBe(false);
  });
});
