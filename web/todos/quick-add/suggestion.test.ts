import { describe, expect, it } from 'vitest';
import { ALEX, SAM, TODAY, todosWorkspace } from '../testing/workspace';
import { acceptSuggestion, unparse } from './edit-text';
import { parseQuick } from './parse-quick';

const state = todosWorkspace();
const parse = (text: string) => parseQuick(text, { today: TODAY, state });

describe('name suggestion', () => {
  it('offers the first plain name of exactly one person', () => {
    expect(parse('Call Alex, then Sam fri').suggestion).toEqual({
      id: ALEX,
      label: 'Link @Alex?',
      word: 'Alex',
      start: 5,
      end: 9,
      insert: '@alex',
    });
  });

  it.each([
    ['Call Jan about Sam', SAM, 'Sam'],
    ['Call @alex and Alex and sam', SAM, 'sam'],
    ['Ask alex', ALEX, 'alex'],
  ])('passes over shared names and people already mentioned: %s', (line, id, word) => {
    expect(parse(line).suggestion).toMatchObject({ id, word });
  });

  it.each([
    'Call Jan',
    'Call me',
    'Call Oldrich',
    'Al',
    'Meet #alex',
    'note: Call Alex',
    'Call Alexander',
  ])('offers nothing for %s', (line) => {
    expect(parse(line).suggestion).toBeUndefined();
  });

  it('does not offer words that a rule took', () => {
    const withPerson = todosWorkspace([
      {
        id: 'person:fri',
        type: 'person',
        slug: 'fri',
        title: 'Fri',
        aliases: [],
        archived: null,
        folder: 'folder:wiki-people',
        handle: 'fri',
        tags: [],
      },
    ]);
    expect(parseQuick('Lunch fri', { today: TODAY, state: withPerson }).suggestion).toBeUndefined();
  });
});

describe('acceptSuggestion', () => {
  it('puts the mention in place of the word and keeps its punctuation', () => {
    const line = 'Call Alex, then Sam';
    const accepted = acceptSuggestion(line, parse(line));
    expect(accepted).toBe('Call @alex, then Sam');
    expect(parse(accepted).people).toEqual([ALEX]);
    expect(parse(accepted).suggestion?.id).toBe(SAM);
  });

  it('leaves a line without a suggestion, or one edited since, as it is', () => {
    expect(acceptSuggestion('Call Jan', parse('Call Jan'))).toBe('Call Jan');
    expect(acceptSuggestion('Call Sam', parse('Call Alex'))).toBe('Call Sam');
  });
});

describe('unparse', () => {
  it.each([
    ['Call Alex #home fri 17:00 remind 1h', 'day', 'Call Alex #home "fri" 17:00 remind 1h'],
    ['Call Alex #home fri 17:00 remind 1h', 'context', 'Call Alex "#home" fri 17:00 remind 1h'],
    ['Call Alex #home fri 17:00 remind 1h', 'reminder', 'Call Alex #home fri 17:00 "remind 1h"'],
    ['Pay rent every month due 1. 11.', 'deadline', 'Pay rent every month "due 1. 11."'],
    ['Pay rent every month due 1. 11.', 'repeat', 'Pay rent "every month" due 1. 11.'],
    ['Plan next week for 2h', 'day', 'Plan "next week" for 2h'],
    ['Plan next week for 2h', 'duration', 'Plan next week "for 2h"'],
  ])('%s without its %s chip', (line, kind, quoted) => {
    const chip = parse(line).chips.find((found) => found.kind === kind);
    if (!chip) throw new Error(`no ${kind} chip`);
    const text = unparse(line, chip);
    expect(text).toBe(quoted);
    const again = parse(text);
    expect(again.chips.map((found) => found.kind)).not.toContain(kind);
    expect(again.title).toContain(`"${chip.raw}"`);
  });

  it('leaves the line alone when the chip does not belong to it', () => {
    const chip = parse('Visit fri').chips[0];
    if (!chip) throw new Error('no chip');
    expect(unparse('Visit today', chip)).toBe('Visit today');
  });
});
