// The application rail: its tools, their stored order and how the user arranges them.

export { default as Rail } from './Rail.svelte';
export {
  areaOf,
  DEFAULT_RAIL_ORDER,
  FIXED_RAIL_TOOLS,
  moveRailTool,
  RAIL_AREAS,
  railStepTarget,
  readRailOrder,
} from './rail-order';
export type { RailArea, RailOrder, RailStep } from './rail-order';
export { ARRANGE_RAIL_LABEL, railMenuItems } from './rail-menu';
export type { RailMenuActions } from './rail-menu';
export { RAIL_PREF, RailStore } from './rail-store.svelte';
export type { RailPrefs } from './rail-store.svelte';
export { railUtilities } from './rail-tool';
export type { RailTool, RailUtilityState } from './rail-tool';
export { provideRailTools, railToolSources } from './rail-tools.svelte';
export { dropTarget } from './drop-target';
export type { AreaBox, DropTarget } from './drop-target';
