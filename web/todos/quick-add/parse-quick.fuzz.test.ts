import fc from 'fast-check';
import { expect, it } from 'vitest';
import { TODAY, todosWorkspace } from '../testing/workspace';
import { parseQuick } from './parse-quick';

// Random lines made mostly of the grammar's own words, so that phrases start, break off and overlap.

const state = todosWorkspace();
const WORDS = [
  'remind',
  'opomni',
  '⏰',
  'at',
  'ob',
  'before',
  'prej',
  'for',
  'za',
  'due',
  'rok',
  'every',
  'vsak',
  'week',
  'month',
  'leto',
  'next',
  'today',
  'jutri',
  'fri',
  'petek',
  '+2d',
  '17:00',
  '9.30',
  '9:5',
  '23.',
  '10.',
  '10',
  '2027',
  '1.11.',
  '2026-02-30',
  '2026-12-24',
  '1h',
  '30',
  'min',
  'days',
  '1,5h',
  '#home',
  '#garden',
  '#nowhere',
  '#',
  '@alex',
  '@',
  'Alex',
  'Jan',
  'note:',
  '.',
  '?',
  '"fri"',
  'a@b.c',
];

const line = fc
  .array(
    fc.oneof(
      fc.constantFrom(...WORDS),
      fc.string({ maxLength: 6 }),
      fc.constantFrom(' ', '  ', '\t'),
    ),
    { maxLength: 12 },
  )
  .map((parts) => parts.join(' '));

it('reads any line without throwing, with chips inside the line, in order and not overlapping', () => {
  fc.assert(
    fc.property(line, (text) => {
      const result = parseQuick(text, { today: TODAY, state });
      let end = 0;
      for (const chip of result.chips) {
        expect(chip.start).toBeGreaterThanOrEqual(end);
        expect(chip.end).toBeLessThanOrEqual(text.length);
        expect(text.slice(chip.start, chip.end)).toBe(chip.raw);
        end = chip.end;
      }
      const suggestion = result.suggestion;
      if (suggestion) expect(text.slice(suggestion.start, suggestion.end)).toBe(suggestion.word);
    }),
  );
});
