import type { StoredRecord } from '../model/record';
import { isPartialDate } from '../schemas/formats';
import { deepEqual } from '../state/deep-equal';
import { isPlainObject, stringArg } from './args';
import { isOwner } from './actor';
import { forbidden, invalid } from './op-error';
import { defineOp } from './registry';
import { OWNER_ROLES } from './roles';
import type { OpContext } from './types';

// Contact lists, dates and notes of people and organisations. `prop.set` of email, phone or address reaches here
// as an edit of the whole list.

const MAX_ENTRIES = 20;
const MAX_LABEL = 40;
const MAX_HOW_WE_MET = 500;
const MAX_TOAST = 80;
const EMAIL = /^[^\s@]+@[^\s@]+$/;
const PHONE = /^\+?[\d\s()./-]{3,}$/;
export const EMAIL_SAMPLE = 'name@example.com';

interface ContactEntry {
  value: string;
  label?: string;
  pref?: true;
}

function contactList(key: string, value: unknown): ContactEntry[] | undefined {
  if (value === undefined || value === null || value === '') return undefined;
  if (!Array.isArray(value)) throw invalid('Type a value or remove the entry', key);
  const entries = value.map((raw: unknown): ContactEntry => {
    const entry = isPlainObject(raw) ? raw : {};
    const label = typeof entry.label === 'string' ? entry.label.trim() : '';
    return {
      value: typeof entry.value === 'string' ? entry.value.trim() : '',
      ...(label ? { label } : {}),
      ...(entry.pref === true ? { pref: true as const } : {}),
    };
  });
  if (entries.length > MAX_ENTRIES) throw invalid(`Up to 20 ${key}`, key);
  if (entries.filter((entry) => entry.pref).length > 1) {
    throw invalid('Only one entry can be primary', key);
  }
  if (entries.some((entry) => entry.value === '')) {
    throw invalid('Type a value or remove the entry', key);
  }
  if (entries.some((entry) => (entry.label ?? '').length > MAX_LABEL)) {
    throw invalid('A label is up to 40 characters', key);
  }
  if (key === 'emails' && entries.some((entry) => !EMAIL.test(entry.value))) {
    throw invalid(`Type an address like ${EMAIL_SAMPLE}`, key);
  }
  if (key === 'phones' && entries.some((entry) => !PHONE.test(entry.value))) {
    throw invalid('Type a phone number like +386 40 000 000', key);
  }
  return entries.length > 0 ? entries : undefined;
}

function partialDate(key: string, value: unknown): string | undefined {
  if (value === undefined || value === null || value === '') return undefined;
  if (typeof value !== 'string' || !isPartialDate(value)) {
    throw invalid(`${String(value)} isn't a date`, key);
  }
  return value;
}

function groupKeys(ctx: OpContext, key: string, value: unknown): string[] | undefined {
  if (!isOwner(ctx.env.actor)) throw forbidden('Groups are the owner’s', key);
  if (value === undefined || value === null) return undefined;
  const list: unknown[] = Array.isArray(value) ? value : [value];
  const groups = [
    ...new Set(list.filter((group): group is string => typeof group === 'string' && group !== '')),
  ];
  return groups.length > 0 ? groups : undefined;
}

/** The new value of the field (undefined removes it), or a refusal. */
function fieldValue(ctx: OpContext, record: StoredRecord, key: string, value: unknown): unknown {
  const isPerson = record.type === 'person';
  switch (key) {
    case 'emails':
    case 'phones':
    case 'addresses':
      return contactList(key, value);
    case 'urls':
      if (!isPerson) break;
      return contactList(key, value);
    case 'birthday':
    case 'metOn':
      if (!isPerson) break;
      return partialDate(key, value);
    case 'howWeMet': {
      if (!isPerson) break;
      const text = typeof value === 'string' ? value.trim() : '';
      if (text.length > MAX_HOW_WE_MET) throw invalid('Up to 500 characters', key);
      return text === '' ? undefined : text;
    }
    case 'groups':
    case 'groupsOff':
      return groupKeys(ctx, key, value);
  }
  throw invalid(`Unknown property ${key}`, 'key');
}

defineOp({
  name: 'people.field.set',
  label: 'Edit',
  mode: 'offline',
  undoable: true,
  roles: OWNER_ROLES,
  exec(ctx, args) {
    const record = ctx.must(stringArg(args, 'id') ?? '');
    if (record.type !== 'person' && record.type !== 'org') {
      throw invalid('Only people and organizations have these fields');
    }
    const key = stringArg(args, 'key') ?? '';
    const value = fieldValue(ctx, record, key, args.value);
    if (!deepEqual(record[key], value)) {
      ctx.patch(record.id, { [key]: value });
      ctx.log('edited', record.id, `Changed ${key}`);
    }
    const toast = stringArg(args, 'toast');
    return toast ? { toast: { text: toast.slice(0, MAX_TOAST), undo: true } } : undefined;
  },
});
