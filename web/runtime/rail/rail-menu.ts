import type { MenuItem } from '../overlays/index';
import { areaOf, railStepTarget, type RailOrder, type RailStep } from './rail-order';

// The "Arrange rail" menu of a rail tool: one place up or down, to the other area, or back to the default order.

export const ARRANGE_RAIL_LABEL = 'Arrange rail';

export interface RailMenuActions {
  readonly step: (step: RailStep) => unknown;
  readonly reset: () => unknown;
}

/** The menu's entries for a tool, given the order and the tools on screen. */
export function railMenuItems(
  order: RailOrder,
  shown: ReadonlySet<string>,
  id: string,
  actions: RailMenuActions,
): MenuItem[] {
  const up = railStepTarget(order, shown, id, 'up');
  const down = railStepTarget(order, shown, id, 'down');
  return [
    {
      id: 'up',
      label: 'Move up',
      disabled: up ? false : 'Already first.',
      run: () => actions.step('up'),
    },
    {
      id: 'down',
      label: 'Move down',
      disabled: down ? false : 'Already last.',
      run: () => actions.step('down'),
    },
    {
      id: 'area',
      label: areaOf(order, id) === 'bottom' ? 'Move to top area' : 'Move to bottom area',
      run: () => actions.step('other-area'),
    },
    { id: 'reset', label: 'Reset rail order', run: () => actions.reset() },
  ];
}
