import { normalise } from '../../../records/index';

// The rows of a choice list: the options matching the search, a row to create the typed text, a clear row.

export const SEARCH_FROM = 7;

export type ChoiceRow =
  | {
      readonly kind: 'option';
      readonly value: string;
      readonly label: string;
      readonly checked: boolean;
    }
  | { readonly kind: 'create'; readonly text: string; readonly label: string }
  | { readonly kind: 'clear'; readonly label: string };

export interface ChoiceQuery {
  readonly options: readonly string[];
  readonly labels?: Readonly<Record<string, string>>;
  readonly value?: string | null;
  readonly allowClear?: boolean;
  readonly canCreate: boolean;
}

export const CLEAR_CHOICE = 'Clear';

export const choiceLabel = (query: Pick<ChoiceQuery, 'labels'>, value: string): string =>
  (query.labels && Object.hasOwn(query.labels, value) ? query.labels[value] : undefined) ?? value;

/** More than six options, or creating allowed: the list has a search field. */
export const choiceSearch = (query: ChoiceQuery): boolean =>
  query.options.length >= SEARCH_FROM || query.canCreate;

export function choiceRows(query: ChoiceQuery, search: string): ChoiceRow[] {
  const text = normalise(search);
  const rows: ChoiceRow[] = query.options
    .map((value) => ({ value, label: choiceLabel(query, value) }))
    .filter((option) => text === '' || normalise(option.label).includes(text))
    .map((option) => ({
      kind: 'option' as const,
      ...option,
      checked: option.value === query.value,
    }));
  const typed = search.trim().replace(/\s+/g, ' ');
  if (
    query.canCreate &&
    typed !== '' &&
    !query.options.some((value) => normalise(choiceLabel(query, value)) === text)
  )
    rows.push({ kind: 'create', text: typed, label: `Create ‘${typed}’` });
  if (query.allowClear && query.value !== null && query.value !== undefined && query.value !== '')
    rows.push({ kind: 'clear', label: CLEAR_CHOICE });
  return rows;
}
