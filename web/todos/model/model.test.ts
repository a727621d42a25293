import { describe, expect, it } from 'vitest';
import { BOOKS, GARDEN, HOME } from '../testing/workspace';
import { placeOf, projectAfterContext, projectOf } from './contexts';
import { nextRepeatDay } from './repeat';
import { effectiveStatus, statusLabel } from './status';
import { shortText, whenText } from './texts';

describe('statuses', () => {
  it.each([
    [{ done: '2026-10-20T10:00:00', status: 'todo' as const }, 'done'],
    [{ done: null, status: 'done' as const }, 'todo'],
    [{ done: null, status: 'waiting' as const }, 'waiting'],
    [{ done: null, status: 'doing' as const }, 'doing'],
  ])('%o is %s', (view, status) => {
    expect(effectiveStatus(view)).toBe(status);
  });

  it('labels them', () => {
    expect((['todo', 'doing', 'waiting', 'done'] as const).map(statusLabel)).toEqual([
      'To do',
      'Doing',
      'Waiting',
      'Done',
    ]);
  });
});

describe('contexts', () => {
  it.each([
    [{ context: HOME, project: GARDEN }, GARDEN, HOME],
    [{ context: GARDEN }, GARDEN, undefined],
    [{ context: HOME }, undefined, HOME],
    [{}, undefined, undefined],
  ])('%o: project %s, place %s', (view, project, place) => {
    expect(projectOf(view)).toBe(project);
    expect(placeOf(view)).toBe(place);
  });

  it.each<[string, { context?: string; project?: string }, string | null, unknown]>([
    [
      'a project context follows the new project',
      { context: GARDEN, project: GARDEN },
      BOOKS,
      { project: BOOKS },
    ],
    [
      'a project context moved to a place is cleared',
      { context: GARDEN, project: GARDEN },
      HOME,
      { project: null },
    ],
    ['no project and a new project', { context: HOME }, BOOKS, { project: BOOKS }],
    ['no project and a new place', {}, HOME, undefined],
    ['an own project beside a place stays', { context: HOME, project: GARDEN }, BOOKS, undefined],
    ['the same project', { context: GARDEN, project: GARDEN }, GARDEN, undefined],
    [
      'a cleared context clears a project context',
      { context: GARDEN, project: GARDEN },
      null,
      { project: null },
    ],
  ])('%s', (_name, view, context, expected) => {
    expect(projectAfterContext(view, context)).toEqual(expected);
  });
});

describe('nextRepeatDay', () => {
  it.each([
    ['2026-10-23', 'daily', '2026-10-24'],
    ['2026-10-23', 'weekly', '2026-10-30'],
    ['2026-01-31', 'monthly', '2026-02-28'],
    ['2028-02-29', 'yearly', '2029-02-28'],
    ['2026-12-31', 'monthly', '2027-01-31'],
    ['2026-10-23', 'fortnightly', '2026-10-24'],
    [null, 'weekly', '2026-10-27'],
  ])('%s %s → %s', (day, repeat, next) => {
    expect(nextRepeatDay(day, repeat, '2026-10-20')).toBe(next);
  });
});

describe('texts', () => {
  it.each([
    ['Short', 32, 'Short'],
    ['x'.repeat(32), 32, 'x'.repeat(32)],
    ['x'.repeat(33), 32, `${'x'.repeat(31)}…`],
    [`${'x'.repeat(30)}   tail`, 32, `${'x'.repeat(30)}…`],
    ['😀'.repeat(40), 32, `${'😀'.repeat(31)}…`],
  ])('shortText(%s, %i)', (text, limit, short) => {
    expect(shortText(text, limit)).toBe(short);
  });

  it.each<[string | undefined, string | undefined, number | undefined, string]>([
    [undefined, undefined, undefined, 'no date'],
    ['2026-10-20', undefined, undefined, 'today'],
    ['2026-10-21', '09:00', undefined, 'tomorrow 09:00'],
    ['2026-10-23', '17:00', 45, 'Fri 23. 10. 17:00–17:45'],
    ['2027-01-05', undefined, undefined, 'Tue 5. 1. 2027'],
  ])('whenText(%s, %s, %s)', (day, time, duration, text) => {
    expect(whenText(day, time, '2026-10-20', duration)).toBe(text);
  });
});
