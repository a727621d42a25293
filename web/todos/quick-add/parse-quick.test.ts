import { describe, expect, it } from 'vitest';
import { ALEX, GARDEN, HOME, TODAY, todosWorkspace } from '../testing/workspace';
import { parseQuick } from './parse-quick';
import type { QuickParse } from './types';

// Today is Tuesday 20 October 2026.
const state = todosWorkspace();
const parse = (text: string): QuickParse => parseQuick(text, { today: TODAY, state });

/** The fields of a parse without its chips and suggestion, for compact tables. */
function fieldsOf(result: QuickParse): Omit<QuickParse, 'chips' | 'suggestion'> {
  const { chips: _chips, suggestion: _suggestion, ...fields } = result;
  return fields;
}

describe('parseQuick: whole lines', () => {
  it.each<[string, Partial<QuickParse>]>([
    [
      'Call Alex #home fri 17:00 remind 1h',
      {
        kind: 'todo',
        title: 'Call Alex',
        people: [],
        context: HOME,
        day: '2026-10-23',
        time: '17:00',
        duration: 30,
        reminder: { offset: -60 },
      },
    ],
    [
      'Pay rent every month due 1. 11.',
      { kind: 'todo', title: 'Pay rent', people: [], repeat: 'monthly', deadline: '2026-11-01' },
    ],
    [
      'Dentist jutri 9:30 za 45 min opomni ob 8:00',
      {
        kind: 'todo',
        title: 'Dentist',
        people: [],
        day: '2026-10-21',
        time: '09:30',
        duration: 45,
        reminder: { at: '2026-10-21T08:00' },
      },
    ],
    [
      'Meet @alex at 10:00',
      {
        kind: 'todo',
        title: 'Meet @alex at',
        people: [ALEX],
        day: TODAY,
        time: '10:00',
        duration: 30,
      },
    ],
    ['17:00', { kind: 'todo', title: '', people: [], day: TODAY, time: '17:00', duration: 30 }],
    ['note: Idea for the garden', { kind: 'note', title: 'Idea for the garden', people: [] }],
    [
      '  NOTE :  #garden fri 17:00 with @alex',
      { kind: 'note', title: '#garden fri 17:00 with @alex', people: [ALEX] },
    ],
    [
      'Water plants #garden vsak teden',
      { title: 'Water plants', context: GARDEN, repeat: 'weekly' },
    ],
    ['Report rok pet', { title: 'Report', deadline: '2026-10-23' }],
    ['Plan trip next week', { title: 'Plan trip', day: '2026-10-26' }],
    ['Read for 1.5h', { title: 'Read', duration: 90 }],
    ['Hike for 2 days', { title: 'Hike', duration: 2880 }],
    ['Call mom remind 30 min before', { title: 'Call mom', reminder: { offset: -30 } }],
    ['Call mom ⏰ 10m prej', { title: 'Call mom', reminder: { offset: -10 } }],
    ['Call mom remind at 9.30', { title: 'Call mom', reminder: { at: `${TODAY}T09:30` } }],
    [
      'Call mom fri remind 9:00',
      { title: 'Call mom', day: '2026-10-23', reminder: { at: '2026-10-23T09:00' } },
    ],
    ['Call mom remind at noon', { title: 'Call mom remind at noon' }],
    ['Ship it .', { title: 'Ship it.' }],
    ['Ship it ?', { title: 'Ship it?' }],
    ['#garden #home Weed beds', { title: '#home Weed beds', context: GARDEN }],
  ])('%s', (line, expected) => {
    expect(fieldsOf(parse(line))).toMatchObject(expected);
  });

  it('keeps an unknown tag in the title and marks it', () => {
    const result = parse('Tidy #nowhere');
    expect(result.title).toBe('Tidy #nowhere');
    expect(result.context).toBeUndefined();
    expect(result.chips).toEqual([
      { kind: 'unknown-tag', start: 5, end: 13, raw: '#nowhere', value: 'nowhere' },
    ]);
  });

  it('reports chips in text order with offsets into the whole line', () => {
    const line = 'Call Alex #home fri 17:00 remind 1h';
    const result = parse(line);
    expect(result.chips.map((chip) => [chip.kind, line.slice(chip.start, chip.end)])).toEqual([
      ['context', '#home'],
      ['day', 'fri'],
      ['time', '17:00'],
      ['reminder', 'remind 1h'],
    ]);
    expect(result.chips[0]).toMatchObject({ id: HOME, raw: '#home' });
    expect(result.chips[3]).toMatchObject({ value: { offset: -60 } });
  });

  it('gives an absolute reminder chip its moment on the parsed day', () => {
    const result = parse('Dentist opomni ob 8:00 jutri');
    expect(result.chips.map((chip) => chip.kind)).toEqual(['reminder', 'day']);
    expect(result.chips[0]?.value).toEqual({ at: '2026-10-21T08:00' });
  });

  it('counts offsets after a note prefix in the whole line', () => {
    const line = ' note: ask @alex';
    expect(parse(line).chips).toEqual([
      { kind: 'person', start: 11, end: 16, raw: '@alex', id: ALEX },
    ]);
  });
});

