// The workspace shell: the frame around the pages, its layout and panes, and what the vault root and later
// features connect to it.

export { default as WorkspaceApp } from './WorkspaceApp.svelte';
export { WorkspaceSession } from './workspace-session.svelte';
export type {
  RecordRenamer,
  ShellStore,
  WorkspaceSessionOptions,
  WorkspaceWiring,
} from './workspace-session.svelte';
export { WorkspaceLink } from './mounted-workspace';
export type { MountedWorkspace } from './mounted-workspace';
export {
  FOCUS_PREF,
  LayoutState,
  SIDEBAR_HEADINGS,
  SIDEBAR_LABEL,
  SIDEBAR_MODES,
  SIDEBAR_PREF,
} from './layout-state.svelte';
export type { LayoutPorts, SidebarMode } from './layout-state.svelte';
export { PANES_PREF, Shell } from './shell.svelte';
export type { ShellOptions } from './shell.svelte';
export { ANIMATION_MS, PaneStore, PERSIST_DELAY_MS } from './pane-store.svelte';
export type { PaneStoreOptions, Timers } from './pane-store.svelte';
export { contextPanes, providePanes } from './pane-context';
export {
  CALENDAR_MIN_WIDTH,
  chosenSize,
  dragOutcome,
  dragRange,
  isPaneKey,
  keyedSize,
  PANE_KEYS,
  PANES,
  readSavedPanes,
  splitterRange,
  wantSize,
} from './panes';
export type {
  DragOutcome,
  LiveDrag,
  PaneKey,
  PaneRange,
  PaneSpec,
  SavedPane,
  SavedPanes,
  SplitterEdge,
} from './panes';
export { default as Splitter } from './Splitter.svelte';
export {
  ACTION_ROUNDS,
  EDIT_NOT_SAVED,
  EDIT_STILL_SAVING,
  NOTE_NOT_SAVED,
  runWorkspaceFlush,
} from './workspace-flush';
export type { ActionEnd, FlushSteps, NoteDraftFlusher, RecordingControl } from './workspace-flush';
export { FlushPorts } from './flush-ports';
export { connectWorkspaceParts, workspaceParts } from './workspace-parts.svelte';
export type {
  ObjectPageProps,
  SidebarContentProps,
  WorkspaceParts,
} from './workspace-parts.svelte';
export { pageActions, PageActions } from './page-actions.svelte';
export { NO_QUICK_ADD_OFFER, QuickAddOffers, quickAddOffers } from './quick-add-offer.svelte';
export type { QuickAddOffer } from './quick-add-offer.svelte';
export { default as FloatingQuickAdd } from './FloatingQuickAdd.svelte';
export type { PageAction } from './page-actions.svelte';
export { breadcrumbPath, shownCrumbs } from './breadcrumbs';
export type { Crumb } from './breadcrumbs';
export { focusRegion, isShown, moveRegion, REGION_SELECTORS, regionsIn } from './regions';
export { dragZone, FRAME_COMMAND, pressDragZone, WINDOW_CONTROL_FAILED } from './drag-zone';
export type { DragZoneOptions } from './drag-zone';
