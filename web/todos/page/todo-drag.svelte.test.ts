import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { CLICK_SWALLOW_MS } from '../rows/row-swipe';
import { TOUCH_LIFT_MS, TodoDrag, type FindHover, type Release } from './todo-drag.svelte';

const plan = { label: 'Plan for Thu 22. 10.', refusal: null, calls: [] };
const area = {} as HTMLElement;
const overArea: FindHover = () => ({ area, plan });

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
    const drag = new TodoDrag();
    drag.press(['todo:a', 'todo:b'], 1, 0, 0);
    drag.move(1, 0, 50, overArea);
    expect(drag.hover?.plan.label).toBe('Plan for Thu 22. 10.');
    const release = drag.release(1, 0, 60, (_x, _y, ids) => ({
      area,
      plan: { ...plan, label: ids.join() },
    }));
    expect(release.kind === 'drop' && release.hover?.plan.label).toBe('todo:a,todo:b');
    expect([drag.active, drag.takeClick(), drag.takeClick()]).toEqual([false, true, false]);
  });

  it('keeps the click of the next press when the drop was away from the rows', () => {
    const drag = new TodoDrag();
    drag.press(['todo:a'], 1, 0, 0);
    drag.move(1, 0, 50, () => null);
    expect(drag.release(1, 0, 60, () => null)).toEqual({ kind: 'drop', hover: null });
    drag.press(['todo:b'], 2, 10, 10);
    expect([drag.release(2, 10, 10, () => null), drag.takeClick()]).toEqual([
      { kind: 'none' },
      false,
    ]);
  });

  it('keeps the click of a press elsewhere that follows the drop at once', () => {
    const drag = new TodoDrag();
    drag.press(['todo:a'], 1, 0, 0);
    drag.move(1, 0, 50, overArea);
    drag.release(1, 0, 60, overArea);
    drag.pressedElsewhere();
    expect(drag.takeClick()).toBe(false);
  });

  it('is a plain click when released before it began', () => {
    const drag = new TodoDrag();
    drag.press(['todo:a'], 1, 0, 0);
    expect([drag.release(1, 1, 1, () => null), drag.takeClick()]).toEqual([
      { kind: 'none' },
      false,
    ]);
  });

  it('lets a cancelled press go, so the next press can start', () => {
    const drag = new TodoDrag();
    drag.press(['todo:a'], 1, 0, 0);
    drag.cancel();
    drag.press(['todo:b'], 2, 0, 0);
    drag.move(2, 0, 10, overArea);
    expect(drag.ids).toEqual(['todo:b']);
  });
});

describe('a drag by touch', () => {
  beforeEach(() => {
    vi.useFakeTimers();
  });
  afterEach(() => {
    vi.useRealTimers();
  });

  type Step = { wait: number } | { to: [number, number] };
  // Each case: what the finger does after pressing at (100, 100), then where it lifts off.
  const cases: readonly {
    what: string;
    steps: readonly Step[];
    lifts: boolean;
    active: boolean;
    release: Release['kind'];
    click: boolean;
  }[] = [
    {
      what: 'a tap',
      steps: [{ wait: 100 }],
      lifts: false,
      active: false,
      release: 'none',
      click: false,
    },
    {
      what: 'held just short of the lift',
      steps: [{ wait: TOUCH_LIFT_MS - 1 }],
      lifts: false,
      active: false,
      release: 'none',
      click: false,
    },
    {
      what: 'held still: the menu on release',
      steps: [{ wait: TOUCH_LIFT_MS }],
      lifts: true,
      active: false,
      release: 'long',
      click: true,
    },
    {
      what: 'held with a tremble of eight pixels',
      steps: [{ to: [106, 105] }, { wait: TOUCH_LIFT_MS }, { to: [108, 100] }],
      lifts: true,
      active: false,
      release: 'long',
      click: true,
    },
    {
      what: 'moved nine pixels before the lift: a scroll',
      steps: [{ wait: 200 }, { to: [100, 109] }, { wait: TOUCH_LIFT_MS }],
      lifts: false,
      active: false,
      release: 'none',
      click: false,
    },
    {
      what: 'lifted, then moved nine pixels: a drag',
      steps: [{ wait: TOUCH_LIFT_MS }, { to: [100, 109] }],
      lifts: true,
      active: true,
      release: 'drop',
      click: true,
    },
    {
      what: 'lifted, then dragged far and back to the press',
      steps: [{ wait: TOUCH_LIFT_MS }, { to: [100, 200] }, { to: [100, 100] }],
      lifts: true,
      active: true,
      release: 'drop',
      click: true,
    },
  ];

  it.each(cases)('$what', ({ steps, lifts, active, release, click }) => {
    const onLift = vi.fn();
    const drag = new TodoDrag();
    drag.pressTouch(['todo:a'], 7, 100, 100, onLift);
    let at: [number, number] = [100, 100];
    for (const step of steps) {
      if ('wait' in step) vi.advanceTimersByTime(step.wait);
      else {
        at = step.to;
        drag.move(7, ...at, overArea);
      }
    }
    expect([onLift.mock.calls.length > 0, drag.active]).toEqual([lifts, active]);
    expect(drag.release(7, ...at, overArea).kind).toBe(release);
    expect(drag.takeClick()).toBe(click);
  });

  it('claims the click after a lift only for a moment, so a later tap on the opened menu counts', () => {
    const drag = new TodoDrag();
    drag.pressTouch(['todo:a'], 1, 0, 0, () => {});
    vi.advanceTimersByTime(TOUCH_LIFT_MS);
    expect(drag.release(1, 0, 0, overArea).kind).toBe('long');
    vi.advanceTimersByTime(CLICK_SWALLOW_MS);
    expect(drag.takeClick()).toBe(false);
  });

  it('does not lift a press that was cancelled or released before its time', () => {
    const onLift = vi.fn();
    const drag = new TodoDrag();
    drag.pressTouch(['todo:a'], 1, 0, 0, onLift);
    drag.cancel();
    drag.pressTouch(['todo:b'], 2, 0, 0, onLift);
    drag.release(2, 0, 0, overArea);
    vi.advanceTimersByTime(TOUCH_LIFT_MS * 2);
    expect([onLift.mock.calls.length, drag.lifted, drag.touch]).toEqual([0, false, false]);
  });

  it('tells the page a finger holds the row from the press, and that it lifted until the release', () => {
    const drag = new TodoDrag();
    drag.pressTouch(['todo:a'], 1, 0, 0, () => {});
    expect([drag.touch, drag.lifted]).toEqual([true, false]);
    vi.advanceTimersByTime(TOUCH_LIFT_MS);
    drag.move(1, 0, 40, overArea);
    expect([drag.touch, drag.lifted, drag.active]).toEqual([true, true, true]);
    drag.release(1, 0, 40, overArea);
    expect([drag.touch, drag.lifted]).toEqual([false, false]);
  });

  it('ignores a second finger while the first holds a row', () => {
    const onLift = vi.fn();
    const drag = new TodoDrag();
    drag.pressTouch(['todo:a'], 1, 0, 0, onLift);
    drag.pressTouch(['todo:b'], 2, 50, 50, onLift);
    expect(drag.move(2, 50, 150, overArea)).toBe(false);
    vi.advanceTimersByTime(TOUCH_LIFT_MS);
    expect([onLift.mock.calls.length, drag.ids]).toEqual([1, ['todo:a']]);
  });
});
