// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from '@testing-library/svelte';
import { afterEach, describe, expect, it, vi } from 'vitest';
import SegmentedControl from './SegmentedControl.svelte';
import { segmentStep } from './segments';

afterEach(() => cleanup());

describe('segmented control', () => {
  it.each<[number, string, number | null]>([
    [0, 'ArrowRight', 1],
    [2, 'ArrowDown', 0],
    [0, 'ArrowLeft', 2],
    [1, 'ArrowUp', 0],
    [1, 'Home', 0],
    [0, 'End', 2],
    [1, 'a', null],
  ])('from %i, %s chooses %s', (from, key, to) => {
    expect(segmentStep(from, 3, key)).toBe(to);
  });

  it('is a radio group whose chosen option alone is in the tab order; arrows choose and move the focus', async () => {
    const onchange = vi.fn();
    render(SegmentedControl, {
      props: {
        label: 'View',
        value: 'week',
        options: [
          { value: 'day', label: 'Day' },
          { value: 'week', label: 'Week' },
          { value: 'month', label: 'Month' },
        ],
        onchange,
      },
    });
    screen.getByRole('radiogroup', { name: 'View' });
    const week = screen.getByRole('radio', { name: 'Week' });
    expect(week.getAttribute('aria-checked')).toBe('true');
    expect(screen.getAllByRole('radio').map((radio) => radio.tabIndex)).toEqual([-1, 0, -1]);
    week.focus();
    await fireEvent.keyDown(week, { key: 'ArrowRight' });
    const month = screen.getByRole('radio', { name: 'Month' });
    expect(onchange).toHaveBeenLastCalledWith('month');
    expect(month.getAttribute('aria-checked')).toBe('true');
    expect(document.activeElement).toBe(month);
    await fireEvent.keyDown(month, { key: 'ArrowRight' });
    expect(onchange).toHaveBeenLastCalledWith('day');
    await fireEvent.click(screen.getByRole('radio', { name: 'Week' }));
    expect(onchange).toHaveBeenLastCalledWith('week');
  });
});
