import { keyOf, normalise, recordById, type WorkspaceState } from '../../records/index';
import { effectiveStatus, placeOf, projectOf, type TodoView } from '../model/index';
import { dateValue, inSpan, type DaySpan } from './date-ranges';
import { parseFilter, type Clause } from './filter-clauses';

// The fields a todos list can be filtered by, which clauses are understood, and the rows that pass the filter
// and the search. A clause that is not understood is kept and shown, but never narrows the list.

export type FieldKind = 'select' | 'reference' | 'date' | 'yesno' | 'number' | 'text';

type FieldValue = string | readonly string[] | boolean | number | undefined;

export interface ListField {
  readonly key: string;
  readonly label: string;
  readonly kind: FieldKind;
  /** The options of a select field, value → label. */
  readonly options?: Readonly<Record<string, string>>;
  /** The record type a reference names. */
  readonly to?: string;
  readonly value: (view: TodoView, state: WorkspaceState) => FieldValue;
  readonly sortable?: boolean;
}

const dateOf = (text: string | null | undefined): string | undefined =>
  text ? text.slice(0, 10) : undefined;

export const TODO_FIELDS: readonly ListField[] = [
  {
    key: 'status',
    label: 'Status',
    kind: 'select',
    options: { todo: 'To do', doing: 'Doing', waiting: 'Waiting', done: 'Done' },
    value: (view) => effectiveStatus(view),
    sortable: true,
  },
  {
    key: 'project',
    label: 'Project',
    kind: 'reference',
    to: 'project',
    value: (view) => projectOf(view),
  },
  { key: 'place', label: 'Place', kind: 'reference', to: 'place', value: (view) => placeOf(view) },
  {
    key: 'day',
    label: 'When',
    kind: 'date',
    value: (view) => view.day,
    sortable: true,
  },
  {
    key: 'deadline',
    label: 'Deadline',
    kind: 'date',
    value: (view) => view.deadline,
    sortable: true,
  },
  {
    key: 'person',
    label: 'People',
    kind: 'reference',
    to: 'person',
    value: (view) => view.people,
  },
  {
    key: 'reminder',
    label: 'Has reminder',
    kind: 'yesno',
    value: (view, state) => {
      const list = recordById(state, view.id)?.reminders;
      return Array.isArray(list) && list.length > 0;
    },
  },
  { key: 'repeat', label: 'Repeats', kind: 'yesno', value: (view) => view.repeat !== undefined },
  {
    key: 'created',
    label: 'Created',
    kind: 'date',
    value: (view) => dateOf(view.created),
    sortable: true,
  },
  {
    key: 'done',
    label: 'Done date',
    kind: 'date',
    value: (view) => dateOf(view.done),
    sortable: true,
  },
];

export const QUICK_FILTERS: readonly { readonly label: string; readonly clause: string }[] = [
  { label: 'Today', clause: 'day:today' },
  { label: 'Overdue', clause: 'day:overdue' },
  { label: 'Waiting', clause: 'status:waiting' },
  { label: 'No date', clause: 'day:none' },
];

const KEY_SHAPE = /^[a-z][a-z0-9-]{0,23}$/;
const NUMBER = /^[<>]?-?\d+(?:\.\d+)?$/;
const NUMBER_SPAN = /^(-?\d+(?:\.\d+)?)\.\.(-?\d+(?:\.\d+)?)$/;

function valueSuits(field: ListField, value: string, today: string): boolean {
  switch (field.kind) {
    case 'date':
      return dateValue(value, today) !== null;
    case 'yesno':
      return value === 'yes' || value === 'no';
    case 'number':
      return value === 'none' || NUMBER.test(value) || NUMBER_SPAN.test(value);
    case 'select':
      return value === 'none' || (field.options !== undefined && value in field.options);
    default:
      return true;
  }
}

/** The field a clause filters by, or undefined when the clause is not understood. */
export function clauseField(
  clause: Clause,
  fields: readonly ListField[],
  today: string,
): ListField | undefined {
  if (!clause.wellFormed || !KEY_SHAPE.test(clause.key) || clause.values.length === 0)
    return undefined;
  if (clause.values.some((value) => value === '')) return undefined;
  const field = fields.find((candidate) => candidate.key === clause.key);
  if (!field) return undefined;
  return clause.values.every((value) => valueSuits(field, value, today)) ? field : undefined;
}

const isEmpty = (value: FieldValue): boolean =>
  value === undefined || value === '' || (Array.isArray(value) && value.length === 0);

