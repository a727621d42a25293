import { describe, expect, it } from 'vitest';
import { railMenuItems } from './rail-menu';
import type { RailOrder, RailStep } from './rail-order';

const order: RailOrder = {
  top: ['record', 'search', 'recent'],
  bottom: ['theme', 'settings', 'lock'],
};
const shown = new Set([...order.top, ...order.bottom]);

function menuOf(id: string, visible: ReadonlySet<string> = shown) {
  const calls: (RailStep | 'reset')[] = [];
  const items = railMenuItems(order, visible, id, {
    step: (step) => calls.push(step),
    reset: () => calls.push('reset'),
  });
  return { items, calls };
}

const summary = (id: string, visible?: ReadonlySet<string>) =>
  menuOf(id, visible).items.map((item) => [item.label, item.disabled ?? false]);

describe('the "Arrange rail" menu', () => {
  it.each<[string, string, ReadonlySet<string> | undefined, (string | boolean)[][]]>([
    [
      'the first top tool',
      'record',
      undefined,
      [
        ['Move up', 'Already first.'],
        ['Move down', false],
        ['Move to bottom area', false],
        ['Reset rail order', false],
      ],
    ],
    [
      'the last bottom tool before the lock',
      'settings',
      undefined,
      [
        ['Move up', false],
        ['Move down', 'Already last.'],
        ['Move to top area', false],
        ['Reset rail order', false],
      ],
    ],
    [
      'a tool that is last among the tools on screen',
      'search',
      new Set(['record', 'search', 'theme']),
      [
        ['Move up', false],
        ['Move down', 'Already last.'],
        ['Move to bottom area', false],
        ['Reset rail order', false],
      ],
    ],
  ])('%s', (_, id, visible, expected) => {
    expect(summary(id, visible)).toEqual(expected);
  });

  it('runs the step or the reset of its entry', () => {
    const { items, calls } = menuOf('search');
    for (const item of items) item.run?.();
    expect(calls).toEqual(['up', 'down', 'other-area', 'reset']);
  });
});
