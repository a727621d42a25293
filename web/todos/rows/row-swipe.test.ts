import { describe, expect, it } from 'vitest';
import { RowSwipe, type SwipeOutcome } from './row-swipe';

type Step = readonly ['move', number, number, number] | readonly ['hold', number];

/** Presses at (100, 100) at time 0, follows the steps, and lifts at `end`. */
function gesture(steps: readonly Step[], end: number) {
  const swipe = new RowSwipe();
  swipe.press(100, 100, 0);
  let held: SwipeOutcome = null;
  let followed = false;
  for (const step of steps) {
    if (step[0] === 'move') followed = swipe.move(step[1], step[2], step[3]);
    else held = swipe.hold(step[1]) ?? held;
  }
  const offset = swipe.offset;
  return { swipe, held, followed, offset, outcome: swipe.release(end) };
}

describe('row gestures on a phone', () => {
  it.each([
    ['a swipe right past 72 px ticks', [['move', 190, 105, 150]], 'done', 90],
    ['a swipe left past 72 px snoozes', [['move', 20, 95, 150]], 'snooze', -80],
    ['a short swipe does nothing', [['move', 160, 100, 150]], null, 60],
    ['the row stops at 160 px', [['move', 400, 100, 150]], 'done', 160],
    ['a steep move scrolls', [['move', 120, 120, 100]], null, 0],
    ['a sideways move after 400 ms scrolls', [['move', 190, 100, 450]], null, 0],
    [
      'a scroll stays a scroll when it turns sideways',
      [
        ['move', 100, 130, 50],
        ['move', 250, 130, 100],
      ],
      null,
      0,
    ],
  ] as const)('%s', (_, steps, outcome, offset) => {
    const result = gesture(steps, 200);
    expect(result.outcome).toBe(outcome);
    expect(result.offset).toBe(offset);
  });

  it('opens the menu after a 400 ms press without moving, once, and not after a move', () => {
    expect(gesture([['hold', 399]], 500).held).toBe(null);
    const held = gesture(
      [
        ['hold', 400],
        ['hold', 800],
      ],
      900,
    );
    expect(held.held).toBe('menu');
    expect(held.outcome).toBe(null);
    expect(
      gesture(
        [
          ['move', 100, 130, 50],
          ['hold', 500],
        ],
        600,
      ).held,
    ).toBe(null);
  });

  it('swallows the click within 450 ms of a gesture, never after a plain tap', () => {
    const swiped = gesture([['move', 190, 100, 100]], 200).swipe;
    expect(swiped.swallowsClick(649)).toBe(true);
    expect(swiped.swallowsClick(650)).toBe(false);
    const tapped = gesture([], 100).swipe;
    expect(tapped.swallowsClick(110)).toBe(false);
  });

  it('leaves the click of a new press alone, however soon it follows a gesture', () => {
    const swiped = gesture([['move', 190, 100, 100]], 200).swipe;
    swiped.pressedElsewhere();
    expect(swiped.swallowsClick(210)).toBe(false);
  });

  it('a cancelled swipe does nothing', () => {
    const swipe = new RowSwipe();
    swipe.press(100, 100, 0);
    swipe.move(200, 100, 100);
    expect(swipe.release(150, true)).toBe(null);
  });
});
