// The command palette ("Search recordings and commands"), the keyboard shortcuts guide and the workspace actions
// menu: what they list, how it is ranked, and the state the workspace session keeps for them.

export {
  commandMatches,
  foldPaletteText,
  GO_TO_GROUP,
  groupStarts,
  PALETTE_TABS,
  paletteRows,
  paletteScope,
  paletteWords,
  RECORDINGS_WITH_TEXT,
  RECORDINGS_WITHOUT_TEXT,
  RECORDS_WITH_TEXT,
  stepActive,
} from './palette-rows';
export type {
  PaletteEntry,
  PaletteScope,
  PaletteSearch,
  PaletteSources,
  PaletteTab,
} from './palette-rows';
export {
  indexRecords,
  matchRank,
  PAGE_KINDS,
  recordEntry,
  recordSearch,
  rememberedEntry,
  searchIndex,
} from './record-search';
export type { RecordEntry, RecordSearchOptions } from './record-search';
export {
  GUIDE_EMPTY,
  GUIDE_FOOTER,
  GUIDE_INTRO,
  GUIDE_SEARCH,
  GUIDE_TITLE,
  guideSections,
  searchGuide,
  sequenceText,
  shortcutKeys,
} from './shortcut-guide';
export type { GuideEntry, GuideSection } from './shortcut-guide';
export {
  actionsMenuItems,
  appEntries,
  hintOf,
  placeEntries,
  registryEntries,
  workspaceCommands,
} from './workspace-commands';
export type { ActionsMenuPorts, AppCommand, WorkspaceCommandPorts } from './workspace-commands';
export { CommandPalette } from './palette.svelte';
export type { PalettePorts } from './palette.svelte';
export { GuideState } from './guide.svelte';
export { WorkspacePalette } from './workspace-palette.svelte';
export type {
  BindKey,
  PaletteOpenPorts,
  PaletteRegistry,
  PaletteWiring,
  WorkspacePaletteOptions,
} from './workspace-palette.svelte';
export { default as PaletteLayer } from './PaletteLayer.svelte';
export { default as WorkspaceActions } from './WorkspaceActions.svelte';