describe('parseQuick: day phrases', () => {
  it.each([
    ['today', TODAY],
    ['danes', TODAY],
    ['Tomorrow', '2026-10-21'],
    ['jutri', '2026-10-21'],
    ['tue', '2026-10-27'],
    ['torek', '2026-10-27'],
    ['četrtek', '2026-10-22'],
    ['sob', '2026-10-24'],
    ['+3d', '2026-10-23'],
    ['+2w', '2026-11-03'],
    ['next week', '2026-10-26'],
    ['23.10.', '2026-10-23'],
    ['1.11.2027', '2027-11-01'],
    ['23. 10.', '2026-10-23'],
    ['23. 10', '2026-10-23'],
    ['1. 11. 2027', '2027-11-01'],
    ['5. 1.', '2027-01-05'],
    ['19. 10.', '2027-10-19'],
    ['2026-12-24', '2026-12-24'],
  ])('%s', (phrase, day) => {
    const result = parse(`Visit ${phrase}`);
    expect(result.day).toBe(day);
    expect(result.title).toBe('Visit');
  });

  it.each([
    'yesterday',
    'tod',
    'tmr',
    'tom',
    'weekend',
    '31. 2.',
    '2026-02-30',
    '1.5',
    'next month',
  ])('%s is not a day', (phrase) => {
    const result = parse(`Visit ${phrase}`);
    expect(result.day).toBeUndefined();
    expect(result.title).toBe(`Visit ${phrase}`);
  });

  it.each([
    ['Visit 23. 10 2027', '2026-10-23', 'Visit 2027'],
    ['Visit 23. 10. 27', '2026-10-23', 'Visit 27'],
    ['Visit 23. 10. 2027', '2027-10-23', 'Visit'],
  ])('takes a four-digit year only after a dotted month: %s', (line, day, title) => {
    const result = parse(line);
    expect(result.day).toBe(day);
    expect(result.title).toBe(title);
  });
});

describe('parseQuick: words that only look like something', () => {
  it.each([
    ['2 apples and 3 pears', '2 apples and 3 pears'],
    ['Buy 12 eggs', 'Buy 12 eggs'],
    ['Read chapter 9.30 again', 'Read chapter 9.30 again'],
    ['Mail ana@example.com', 'Mail ana@example.com'],
    ['at', 'at'],
    ['Meet at the café', 'Meet at the café'],
    ['remind', 'remind'],
    ['Plan for the week', 'Plan for the week'],
    ['Read for 45', 'Read for 45'],
    ['Buy due diligence book', 'Buy due diligence book'],
    ['every', 'every'],
    ['every now and then', 'every now and then'],
    ['Fix 25:00 bug', 'Fix 25:00 bug'],
    ['next', 'next'],
    ['Train #1', 'Train #1'],
    ['Ask @nobody', 'Ask @nobody'],
    ['"fri" review', '"fri" review'],
  ])('%s', (line, title) => {
    const result = parse(line);
    expect(result.title).toBe(title);
    expect(fieldsOf(result)).toEqual({ kind: 'todo', title, people: [] });
  });

  it('leaves a word that opens a phrase alone when the phrase is at the end', () => {
    expect(fieldsOf(parse('Pay rent every'))).toEqual({
      kind: 'todo',
      title: 'Pay rent every',
      people: [],
    });
  });

  it('reads a second time as a title word', () => {
    const result = parse('Swap 9:00 10:00');
    expect(result.time).toBe('09:00');
    expect(result.title).toBe('Swap 10:00');
  });

  it('mentions a person once however often the handle is written', () => {
    const result = parse('@alex and @Alex, again');
    expect(result.people).toEqual([ALEX]);
    expect(result.chips.map((chip) => chip.kind)).toEqual(['person']);
  });

  it('works without a workspace: tags and handles are unknown', () => {
    const result = parseQuick('Call @alex #home fri', { today: TODAY });
    expect(result.context).toBeUndefined();
    expect(result.people).toEqual([]);
    expect(result.title).toBe('Call @alex #home');
    expect(result.suggestion).toBeUndefined();
  });
});
