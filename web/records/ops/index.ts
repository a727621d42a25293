// The operation engine: the registry of operation definitions and the pure, synchronous run of one call against a
// workspace state. This module is the entry of a lazily loaded chunk (see ../ops-slot.ts); importing it registers
// every operation it owns. Feature operations register themselves through `defineOp` from their own modules.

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
