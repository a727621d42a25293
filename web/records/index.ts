// The record layer: record shapes and their validation, ids and slugs, the immutable workspace state and the
// selectors that read it, type descriptors and the feature definitions. Pure TypeScript: no Svelte, no DOM.
//
// Importing this module defines the `kernel` feature. Lookups that need the seal (`timelines`, `statPartsFor`,
// `definedFeatures`) throw "registry: lookup before sealRegistry()" until the entry module has called
// `defineWorkspaceFeatures` (or `defineFeature` for each and `sealRegistry`). `typeDef` works at any time.
// Selectors return undefined ("nothing") for missing records and never throw.

import './features/kernel';

export type {
  BodyFacet,
  Change,
  Facet,
  FolderRecord,
  ItemRecord,
  LinksFacet,
  PageType,
  RecordProblem,
  ReminderEntry,
  StoredRecord,
  TaskFacet,
  TimeFacet,
  WorkspaceState,
} from './model/record';
export { FACETS, PAGE_TYPES } from './model/record';
export {
  DAY_START,
  effectiveMoment,
  MOMENT_SHAPE,
  momentOf,
  reminderMoment,
  upcomingText,
  whenOf,
} from './model/reminder-moments';

// Ids
export {
  FACET_KINDS,
  KEY_ALPHABET,
  KEY_LENGTH,
  keyOf,
  makeId,
  makeKey,
  newKey,
  typeOfId,
} from './ids/ids';
export type { KeySources, RandomFill } from './ids/ids';

// Text, slugs, hashes, equality
export { normalise } from './text/normalise';
export { messageOf } from './text/message-of';
export { DEFAULT_SLUG_LIMIT, EMPTY_SLUG, slugify } from './text/slugify';
export { slugGroup, uniqueSlug } from './selectors/unique-slug';
export { contentHash } from './hash/content-hash';
export { deepEqual } from './state/deep-equal';

// Shapes and checks
export { checkRecord, validateRecord, RECORD_SCHEMAS } from './schemas/validate';
export type { Validation } from './schemas/validate';
export { isPartialDate, PARTIAL_DATE_MESSAGE } from './schemas/formats';
export { STATUS_DONE_MESSAGE } from './schemas/item';
export { WIKI_MAINTAINER } from './schemas/pages';
export { itemProblem } from './invariants/item-invariants';
export {
  isPersonalIdentityNumber,
  isSensitiveText,
  SENSITIVE_NUMBER_MESSAGE,
  sensitiveNumberProblem,
} from './guard/sensitive-numbers';

// State
export { applyChanges, buildState, emptyState } from './state/state';
export { memo } from './state/memo';
export { typeChangeKey } from './state/change-counter';

// Selectors
export { bodyOf, childrenOf, itemsWithFacet, recordById, recordsOfType } from './selectors/records';
export {
  displayKind,
  firstFacet,
  hasFacet,
  hasText,
  isItem,
  isKind,
  isPage,
  isPageType,
  noteTitle,
  slugOf,
} from './selectors/facets';
export { itemBySlug, resolveId, resolveRecord } from './selectors/aliases';
export { folderByRole, folderPath, folderPathTitles, homeFolderOf } from './selectors/folders';
export { deletableReason, displayTitle, routeOf, shortName } from './selectors/describe';
export { inboundLinks } from './selectors/inbound-links';
export type { InboundLink } from './selectors/inbound-links';

// Types, relations, baseline, colours
export type {
  FieldDescriptor,
  FieldKind,
  RecordNames,
  TypeDescriptor,
  TypeKind,
} from './types/descriptor';
export { descriptorOf, fieldDescriptor } from './types/lookup';
export { TYPE_DESCRIPTORS } from './types/descriptors';
export { RELATIONS } from './types/relations';
export type { Relation } from './types/relations';
export { ROLE_MESSAGES, roleMessage } from './types/roles';
export {
  BASELINE_FOLDERS,
  BASELINE_TIME,
  baselineRecords,
  OWNER_ID,
  SETTINGS_ID,
} from './types/baseline';
export {
  COLOURS,
  fnv1a,
  isColour,
  leastUsedColour,
  PROJECT_COLOURS,
  projectColour,
} from './types/colours';
export type { Colour } from './types/colours';

// Features
export {
  defineFeature,
  definedFeatures,
  featureRegistry,
  sealRegistry,
  statPartsFor,
  timelines,
  typeDef,
} from './features/registry';
export {
  CALENDAR_FEATURE,
  defineWorkspaceFeatures,
  INBOX_FEATURE,
  KERNEL_FEATURE,
  NOTES_FEATURE,
  PEOPLE_FEATURE,
  PROJECTS_FEATURE,
  REAL_ESTATE_FEATURE,
  TODOS_FEATURE,
  VOICE_FEATURE,
  WIKI_FEATURE,
  workspaceFeatures,
} from './features/definitions';
export type {
  DayRange,
  FeatureDefinition,
  InboxRule,
  StatPart,
  StatPartsProvider,
  TimelineEntry,
  TimelineSource,
} from './features/feature';
export type { FeatureTimelines } from './features/definitions';

export * from './dates';
export * from './prefs';
export * from './ops-slot';
// The error type of operations is small and already part of the always-loaded pipeline; views that translate
// fields into records (todos) refuse with it without loading the engine.
export { OpError, asOpError, forbidden, invalid, isOpError, notFound } from './ops/op-error';
export type { OpErrorCode } from './ops/op-error';
// The shapes of operation calls and their outcomes, as types only: naming them loads nothing of the engine.
export type { ActivityEntry, ExecOutcome, OpCall, OpEnv, TransactionResult } from './ops/types';

// Write pipeline (the pipeline itself is a chunk loaded on the first write; these are its always-loaded parts)
export { dispatch, dispatchMany, undo, redo } from './pipeline/facade';
export {
  actionsSettled,
  connectPipeline,
  connectReloadGuard,
  flushAll,
  liveActionCount,
  objectToReload,
  onFlush,
  reserveAction,
  undoStack,
} from './pipeline/wiring';
export {
  currentBackend,
  onBackendChange,
  requireBackend,
  setBackend,
} from './pipeline/backend-slot';
export {
  BACKEND_NOT_READY,
  COULD_NOT_SAVE,
  CROSS_DEVICE_UNAVAILABLE,
  splitChanges,
  VAULT_LOCKED,
} from './pipeline/backend';
export type {
  BackendStatus,
  CommitBatch,
  CrossDeviceContext,
  Observable,
  PipelineBackend,
  SubmissionOutcome,
} from './pipeline/backend';
export { withIds } from './pipeline/with-ids';
export { UndoStack } from './pipeline/undo-stack';
export { RELOAD_CHECK_MS } from './pipeline/reload-guard';
export type { ReloadObjection, ReloadPorts } from './pipeline/reload-guard';
export type { ActionTicket, TicketOutcome, TicketState } from './pipeline/action-tickets';
export type { Flusher } from './pipeline/flush-registry';
export type {
  BulkStep,
  DispatchOptions,
  NavigationPort,
  PipelinePorts,
  ToastPort,
  ToastRequest,
  ViewPort,
} from './pipeline/ports';

// Links, mentions, backlinks and activity
export * from './links';
