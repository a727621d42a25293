import { describe, expect, it } from 'vitest';
import { clause, FILTER_TOO_LONG, parseFilter, writeFilter, writeValue } from './filter-clauses';

const shape = (text: string) =>
  parseFilter(text).clauses.map((one) => [
    one.negate ? `-${one.key}` : one.key,
    one.values,
    one.wellFormed,
  ]);

describe('reading filter clauses', () => {
  it.each([
    ['status:waiting', [['status', ['waiting'], true]]],
    [
      'status:waiting;-project:none',
      [
        ['status', ['waiting'], true],
        ['-project', ['none'], true],
      ],
    ],
    ['status:todo,doing,todo', [['status', ['todo', 'doing'], true]]],
    [
      'person:"Jan, Kos";day:today',
      [
        ['person', ['Jan, Kos'], true],
        ['day', ['today'], true],
      ],
    ],
    ['person:"a \\"b\\" \\\\ c"', [['person', ['a "b" \\ c'], true]]],
    ['person:"x;y"', [['person', ['x;y'], true]]],
    ['status:waiting;;', [['status', ['waiting'], true]]],
    ['day:2026-03-01..', [['day', ['2026-03-01..'], true]]],
    // A quoted value must end right at its separator, and a quote inside a bare value is no value.
    ['person:"Jan"x', [['person', [], false]]],
    ['person:Ja"n', [['person', [], false]]],
    ['person:"open', [['person', [], false]]],
    ['nocolon', [['nocolon', [], false]]],
    ['status:', [['status', [''], true]]],
  ])('%s', (text, expected) => {
    expect(shape(text)).toEqual(expected);
  });

  it('ignores a whole filter beyond its limits', () => {
    const long = `person:${'a'.repeat(2041)}`;
    expect(long.length).toBe(2048);
    expect(parseFilter(long).tooLong).toBe(false);
    expect(parseFilter(`${long}b`)).toEqual({ clauses: [], tooLong: true });
    const clauses = (n: number) => Array.from({ length: n }, (_, i) => `day:d${i}`).join(';');
    expect(parseFilter(clauses(20)).tooLong).toBe(false);
    expect(parseFilter(clauses(21)).tooLong).toBe(true);
    const values = (n: number) =>
      `person:${Array.from({ length: n }, (_, i) => `p${i}`).join(',')}`;
    expect(parseFilter(values(50)).tooLong).toBe(false);
    expect(parseFilter(values(51)).tooLong).toBe(true);
    expect(FILTER_TOO_LONG).toBe('Filter too long');
  });

  it('never throws on arbitrary text', () => {
    const alphabet = ['a', ':', ';', ',', '"', '\\', '-', '.', ' ', 'é', '<'];
    let seed = 7;
    for (let run = 0; run < 2000; run += 1) {
      let text = '';
      const length = run % 40;
      for (let i = 0; i < length; i += 1) {
        seed = (seed * 1103515245 + 12345) % 2147483648;
        text += alphabet[seed % alphabet.length];
      }
      const parsed = parseFilter(text);
      expect(Array.isArray(parsed.clauses)).toBe(true);
    }
  });
});

describe('writing filter clauses', () => {
  it.each([
    ['waiting', 'waiting'],
    ['>10', '>10'],
    ['2026-03-01..2026-03-31', '2026-03-01..2026-03-31'],
    ['jan@example.org', 'jan@example.org'],
    ['Jan Kos', '"Jan Kos"'],
    ['a"b\\c', '"a\\"b\\\\c"'],
    ['1,2', '"1,2"'],
  ])('%s is written %s', (value, written) => {
    expect(writeValue(value)).toBe(written);
  });

  it('reads back what it writes, keeping clauses it could not read as they came', () => {
    const clauses = [clause('person', ['Jan Kos', 'a;b']), clause('project', ['none'], true)];
    const text = writeFilter(clauses);
    expect(text).toBe('person:"Jan Kos","a;b";-project:none');
    expect(writeFilter(parseFilter(text).clauses)).toBe(text);
    expect(writeFilter(parseFilter('x:"bad"y;status:todo').clauses)).toBe('x:"bad"y;status:todo');
  });
});
