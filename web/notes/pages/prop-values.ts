import {
  descriptorOf,
  isValidDay,
  OpError,
  readDateValue,
  readTimeValue,
  recordById,
  resolveRecord,
  SETTINGS_ID,
  type FieldDescriptor,
  type StoredRecord,
  type WorkspaceState,
} from '../../records/index';
import { pageTypeOf } from '../folders/trees';

// How a typed or picked value becomes the stored value of a property, by the field's kind. A null, missing or
// empty value means "remove the field" (undefined).

export const OWN_ACTION_KEYS: ReadonlySet<string> = new Set([
  'id',
  'type',
  'title',
  'handle',
  'tag',
  'slug',
  'folder',
  'parent',
  'archived',
  'created',
  'createdBy',
  'updated',
  'updatedBy',
  'aliases',
]);

const MAX_TEXT = 10000;
const MONEY_MESSAGE = 'Enter an amount like 1.234,56';
const NUMBER_MESSAGE = 'Enter a number';

/** Why the field cannot be set through a property edit, with the refusal's code; null when it can. */
export function propertyRefusal(
  state: WorkspaceState,
  record: StoredRecord,
  key: string,
  today: string,
): OpError | null {
  if (OWN_ACTION_KEYS.has(key)) {
    return new OpError('forbidden', `${key} changes only through its own action`, { field: key });
  }
  const descriptor = descriptorOf(record.type);
  const lock = descriptor?.locked?.(record, state, key, today) ?? null;
  if (lock) return new OpError('locked', lock, { field: key });
  const field = descriptor?.fields.find((candidate) => candidate.key === key);
  if (!field) return new OpError('invalid', `Unknown property ${key}`, { field: key });
  if (field.readonly === true || field.kind === 'computed') {
    return new OpError('forbidden', `${field.label} can't be edited`, { field: key });
  }
  return null;
}

const isEmpty = (value: unknown): boolean =>
  value === undefined ||
  value === null ||
  (typeof value === 'string' && value.trim() === '') ||
  (Array.isArray(value) && value.length === 0);

/**
 * An amount in the local notation, in cents: a grouping dot and a decimal comma ("1.234,56"); without a comma a
 * dot followed by one or two digits is read as the decimal point ("12.5"). Null for anything else.
 */
export function readAmount(text: string): number | null {
  const plain = text.replace(/[\s\u00a0€]/g, '');
  let normal: string;
  if (/^-?\d{1,3}(\.\d{3})*(,\d+)?$/.test(plain) || /^-?\d+(,\d+)?$/.test(plain)) {
    normal = plain.replace(/\./g, '').replace(',', '.');
  } else if (/^-?\d+\.\d{1,2}$/.test(plain)) {
    normal = plain;
  } else {
    return null;
  }
  const euros = Number(normal);
  return Number.isFinite(euros) ? Math.round(euros * 100) : null;
}

function readNumber(value: unknown): number | null {
  if (typeof value === 'number') return Number.isFinite(value) ? value : null;
  if (typeof value !== 'string') return null;
  const text = value.trim().replace(',', '.');
  if (!/^-?(\d+\.?\d*|\.\d+)$/.test(text)) return null;
  return Number(text);
}

/** A select field's options: its own, or for dynamic categories those the settings record keeps. */
export function optionsOf(state: WorkspaceState, field: FieldDescriptor): readonly string[] {
  if (field.dynamicOptions === 'categories') {
    const categories = recordById(state, SETTINGS_ID)?.categories;
    return Array.isArray(categories)
      ? categories.filter((entry): entry is string => typeof entry === 'string')
      : [];
  }
  return field.options ?? [];
}

/** The type a relation target counts as: notes, todos and events are items. */
function targetMatches(record: StoredRecord, allowed: readonly string[]): boolean {
  if (allowed.includes(record.type)) return true;
  if (record.type !== 'item') return false;
  if (allowed.includes('item')) return true;
  return (
    (allowed.includes('note') && pageTypeOf(record) === 'note') ||
    (allowed.includes('event') && record.time !== undefined) ||
    (allowed.includes('todo') && record.task !== undefined)
  );
}

function readRelation(state: WorkspaceState, field: FieldDescriptor, value: unknown): unknown {
  const ids = (Array.isArray(value) ? value : [value]).filter(
    (entry): entry is string => typeof entry === 'string' && entry !== '',
  );
  const resolved: string[] = [];
  for (const id of ids) {
    const target = resolveRecord(state, id);
    if (!target) throw new OpError('invalid', 'Linked record not found', { field: field.key });
    if (field.to && !targetMatches(target, field.to)) {
      const label = descriptorOf(target.type)?.label ?? target.type;
      throw new OpError('invalid', `${label} can't be a ${field.label}`, { field: field.key });
    }
    if (!resolved.includes(target.id)) resolved.push(target.id);
  }
  if (resolved.length === 0) return undefined;
  return field.many === true ? resolved : resolved[0];
}

/** The stored form of the value, or undefined to remove the field; an OpError on the field when it is refused. */
export function convertProperty(
  state: WorkspaceState,
  field: FieldDescriptor,
  value: unknown,
  today: string,
): unknown {
  const key = field.key;
  const refuse = (message: string): OpError => new OpError('invalid', message, { field: key });
  if (isEmpty(value)) return undefined;
  switch (field.kind) {
    case 'money': {
      const cents =
        typeof value === 'number'
          ? Number.isFinite(value)
            ? Math.round(value)
            : null
          : typeof value === 'string'
            ? readAmount(value)
            : null;
      if (cents === null) throw refuse(MONEY_MESSAGE);
      return cents;
    }
    case 'number': {
      const number = readNumber(value);
      if (number === null) throw refuse(NUMBER_MESSAGE);
      return number;
    }
    case 'date': {
      const text = typeof value === 'string' ? value.trim() : '';
      const read = readDateValue(key, text, today);
      if (!read.ok) throw refuse(read.message);
      return read.value;
    }
    case 'time': {
      const read = readTimeValue(key, typeof value === 'string' ? value.trim() : '');
      if (!read.ok) throw refuse(read.message);
      return read.value;
    }
    case 'bool':
      return value === true || value === 'true' || value === 'yes';
    case 'tags': {
      const entries = (Array.isArray(value) ? value : String(value).split(','))
        .map((entry) => String(entry).trim())
        .filter((entry) => entry !== '');
      return entries.length > 0 ? entries : undefined;
    }
    case 'select': {
      const options = optionsOf(state, field);
      if (typeof value !== 'string' || !options.includes(value)) {
        throw refuse(`Choose one of ${options.join(', ')}`);
      }
      return value;
    }
    case 'relation':
      return readRelation(state, field, value);
    case 'daterange': {
      const range = value as { from?: unknown; to?: unknown };
      const from = typeof range === 'object' ? range.from : undefined;
      const to = typeof range === 'object' ? range.to : undefined;
      if (
        typeof from !== 'string' ||
        typeof to !== 'string' ||
        !isValidDay(from) ||
        !isValidDay(to) ||
        from > to
      ) {
        throw refuse('Enter a date range');
      }
      return { from, to };
    }
    default:
      return String(value).slice(0, MAX_TEXT);
  }
}
