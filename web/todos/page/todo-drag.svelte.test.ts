import { describe, expect, it, vi } from 'vitest';
import { TodoDrag, type FindHover } from './todo-drag.svelte';

const plan = { label: 'Plan for Thu 22. 10.', refusal: null, calls: [] };

describe('a drag of todos', () => {
  it('begins only after the pointer moved four pixels, and follows only its own pointer', () => {
    const find = vi.fn<FindHover>(() => null);
    const drag = new TodoDrag();
    drag.press(['todo:a'], 1, 100, 100);
    drag.move(1, 102, 102, find);
    expect([drag.active, find.mock.calls.length]).toEqual([false, 0]);
    expect(drag.move(2, 200, 200, find)).toBe(false);
    drag.move(1, 104, 100, find);
    expect([drag.active, find.mock.calls.length]).toEqual([true, 1]);
  });

  it('hands over the hover at the release and swallows the click after it once', () => {
    const area = {} as HTMLElement;
    const drag = new TodoDrag();
    drag.press(['todo:a', 'todo:b'], 1, 0, 0);
    drag.move(1, 0, 50, () => ({ area, plan }));
    expect(drag.hover?.plan.label).toBe('Plan for Thu 22. 10.');
    const hover = drag.release(1, 0, 60, (_x, _y, ids) => ({
      area,
      plan: { ...plan, label: ids.join() },
    }));
    expect([hover?.plan.label, drag.active, drag.takeClick(), drag.takeClick()]).toEqual([
      'todo:a,todo:b',
      false,
      true,
      false,
    ]);
  });

  it('keeps the click of the next press when the drop was away from the rows', () => {
    const drag = new TodoDrag();
    drag.press(['todo:a'], 1, 0, 0);
    drag.move(1, 0, 50, () => null);
    drag.release(1, 0, 60, () => null);
    drag.press(['todo:b'], 2, 10, 10);
    expect([drag.release(2, 10, 10, () => null), drag.takeClick()]).toEqual([null, false]);
  });

  it('is a plain click when released before it began', () => {
    const drag = new TodoDrag();
    drag.press(['todo:a'], 1, 0, 0);
    expect([drag.release(1, 1, 1, () => null), drag.takeClick()]).toEqual([null, false]);
  });
});
