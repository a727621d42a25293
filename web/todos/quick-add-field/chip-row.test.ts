import { describe, expect, it } from 'vitest';
import { parseQuick } from '../quick-add/index';
import { GARDEN, HOME, TODAY, todosWorkspace } from '../testing/workspace';
import { chipRow, type QuickDefaults } from './chip-row';
import { spansOf } from './spans';

const state = todosWorkspace();
const labels = (
  line: string,
  defaults: QuickDefaults = {},
  removed = { day: false, context: false },
) =>
  chipRow(parseQuick(line, { today: TODAY, state }), defaults, removed, state, TODAY).map((chip) =>
    chip.kind === 'parsed'
      ? `${chip.label}${chip.icon ? ` [${chip.icon}]` : ''}`
      : `${chip.kind}: ${chip.label}`,
  );

describe('chipRow', () => {
  it.each<[string, string[]]>([
    ['Read for 45 min', ['45 min']],
    ['Stretch 7:30', ['Today 07:30 [clock]', 'length: 30 min']],
    ['Stretch 7:30 za 1h', ['Today 07:30 [clock]', '60 min']],
    ['Run tomorrow 7:30', ['Wed 21. 10. 07:30 [calendar]', 'length: 30 min']],
    ['Pay rent every month due 1. 11.', ['Every month [repeat]', 'Due Sun 1. 11. [flag]']],
    ['Tidy #nowhere #garden', ['#nowhere ?', 'Garden']],
    ['Call @alex remind 30 min before', ['Remind [bell]']],
    ['Call fri remind 30 min before', ['Fri 23. 10. [calendar]', 'Remind 08:30 [bell]']],
    ['Call remind at 9.15', ['Remind 09:15 [bell]']],
  ])('%s', (line, expected) => {
    expect(labels(line)).toEqual(expected);
  });

  it('shows the defaults first, each until it is removed or the line overrides it', () => {
    const defaults = { day: '2026-10-22', context: HOME };
    expect(labels('Weed', defaults)).toEqual(['default-day: Thu 22. 10.', 'default-context: Home']);
    expect(labels('Weed 9:00 #garden', defaults)).toEqual([
      'Today 09:00 [clock]',
      'length: 30 min',
      'Garden',
    ]);
    expect(labels('Weed', defaults, { day: true, context: false })).toEqual([
      'default-context: Home',
    ]);
    expect(labels('Weed', { project: GARDEN, day: TODAY })).toEqual([
      'default-day: Today',
      'default-context: Garden',
    ]);
    expect(labels('Weed', { context: 'place:gone' })).toEqual([]);
  });

  it('colours a default context like its record', () => {
    const [chip] = chipRow(
      undefined,
      { project: GARDEN },
      { day: false, context: false },
      state,
      TODAY,
    );
    expect(chip).toMatchObject({
      kind: 'default-context',
      colour: 'green',
      ariaLabel: 'Garden, the default. Remove it',
    });
  });
});

describe('spansOf', () => {
  it('cuts the line into plain and marked runs that add up to it', () => {
    const line = 'Call Alex #home fri';
    const spans = spansOf(line, parseQuick(line, { today: TODAY, state }));
    expect(spans).toEqual([
      { text: 'Call ' },
      { text: 'Alex', kind: 'suggestion' },
      { text: ' ' },
      { text: '#home', kind: 'context' },
      { text: ' ' },
      { text: 'fri', kind: 'day' },
    ]);
    expect(spans.map((span) => span.text).join('')).toBe(line);
    expect(spansOf('plain', undefined)).toEqual([{ text: 'plain' }]);
  });
});