function numberMatches(value: number, test: string): boolean {
  const span = NUMBER_SPAN.exec(test);
  if (span) return value >= Number(span[1]) && value <= Number(span[2]);
  if (test.startsWith('>')) return value > Number(test.slice(1));
  if (test.startsWith('<')) return value < Number(test.slice(1));
  return value === Number(test);
}

// A date value is read once per day, not once per row: a list of thousands of rows tests the same few values, and
// the quick filters' counts test theirs on every change of the rows.
const SPANS_KEPT = 256;
let spansDay = '';
const spans = new Map<string, DaySpan>();
function spanOf(test: string, today: string): DaySpan {
  if (today !== spansDay || spans.size >= SPANS_KEPT) {
    spans.clear();
    spansDay = today;
  }
  let span = spans.get(test);
  if (span === undefined) {
    span = dateValue(test, today) as DaySpan;
    spans.set(test, span);
  }
  return span;
}

function matchesOne(field: ListField, value: FieldValue, test: string, today: string): boolean {
  if (field.kind === 'yesno') return (test === 'yes') === (value === true);
  if (test === 'none') return isEmpty(value);
  if (isEmpty(value)) return false;
  const values: readonly (string | number | boolean)[] = Array.isArray(value)
    ? value
    : [value as string | number | boolean];
  return values.some((one) => {
    switch (field.kind) {
      case 'date': {
        const span = spanOf(test, today);
        return typeof one === 'string' && inSpan(one.slice(0, 10), span);
      }
      case 'reference':
        return typeof one === 'string' && keyOf(one) === keyOf(test);
      case 'number':
        return typeof one === 'number' && numberMatches(one, test);
      case 'text':
        return normalise(String(one)).includes(normalise(test));
      default:
        return one === test;
    }
  });
}

export interface FilterState {
  /** The clauses that narrow the list, each with its field. */
  readonly applied: readonly { readonly clause: Clause; readonly field: ListField }[];
  /** The clauses that are shown but not understood. */
  readonly unknown: readonly Clause[];
  readonly tooLong: boolean;
  /** Every clause in its order, for writing back. */
  readonly clauses: readonly Clause[];
}

export function readFilter(
  text: string | null | undefined,
  today: string,
  fields: readonly ListField[] = TODO_FIELDS,
): FilterState {
  const parsed = parseFilter(text);
  const applied: { clause: Clause; field: ListField }[] = [];
  const unknown: Clause[] = [];
  for (const clause of parsed.clauses) {
    const field = clauseField(clause, fields, today);
    if (field) applied.push({ clause, field });
    else unknown.push(clause);
  }
  return { applied, unknown, tooLong: parsed.tooLong, clauses: parsed.clauses };
}

/** Whether a todo passes every applied clause. */
export function passes(
  view: TodoView,
  filter: FilterState,
  state: WorkspaceState,
  today: string,
): boolean {
  return filter.applied.every(({ clause, field }) => {
    const value = field.value(view, state);
    const hit = clause.values.some((test) => matchesOne(field, value, test, today));
    return clause.negate ? !hit : hit;
  });
}

// Every keystroke of a search tests every todo's text: the folded texts are kept, so a keystroke folds only the
// search itself. The store is dropped whole once it holds far more texts than a workspace has todos.
const FOLDED_KEPT = 50_000;
const folded = new Map<string, string>();

function foldedText(text: string): string {
  let found = folded.get(text);
  if (found === undefined) {
    if (folded.size >= FOLDED_KEPT) folded.clear();
    found = normalise(text);
    folded.set(text, found);
  }
  return found;
}

/** Whether a todo's text contains the search text, ignoring case, accents and extra spaces. */
export function matchesSearch(view: TodoView, search: string): boolean {
  return containsFolded(view, normalise(search));
}

/** Whether a todo's text contains `wanted`, which is folded already. */
function containsFolded(view: TodoView, wanted: string): boolean {
  return wanted === '' || foldedText(view.text).includes(wanted);
}

export interface ListResult {
  readonly rows: readonly TodoView[];
  /** After filter and search. */
  readonly count: number;
  /** After the filter alone. */
  readonly total: number;
}

export function filterRows(
  rows: readonly TodoView[],
  filter: FilterState,
  search: string,
  state: WorkspaceState,
  today: string,
): ListResult {
  const filtered = filter.applied.length
    ? rows.filter((view) => passes(view, filter, state, today))
    : rows;
  const wanted = normalise(search);
  const found = wanted ? filtered.filter((view) => containsFolded(view, wanted)) : filtered;
  return { rows: found, count: found.length, total: filtered.length };
}
