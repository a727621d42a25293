import type { StoredRecord } from '../model/record';
import type { z } from '../zod';
import { isCommonItem } from './common-item';
import { itemSchema } from './item';
import { legacyEventSchema, legacyTodoSchema } from './legacy';
import {
  noteSchema,
  orgSchema,
  personSchema,
  placeSchema,
  projectSchema,
  topicSchema,
} from './pages';
import {
  folderSchema,
  markSchema,
  proposalSchema,
  settingsSchema,
  transcriptSchema,
} from './system';

/** The schema of each record type. */
export const RECORD_SCHEMAS: Readonly<Record<string, z.ZodType>> = {
  item: itemSchema,
  folder: folderSchema,
  proposal: proposalSchema,
  mark: markSchema,
  settings: settingsSchema,
  todo: legacyTodoSchema,
  event: legacyEventSchema,
  note: noteSchema,
  topic: topicSchema,
  person: personSchema,
  org: orgSchema,
  project: projectSchema,
  place: placeSchema,
  transcript: transcriptSchema,
};

export type Validation =
  | { readonly ok: true; readonly rec: StoredRecord }
  | { readonly ok: false; readonly error: string };

const REPORTED_ISSUES = 3;

/** Checks a record against the schema of its type. The error names at most three issues as "<path>: <message>". */
export function validateRecord(record: unknown): Validation {
  const type =
    typeof record === 'object' && record !== null ? (record as { type?: unknown }).type : undefined;
  const schema =
    typeof type === 'string' && Object.hasOwn(RECORD_SCHEMAS, type)
      ? RECORD_SCHEMAS[type]
      : undefined;
  if (!schema) return { ok: false, error: `unknown type ${String(type)}` };
  const result = schema.safeParse(record);
  if (result.success) return { ok: true, rec: result.data as StoredRecord };
  const error = result.error.issues
    .slice(0, REPORTED_ISSUES)
    .map((issue) => `${issue.path.map(String).join('.')}: ${issue.message}`)
    .join('; ');
  return { ok: false, error };
}

/**
 * Whether a record passes the schema of its type, with the schema's error when it does not. Items of the
 * common shapes are recognised without walking the schema; every other record, and every record that fails,
 * goes through `validateRecord`, so the answer and the message are always the schema's.
 */
export function checkRecord(
  record: unknown,
): { readonly ok: true } | { readonly ok: false; readonly error: string } {
  if (isCommonItem(record)) return { ok: true };
  const result = validateRecord(record);
  return result.ok ? { ok: true } : result;
}
