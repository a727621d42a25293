// Links between records: mentions written in text (`[[Page]]`, `@handle`, `#tag`, invoice numbers), the lookup
// that resolves them, the link graph, backlinks, renames of handles and tags, heading anchors, and the Backlinks
// and Activity sections at the foot of object pages. Lookup tables and the graph are built once per state.

export { scanLinks, tokenAt as linkTokenAt } from './scan-links';
export type { LinkKind, LinkToken } from './scan-links';
export { lookup, resolveLink, keysOf } from './lookup';
export type { LookupTables } from './lookup';
export { linkGraph, linksOf } from './link-graph';
export type { LinkGraph } from './link-graph';
export { textOf as mentionTextOf } from './record-text';
export { backlinks, BACKLINK_GROUPS } from './backlinks';
export type {
  BacklinkGroup,
  Backlinks,
  BacklinksOptions,
  LinkedEntry,
  MentionEntry,
} from './backlinks';
export type { Snippet } from './snippet';
export { renameMentions } from './rename-mentions';
export { headingId } from './heading-id';
export {
  ACTIVITY_LIMIT,
  AGENT_RUN_MS,
  activitySummary,
  badgeOf,
  collapseActivity,
  lineText,
  mergeActivity,
  OWNER_MONOGRAM,
  whenText,
  whoOf,
} from './activity';
export type { ActivityBadge, ActivityLine } from './activity';
export type { ActivityLoader } from './activity-section.svelte';
export { emptyText as backlinksEmptyText, mentionToken } from './backlinks-view';
export { LINK_SECTIONS, LINK_SECTION_TYPES } from './sections';
export type { LinkSection } from './sections';
export { default as BacklinksSection } from './BacklinksSection.svelte';
export { default as ActivitySection } from './ActivitySection.svelte';
