// The operation engine: the registry of operation definitions and the pure, synchronous run of one call against a
// workspace state. This module is the entry of a lazily loaded chunk (see ../ops-slot.ts); importing it registers
// every operation it owns. Feature operations register themselves through `defineOp` from their own modules.

import './item-ops';
import './contact-fields';
import './bulk';
import './settings-op';

export type {
  ActivityEntry,
  Actor,
  ExecOutcome,
  NestedCall,
  OpArgs,
  OpCall,
  OpContext,
  OpDefinition,
  OpEnv,
  OpMode,
  OpRole,
  PatchOptions,
  StepResult,
  StepToast,
  TransactionResult,
  TransactionToast,
} from './types';
export {
  OP_ERROR_CODES,
  OpError,
  asOpError,
  forbidden,
  invalid,
  isOpError,
  notFound,
} from './op-error';
export type { OpErrorCode, OpErrorDetails } from './op-error';
export { defineOp, opDef, opNames } from './registry';
export { execOp, runNested } from './exec';
export { impactOf } from './impact';
export type { Impact } from './impact';
export { actorLabel, DEFAULT_DEVICE, IMPORT, MANUAL, OWNER, RULE } from './actor';
export { collapse, givenOrNull, isGiven, isPlainObject, stringArg } from './args';
export { mergeLinks, LINK_KEYS } from './item-links';
export type { Links, LinkReader } from './item-links';
export { rewriteCall } from './rewrite';
export type { Step } from './rewrite';
export { OWNER_ROLES } from './roles';
export { bulkLabel, MAX_BULK_STEPS } from './bulk';
export { WIKI_TEXT_MESSAGE } from './wiki-guard';
