import { describe, expect, it } from 'vitest';
import { parseFilter } from './filter-clauses';
import {
  pressQuick,
  quickActive,
  quickClauses,
  removeAt,
  setClause,
  toggleNegate,
  toggleValue,
} from './filter-edit';

const QUICK = ['day:today', 'day:overdue', 'status:waiting', 'day:none'];
const of = (text: string) => parseFilter(text).clauses;

describe('editing a filter', () => {
  it.each([
    ['', 'status', 'waiting', 'status:waiting'],
    ['status:waiting', 'status', 'doing', 'status:waiting,doing'],
    ['status:waiting,doing', 'status', 'waiting', 'status:doing'],
    ['-status:waiting;day:today', 'status', 'waiting', 'day:today'],
    ['colour:red', 'status', 'todo', 'colour:red;status:todo'],
  ])('%s toggling %s %s gives %s', (text, key, value, result) => {
    expect(toggleValue(of(text), key, value)).toBe(result);
  });

  it('sets, negates and removes clauses', () => {
    expect(setClause(of('day:today;status:todo'), 'day', ['none'], true)).toBe(
      'status:todo;-day:none',
    );
    expect(setClause(of('day:today'), 'day', [])).toBe('');
    expect(toggleNegate(of('project:garden'), 'project')).toBe('-project:garden');
    expect(removeAt(of('a:1;b:2;c:3'), 1)).toBe('a:1;c:3');
  });

  it.each([
    ['', 'status:waiting', 'status:waiting'],
    ['status:waiting', 'status:waiting', ''],
    ['day:today;project:garden', 'day:overdue', 'project:garden;day:overdue'],
    ['day:today;status:waiting', 'day:none', 'day:none'],
  ])('pressing a quick filter on %s with %s gives %s', (text, quick, result) => {
    expect(pressQuick(of(text), quick, QUICK)).toBe(result);
  });

  it('counts a quick filter against the other clauses, without the active quick one', () => {
    expect(quickActive(of('status:waiting;day:today'), 'status:waiting')).toBe(true);
    expect(quickClauses(of('day:today;project:garden'), 'status:waiting', QUICK)).toBe(
      'project:garden;status:waiting',
    );
  });
});
