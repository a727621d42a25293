// The workspace runtime: the user-interface registry, the hash router with its history numbering, and the
// bridges to the desktop host and its window chrome.

export { hostBridge, HOST_BRIDGE_GLOBAL } from './host-bridge';
export type { HostBridge } from './host-bridge';
// The wire names shared with the desktop host (generated from the host's contract table).
export { CLOSE_REQUEST_EVENT, DOWNLOAD_COMMAND, FRAME_ACTIONS } from './bridge-contract';
export type { FrameAction } from './bridge-contract';

// Offering a file for download, to the desktop host or a browser
export * from './downloads/index';

export { CLOCK_REFRESH_MS, CLOCK_START, SharedClock, sharedClock } from './shared-clock.svelte';
export type { IntervalTimers } from './shared-clock.svelte';

export {
  INITIAL_WIDTH,
  PHONE_BELOW,
  RAIL_BELOW,
  workspace,
  WorkspaceModel,
} from './workspace-model.svelte';
export type { WorkspaceNotice } from './workspace-model.svelte';

export { loadChunk } from './chunks';
export type { ChunkFailureFlag } from './chunks';

// Registry
export { BASE_UNIT, registry, typeKeyOf, UiRegistry } from './registry/ui-registry';
export { ADD_REMINDER_ROW, FLOATING_QUICK_ADD } from './registry/types';
export type {
  ActionLoader,
  ActionProvider,
  ActionRecord,
  CommandRecord,
  ComponentLoader,
  ComponentModule,
  DeriveFunction,
  FolderView,
  FooterRecord,
  IdentifiedRecord,
  InboxRowLoader,
  KeyedRecord,
  ObjectContext,
  PageLoader,
  PageProps,
  SectionLoader,
  SectionProps,
  SectionRecord,
  SheetLoader,
  SheetProps,
  SidebarEntry,
  UiRegistration,
  UiUnit,
} from './registry/types';

// Router
export {
  CALENDAR_VIEWS,
  calendarHash,
  HOME_HASH,
  INBOX_HASH,
  isCalendarView,
  normaliseHash,
  parseLocation,
  preferredCalendarView,
  routeOf,
  TODOS_HASH,
  withQuery,
} from './router/routes';
export type {
  CalendarView,
  Location,
  ObjectRoute,
  Params,
  QueryChanges,
  Route,
  RouteContext,
} from './router/routes';
export { HISTORY_MARK, Router, router } from './router/router.svelte';
export type { GoOptions, RouterWindow } from './router/router.svelte';
export { resolveObject } from './router/resolve-object';
export { RouteFollower, redirectHomeAtStart } from './router/route-follower';
export type { Navigator } from './router/route-follower';
export { followRoutes } from './router/follow-routes.svelte';
export { PageRequests, pageRequests } from './router/page-requests.svelte';
export type { PageRequest, RequestOutcome, RequestTimers } from './router/page-requests.svelte';
export {
  connectChromeNavigation,
  titlebar,
  TITLEBAR_GLOBAL,
  TITLEBAR_READY_EVENT,
} from './router/chrome-navigation.svelte';
export type {
  NavigationRecord,
  NavigationSource,
  TitlebarController,
} from './router/chrome-navigation.svelte';

// Preferences and the colour theme
export * from './prefs/index';

// Sections at the foot of object pages
export * from './sections/index';

// Small controls the shell, the rail, the overlays and the features all use
export * from './controls/index';

// Keyboard
export * from './keys/index';

// Long lists kept to the rows near the viewport
export * from './list-window/index';

// Application rail
export * from './rail/index';

// Command palette, shortcuts guide and workspace actions menu
export * from './palette/index';

// Workspace shell
export * from './shell/index';

// Overlays
export * from './overlays/index';
