// The one error type of operations. Its message is what the user reads; forms use `field` to mark the culprit.

import { messageOf } from '../text/message-of';

export const OP_ERROR_CODES = [
  'invalid',
  'not-found',
  'forbidden',
  'duplicate-title',
  'locked',
  'needs-connection',
] as const;

export type OpErrorCode = (typeof OP_ERROR_CODES)[number];

export interface OpErrorDetails {
  /** The argument or record field that is wrong. */
  readonly field?: string;
  /** A further line of advice for the user. */
  readonly hint?: string;
}

export class OpError extends Error {
  override readonly name = 'OpError';
  readonly code: OpErrorCode;
  // Declared only: an error without a field or hint carries no such keys at all.
  declare readonly field?: string;
  declare readonly hint?: string;

  constructor(code: OpErrorCode, message: string, details: OpErrorDetails = {}) {
    super(message);
    this.code = code;
    if (details.field !== undefined) this.field = details.field;
    if (details.hint !== undefined) this.hint = details.hint;
  }
}

export function isOpError(error: unknown): error is OpError {
  return error instanceof OpError;
}

/**
 * Any thrown value as an OpError: an OpError as it is, anything else `invalid` with its message, or `fallback`
 * when it has none.
 */
export function asOpError(error: unknown, fallback = 'Something went wrong'): OpError {
  if (error instanceof OpError) return error;
  return new OpError('invalid', messageOf(error, fallback));
}

/** Shorthands for the common refusals. */
export const invalid = (message: string, field?: string): OpError =>
  new OpError('invalid', message, field === undefined ? {} : { field });

export const forbidden = (message: string, field?: string): OpError =>
  new OpError('forbidden', message, field === undefined ? {} : { field });

export const notFound = (message: string, field?: string): OpError =>
  new OpError('not-found', message, field === undefined ? {} : { field });
