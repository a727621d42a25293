import { describe, expect, it } from 'vitest';
import { autoScrollStep } from './auto-scroll';

describe('scrolling while dragging', () => {
  it.each([
    ['in the top 36 pixels', 120, -12],
    ['just below them', 136, 0],
    ['in the middle', 300, 0],
    ['in the bottom 36 pixels', 470, 12],
    ['just above them', 464, 0],
    ['above the area', 90, 0],
    ['below the area', 510, 0],
  ])('%s (y = %i) scrolls by %i', (_, y, step) => {
    expect(autoScrollStep(y, 100, 500)).toBe(step);
  });
});
