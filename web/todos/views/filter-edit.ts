import { clause, parseFilter, writeClause, writeFilter, type Clause } from './filter-clauses';

// Changes to a filter as the filter bar makes them; each returns the new filter text for the address.

const sameClause = (a: Pick<Clause, 'key' | 'negate' | 'values'>, b: Clause): boolean =>
  writeClause(a) === writeClause(b);

/** Adds the value to the key's clause, or takes it out when it is there; an emptied clause goes. */
export function toggleValue(clauses: readonly Clause[], key: string, value: string): string {
  const at = clauses.findIndex((one) => one.wellFormed && one.key === key);
  const current = clauses[at];
  if (!current) return writeFilter([...clauses, clause(key, [value])]);
  const values = current.values.includes(value)
    ? current.values.filter((one) => one !== value)
    : [...current.values, value];
  const next = clauses.flatMap((one, index) =>
    index !== at ? [one] : values.length ? [clause(key, values, current.negate)] : [],
  );
  return writeFilter(next);
}

/** Sets the key's clause to exactly these values (none removes it). */
export function setClause(
  clauses: readonly Clause[],
  key: string,
  values: readonly string[],
  negate = false,
): string {
  const rest = clauses.filter((one) => !(one.wellFormed && one.key === key));
  return writeFilter(values.length ? [...rest, clause(key, values, negate)] : rest);
}

/** Switches the key's clause between "is" and "is not". */
export function toggleNegate(clauses: readonly Clause[], key: string): string {
  return writeFilter(
    clauses.map((one) =>
      one.wellFormed && one.key === key ? clause(key, one.values, !one.negate) : one,
    ),
  );
}

export function removeAt(clauses: readonly Clause[], index: number): string {
  return writeFilter(clauses.filter((_, at) => at !== index));
}

/** A quick filter is active when all its clauses are in the filter. */
export function quickActive(clauses: readonly Clause[], quick: string): boolean {
  const wanted = parseFilter(quick).clauses;
  return wanted.every((one) => clauses.some((present) => sameClause(one, present)));
}

/**
 * Pressing a quick filter: it replaces the active quick filter's clauses by its own, or takes them out when it is
 * the active one.
 */
export function pressQuick(
  clauses: readonly Clause[],
  quick: string,
  all: readonly string[],
): string {
  const wanted = parseFilter(quick).clauses;
  const active = all.filter((one) => quickActive(clauses, one));
  const drop = active.flatMap((one) => parseFilter(one).clauses);
  const rest = clauses.filter((present) => !drop.some((one) => sameClause(one, present)));
  return writeFilter(active.includes(quick) ? rest : [...rest, ...wanted]);
}

/** The clauses a quick filter's count is taken with: the others, without the active quick filter's, plus its own. */
export function quickClauses(
  clauses: readonly Clause[],
  quick: string,
  all: readonly string[],
): string {
  const active = all.filter((one) => quickActive(clauses, one));
  const drop = active.flatMap((one) => parseFilter(one).clauses);
  const rest = clauses.filter((present) => !drop.some((one) => sameClause(one, present)));
  return writeFilter([...rest, ...parseFilter(quick).clauses]);
}
