import { describe, expect, it } from 'vitest';
import type { ActivityEntry } from '../ops/types';
import {
  activitySummary,
  badgeOf,
  collapseActivity,
  lineText,
  mergeActivity,
  whenText,
  whoOf,
} from './activity';

const entry = (
  at: string,
  actor = 'tamsel@desk',
  extra: Partial<ActivityEntry> = {},
): ActivityEntry => ({
  verb: 'edited',
  subject: 'item:a',
  text: 'Changed title',
  tx: `tx-${at}`,
  at,
  actor,
  ...extra,
});

describe('activity', () => {
  it('merges the lists of several subjects newest first and keeps ten', () => {
    const own = Array.from({ length: 8 }, (_, i) => entry(`2026-11-0${i + 1}T10:00:00`));
    const older = Array.from({ length: 5 }, (_, i) =>
      entry(`2026-10-1${i}T10:00:00`, 'rule', { subject: 'todo:old' }),
    );
    const merged = mergeActivity([own, [...older, own[0] as ActivityEntry]]);
    expect(merged).toHaveLength(10);
    expect(merged[0]?.at).toBe('2026-11-08T10:00:00');
    expect(merged.at(-1)?.at).toBe('2026-10-13T10:00:00');
  });

  it('collapses runs of the same agent within ten minutes of each other', () => {
    const lines = collapseActivity([
      entry('2026-11-02T10:30:00', 'agent/scribe'),
      entry('2026-11-02T10:25:00', 'agent/scribe'),
      entry('2026-11-02T10:16:00', 'agent/scribe'),
      entry('2026-11-02T10:05:00', 'agent/scribe'),
      entry('2026-11-02T10:04:00', 'agent/other'),
      entry('2026-11-02T10:03:00', 'tamsel@desk'),
      entry('2026-11-02T10:02:00', 'tamsel@desk'),
    ]);
    expect(lines.map((line) => [line.entry.at.slice(11, 16), line.more])).toEqual([
      ['10:30', 2],
      ['10:05', 0],
      ['10:04', 0],
      ['10:03', 0],
      ['10:02', 0],
    ]);
  });

  it.each([
    ['tamsel@desk', 'you', 'monogram'],
    ['tamsel/cli', 'you', 'monogram'],
    ['agent/scribe', 'scribe', 'agent'],
    ['rule', 'rule', 'dot'],
    ['manual', 'manual', 'dot'],
    ['import', 'import', 'dot'],
  ])('%s shows as %s with a %s badge', (actor, who, badge) => {
    expect(whoOf(actor)).toBe(who);
    expect(badgeOf(actor).kind).toBe(badge);
  });

  it.each([
    ['2026-11-05T14:05:00', 'today 14:05'],
    ['2026-11-04T09:30:00', 'yesterday 09:30'],
    ['2026-10-30T08:00:00', 'Fri 08:00'],
    ['2026-10-29T08:00:00', '29. 10.'],
    ['2025-10-29T08:00:00', '29. 10. 2025'],
  ])('when %s reads %s', (at, text) => {
    expect(whenText(at, '2026-11-05')).toBe(text);
  });

  it('writes the summary and the line text', () => {
    const lines = collapseActivity([
      entry('2026-11-05T14:05:00'),
      entry('2026-11-05T13:00:00', 'rule'),
    ]);
    expect(activitySummary(lines, '2026-11-05')).toBe('Activity · 2 · last by you today 14:05');
    expect(activitySummary([], '2026-11-05')).toBe('');
    expect(lineText('Changed title')).toBe('changed title');
  });
});
