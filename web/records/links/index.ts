// Links between records: mentions written in text (`[[Page]]`, `@handle`, `#tag`, invoice numbers), the lookup
// that resolves them, the link graph, backlinks, renames of handles and tags, heading anchors, and the rows of the
// Backlinks and Activity sections at the foot of object pages (the runtime renders them). Lookup tables and the
// graph are built once per state.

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
export {
  backlinkRows,
  emptyText as backlinksEmptyText,
  filterOptions,
  linkedRows,
  mentionToken,
  VISIBLE_ENTRIES as VISIBLE_BACKLINKS,
} from './backlinks-view';
export type { BacklinkFilter } from './backlinks-view';
export { LINK_SECTIONS, LINK_SECTION_TYPES } from './sections';
export type { LinkSection } from './sections';
