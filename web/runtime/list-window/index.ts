// Long lists that put only the rows near the viewport in the page.
export {
  centreShift,
  meanHeights,
  readHeight,
  revealShift,
  rowOffsets,
  rowSlice,
  withKeptRow,
  withReadings,
} from './row-window';
export type { RowHeights, RowReading, RowSlice, ShownRows } from './row-window';
export { ListWindow } from './list-window.svelte';
export type { ListWindowOptions, WindowRow } from './list-window.svelte';
