// The filter language of lists, as it travels in an address's `f`: clauses separated by `;`, each a key, `:` and
// values separated by `,`; a leading `-` negates a clause. A value may be quoted, with a backslash escaping the
// next character. A filter over the limits is ignored as a whole, so a pasted monster cannot slow a list down.

export const MAX_FILTER_LENGTH = 2048;
export const MAX_CLAUSES = 20;
export const MAX_VALUES = 50;
export const FILTER_TOO_LONG = 'Filter too long';

export interface Clause {
  readonly key: string;
  readonly negate: boolean;
  readonly values: readonly string[];
  /** The clause as written, for clauses that could not be read. */
  readonly raw: string;
  /** False when the text could not be read as a clause (a stray quote, no colon). */
  readonly wellFormed: boolean;
}

export interface ParsedFilter {
  readonly clauses: readonly Clause[];
  readonly tooLong: boolean;
}

const EMPTY: ParsedFilter = { clauses: [], tooLong: false };

/** Splits the text at the separator outside quotes. */
function splitOutsideQuotes(text: string, separator: string): string[] {
  const parts: string[] = [];
  let current = '';
  let quoted = false;
  for (let index = 0; index < text.length; index += 1) {
    const char = text.charAt(index);
    if (quoted && char === '\\') {
      current += char + text.charAt(index + 1);
      index += 1;
      continue;
    }
    if (char === '"') quoted = !quoted;
    if (char === separator && !quoted) {
      parts.push(current);
      current = '';
    } else {
      current += char;
    }
  }
  parts.push(current);
  return parts;
}

/** One value: bare, or quoted and closed right at its end; null when malformed. */
function readValue(text: string): string | null {
  if (!text.startsWith('"')) return text.includes('"') ? null : text;
  let value = '';
  for (let index = 1; index < text.length; index += 1) {
    const char = text.charAt(index);
    if (char === '\\') {
      if (index + 1 >= text.length) return null;
      value += text.charAt(index + 1);
      index += 1;
    } else if (char === '"') {
      return index === text.length - 1 ? value : null;
    } else {
      value += char;
    }
  }
  return null;
}

function readClause(raw: string): Clause {
  const colon = raw.indexOf(':');
  const malformed: Clause = { key: raw, negate: false, values: [], raw, wellFormed: false };
  if (colon < 0) return malformed;
  const head = raw.slice(0, colon);
  const negate = head.startsWith('-');
  const key = negate ? head.slice(1) : head;
  const values: string[] = [];
  for (const part of splitOutsideQuotes(raw.slice(colon + 1), ',')) {
    const value = readValue(part);
    if (value === null) return { ...malformed, key };
    if (!values.includes(value)) values.push(value);
  }
  return { key, negate, values, raw, wellFormed: true };
}

/** The clauses of a filter text; beyond the limits nothing is applied and the filter reads as too long. */
export function parseFilter(text: string | null | undefined): ParsedFilter {
  if (!text) return EMPTY;
  if (text.length > MAX_FILTER_LENGTH) return { clauses: [], tooLong: true };
  const parts = splitOutsideQuotes(text, ';').filter((part) => part.trim() !== '');
  if (parts.length > MAX_CLAUSES) return { clauses: [], tooLong: true };
  const clauses = parts.map(readClause);
  if (clauses.some((clause) => clause.values.length > MAX_VALUES)) {
    return { clauses: [], tooLong: true };
  }
  return { clauses, tooLong: false };
}

const BARE = /^[<>]?[A-Za-z0-9._@-]+$/;

export function writeValue(value: string): string {
  return BARE.test(value) ? value : `"${value.replace(/["\\]/g, (char) => `\\${char}`)}"`;
}

export function writeClause(clause: Pick<Clause, 'key' | 'negate' | 'values'>): string {
  return `${clause.negate ? '-' : ''}${clause.key}:${clause.values.map(writeValue).join(',')}`;
}

/** The filter text of the clauses; clauses that could not be read are written back as they came. */
export function writeFilter(clauses: readonly Clause[]): string {
  return clauses.map((clause) => (clause.wellFormed ? writeClause(clause) : clause.raw)).join(';');
}

/** A clause made by the interface. */
export function clause(key: string, values: readonly string[], negate = false): Clause {
  const made = { key, negate, values: [...new Set(values)] };
  return { ...made, raw: writeClause(made), wellFormed: true };
}
