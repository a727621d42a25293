// The address of the open sheet, kept in the URL's `sheet` query parameter: the kind alone, or the kind, "/" and
// its arguments. One plain argument is written as it is and read back as `id`; several are name=value pairs
// joined by ";".

export type SheetArgs = Readonly<Record<string, string>>;

/** What a caller gives `openSheet` as arguments. */
export type SheetArgsInput = string | Readonly<Record<string, string | number | boolean>> | null;

export interface ParsedSheet {
  readonly kind: string;
  readonly args: SheetArgs;
  /** The whole parameter text. */
  readonly raw: string;
}

// A value holding ";" or "=" would split into pairs of its own when read back, so those two (and "%", which
// introduces the escapes) are escaped; every other character is written as it is.
const ESCAPED = /[%;=]/g;
const ESCAPE = /%(25|3B|3D)/gi;

const escapePart = (text: string): string =>
  text.replace(ESCAPED, (char) => `%${char.charCodeAt(0).toString(16).toUpperCase()}`);

const unescapePart = (text: string): string =>
  text.replace(ESCAPE, (_, hex: string) => String.fromCharCode(parseInt(hex, 16)));

/** The parameter text for a kind and its arguments. */
export function sheetAddress(kind: string, args?: SheetArgsInput): string {
  if (args === null || args === undefined) return kind;
  if (typeof args === 'string') return args === '' ? kind : `${kind}/${escapePart(args)}`;
  const entries = Object.entries(args);
  if (entries.length === 0) return kind;
  const only = entries[0];
  if (entries.length === 1 && only && only[0] === 'id')
    return `${kind}/${escapePart(String(only[1]))}`;
  const pairs = entries.map(([name, value]) => `${escapePart(name)}=${escapePart(String(value))}`);
  return `${kind}/${pairs.join(';')}`;
}

/** Reads the parameter text; null for none. */
export function parseSheetAddress(raw: string | null | undefined): ParsedSheet | null {
  if (!raw) return null;
  const slash = raw.indexOf('/');
  const kind = slash < 0 ? raw : raw.slice(0, slash);
  const rest = slash < 0 ? '' : raw.slice(slash + 1);
  const args: Record<string, string> = {};
  if (rest.includes('=')) {
    for (const pair of rest.split(';')) {
      const at = pair.indexOf('=');
      const name = at < 0 ? pair : pair.slice(0, at);
      if (name === '') continue;
      args[unescapePart(name)] = at < 0 ? '' : unescapePart(pair.slice(at + 1));
    }
  } else if (rest !== '') {
    args['id'] = unescapePart(rest);
  }
  return { kind, args, raw };
}
