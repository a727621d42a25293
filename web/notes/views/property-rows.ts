import {
  dateText,
  descriptorOf,
  displayTitle,
  recordById,
  type FieldDescriptor,
  type StoredRecord,
  type WorkspaceState,
} from '../../records/index';

// Which properties a property list shows, in which order, how each value reads, and what can still be added.

export const NOTE_EXCLUDED = ['date', 'event', 'body', 'time', 'task', 'reminders', 'links', 'ids'];
const NEVER_LISTED = new Set(['handle', 'tag']);

export interface PropertyRow {
  readonly field: FieldDescriptor;
  readonly value: unknown;
  /** The value as text; empty when unset. */
  readonly text: string;
  /** Offered for clearing: not always shown. */
  readonly clearable: boolean;
}

const hasValue = (value: unknown): boolean =>
  value !== undefined &&
  value !== null &&
  value !== '' &&
  !(Array.isArray(value) && value.length === 0);

function formatAmount(cents: number): string {
  const sign = cents < 0 ? '-' : '';
  const whole = Math.floor(Math.abs(cents) / 100)
    .toString()
    .replace(/\B(?=(\d{3})+(?!\d))/g, '.');
  const fraction = String(Math.abs(cents) % 100).padStart(2, '0');
  return `${sign}${whole},${fraction}`;
}

export function valueText(
  state: WorkspaceState,
  field: FieldDescriptor,
  value: unknown,
  today: string,
): string {
  if (!hasValue(value)) return field.kind === 'computed' ? '–' : '';
  const unit = field.unit ? ` ${field.unit}` : '';
  switch (field.kind) {
    case 'money':
      return typeof value === 'number' ? `${formatAmount(value)} €${unit}` : String(value);
    case 'number':
      return `${String(value).replace('.', ',')}${unit}`;
    case 'date':
      return typeof value === 'string' ? dateText(value.slice(0, 10), today) : '';
    case 'bool':
      return value === true ? 'Yes' : 'No';
    case 'tags':
      return Array.isArray(value) ? value.join(', ') : String(value);
    case 'relation':
      return (Array.isArray(value) ? value : [value])
        .map((id) => {
          const linked = recordById(state, String(id));
          return linked ? displayTitle(linked, state, today) : 'Deleted';
        })
        .join(', ');
    case 'daterange': {
      const range = value as { from?: unknown; to?: unknown };
      return `${String(range.from)}–${String(range.to)}`;
    }
    default:
      return typeof value === 'string' ? value : JSON.stringify(value);
  }
}

/** The rows listed: always shown, with a value, or added in this view; ordered by the shown list, then field order. */
export function propertyRows(
  state: WorkspaceState,
  record: StoredRecord,
  options: {
    readonly excluded?: readonly string[];
    readonly added?: readonly string[];
    readonly today: string;
  },
): PropertyRow[] {
  const descriptor = descriptorOf(record.type === 'item' ? 'note' : record.type);
  if (!descriptor) return [];
  const excluded = new Set(options.excluded ?? []);
  const shown = descriptor.shown;
  const added = new Set(options.added ?? []);
  const listed = descriptor.fields.filter((field) => {
    if (excluded.has(field.key) || NEVER_LISTED.has(field.key)) return false;
    const always = shown.includes(field.key);
    if (field.kind === 'computed') return always;
    return always || hasValue(record[field.key]) || added.has(field.key);
  });
  const rank = (field: FieldDescriptor): number => {
    const at = shown.indexOf(field.key);
    return at >= 0 ? at : shown.length + descriptor.fields.indexOf(field);
  };
  return listed
    .sort((a, b) => rank(a) - rank(b))
    .map((field) => ({
      field,
      value: record[field.key],
      text: valueText(state, field, record[field.key], options.today),
      clearable: !shown.includes(field.key),
    }));
}

/** Fields that can still be added: not listed, not excluded, not read-only, not computed. */
export function addableFields(
  record: StoredRecord,
  rows: readonly PropertyRow[],
  excluded: readonly string[] = [],
): FieldDescriptor[] {
  const descriptor = descriptorOf(record.type === 'item' ? 'note' : record.type);
  const listed = new Set(rows.map((row) => row.field.key));
  return (descriptor?.fields ?? []).filter(
    (field) =>
      !listed.has(field.key) &&
      !excluded.includes(field.key) &&
      !NEVER_LISTED.has(field.key) &&
      field.readonly !== true &&
      field.kind !== 'computed',
  );
}

/** "Add property" hint: the first four labels joined by " · ", with " …" when there are more. */
export function addHint(fields: readonly FieldDescriptor[]): string {
  const labels = fields.map((field) =>
    field.kind === 'relation' ? `Link ${field.label}…` : field.label,
  );
  return labels.slice(0, 4).join(' · ') + (labels.length > 4 ? ' …' : '');
}
