import { dateText, displayTitle, recordById, type WorkspaceState } from '../../records/index';
import type { Clause } from './filter-clauses';
import type { ListField } from './list-filter';

// How an applied clause reads on its chip: "<field> <operation> <values>".

const SHOWN_VALUES = 2;

function capitalised(text: string): string {
  return text.charAt(0).toUpperCase() + text.slice(1).replace(/-/g, ' ');
}

function dayOrRange(text: string, today: string): string {
  return /^\d{4}-\d{2}-\d{2}$/.test(text) ? dateText(text, today) : capitalised(text);
}

function dateValueText(value: string, today: string): string {
  const dots = value.indexOf('..');
  if (dots < 0) return dayOrRange(value, today);
  const left = value.slice(0, dots);
  const right = value.slice(dots + 2);
  if (left === '') return `until ${dayOrRange(right, today)}`;
  if (right === '') return `from ${dayOrRange(left, today)}`;
  return `${dayOrRange(left, today)}–${dayOrRange(right, today)}`;
}

function valueText(field: ListField, value: string, state: WorkspaceState, today: string): string {
  switch (field.kind) {
    case 'select':
      return field.options?.[value] ?? value;
    case 'reference': {
      const rec = recordById(state, value.includes(':') ? value : `${field.to ?? ''}:${value}`);
      return rec ? displayTitle(rec, state, today) : value;
    }
    case 'date':
      return dateValueText(value, today);
    default:
      return value;
  }
}

export function chipText(
  clause: Clause,
  field: ListField,
  state: WorkspaceState,
  today: string,
): string {
  if (field.kind === 'yesno') {
    const yes = clause.values.includes('yes') !== clause.negate;
    return yes ? field.label : `${field.label}: no`;
  }
  const values = clause.values.filter((value) => value !== 'none');
  if (values.length === 0) return `${field.label} ${clause.negate ? 'is set' : 'is empty'}`;
  const several = field.key === 'person';
  const operation =
    field.kind === 'text'
      ? clause.negate
        ? "doesn't contain"
        : 'contains'
      : several
        ? clause.negate
          ? 'include none of'
          : 'include any of'
        : clause.negate
          ? 'is not'
          : 'is';
  const shown = values
    .slice(0, SHOWN_VALUES)
    .map((value) => valueText(field, value, state, today))
    .join(', ');
  const more = values.length > SHOWN_VALUES ? ` +${values.length - SHOWN_VALUES}` : '';
  return `${field.label} ${operation} ${shown}${more}`;
}
