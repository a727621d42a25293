import fc from 'fast-check';
import { describe, expect, it } from 'vitest';
import { normaliseHash, parseLocation, withQuery, type RouteContext } from './routes';

const wide: RouteContext = { today: '2026-03-05', phone: false };

/** The text as a query holds it: every lone surrogate becomes U+FFFD. */
const wellFormed = (text: string): string =>
  text.replace(/[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g, '\uFFFD');

/** Writes the changes onto a location and reads the address back as the window would hand it over. */
const roundTrip = (hash: string, changes: Record<string, string | null>) => {
  const written = normaliseHash(withQuery(parseLocation(hash, wide), changes));
  return { written, query: parseLocation(written, wide).query };
};

describe('the query in the address', () => {
  it.each([
    ['a filter keeps its punctuation', { f: 'due:today' }, '#/todos?f=due:today'],
    [
      'clauses, values and negation',
      { f: 'status:waiting;-project:none' },
      '#/todos?f=status:waiting;-project:none',
    ],
    [
      'several values and an address',
      { f: 'person:ana@x.si,bor' },
      '#/todos?f=person:ana@x.si,bor',
    ],
    [
      'a span and a comparison',
      { f: 'day:2026-03-01..;amount:>10' },
      '#/todos?f=day:2026-03-01..;amount:%3E10',
    ],
    ['a space is %20, never +', { f: 'title:"a b"' }, '#/todos?f=title:%22a%20b%22'],
    ['a literal + stays one', { f: 'title:"a+b"' }, '#/todos?f=title:%22a%2Bb%22'],
    ['what ends or splits a parameter', { f: 'x:"#&=?%"' }, '#/todos?f=x:%22%23%26%3D%3F%25%22'],
    ['the rest of the readable set', { s: "(a)!'~*" }, "#/todos?s=(a)!'~*"],
    ['non-ASCII text', { f: 'title:"žaba"' }, '#/todos?f=title:%22%C5%BEaba%22'],
  ])('%s', (_name, changes, address) => {
    const { written, query } = roundTrip('#/todos', changes);
    expect(written).toBe(address);
    for (const [name, value] of Object.entries(changes)) expect(query.get(name)).toBe(value);
  });

  it('keeps the other parameters and drops emptied ones', () => {
    const { written } = roundTrip('#/todos/today?sheet=todo/a&g=day', { g: null, f: 'day:today' });
    expect(written).toBe('#/todos/today?sheet=todo%2Fa&f=day:today');
  });

  it('reads back every value it writes', () => {
    // Printable text, the characters a query or a fragment treats specially, and lone surrogates (which a
    // query holds as U+FFFD, the only change allowed).
    const special = fc.constantFrom(...' +%&=#?;:,@"\\\'<>`/()~!*[]{}|^\t\n'.split(''));
    const text = fc.array(fc.oneof(fc.string({ unit: 'binary', maxLength: 3 }), special), {
      maxLength: 12,
    });
    fc.assert(
      fc.property(
        fc.dictionary(
          fc.string({ minLength: 1, maxLength: 6 }).filter((name) => name.trim() !== ''),
          text.map((parts) => parts.join('')),
          { maxKeys: 4 },
        ),
        (changes) => {
          const { query } = roundTrip('#/todos', changes);
          for (const [name, value] of Object.entries(changes)) {
            const held = wellFormed(value);
            expect(query.get(wellFormed(name))).toBe(held === '' ? null : held);
          }
        },
      ),
    );
  });
});
