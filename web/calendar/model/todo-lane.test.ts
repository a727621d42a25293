import { describe, expect, it } from 'vitest';
import { todoViews } from '../../todos/index';
import { calendarWorkspace, HOME, TODAY, todo } from '../testing/workspace';
import { laneFieldPlaceholder, notePreviewLines } from './day-hub';
import { laneContent, laneContexts, laneRowCounts, type LaneGroup } from './todo-lane';
import { dayWord } from './texts';

const task = (extra: Record<string, unknown>) => ({
  task: { status: 'todo', done: null, ...extra },
});

const state = calendarWorkspace([
  todo('late', 'Late bill', task({ day: '2026-03-02' })),
  todo('now', 'Water plants', task({ day: TODAY })),
  todo('timed', 'Call', {
    ...task({}),
    time: { start: `${TODAY}T08:00:00`, end: `${TODAY}T08:30:00`, allDay: false, source: 'orbo' },
  }),
  todo('loose', 'Someday', { ...task({}), links: { place: HOME } }),
  todo('sun', 'Sunday run', task({ day: '2026-03-08' })),
  todo('next', 'Next week', task({ day: '2026-03-09' })),
  todo('done1', 'Old done', { task: { status: 'done', done: '2026-02-20T10:00:00' } }),
  todo('done2', 'Recent done', { task: { status: 'done', done: '2026-03-04T10:00:00' } }),
  todo('done3', 'Just done', { task: { status: 'done', done: '2026-03-05T09:00:00' } }),
]);

const shape = (context: string | null, showDone: boolean) => {
  const lane = laneContent(todoViews(state), TODAY, context, showDone);
  return {
    open: lane.open,
    groups: lane.groups.map((group) => [group.title, group.todos.map((t) => t.text)]),
  };
};

describe('the todo lane', () => {
  it('groups open todos and hides done ones by default', () => {
    expect(shape(null, false)).toEqual({
      open: 6,
      groups: [
        ['Overdue', ['Late bill']],
        ['Today', ['Call', 'Water plants']],
        ['No date', ['Someday']],
        ['This week', ['Sunday run']],
        ['Later', ['Next week']],
      ],
    });
  });

  it('shows the last week of done todos, newest first', () => {
    expect(shape(null, true).groups.at(-1)).toEqual(['Done', ['Just done', 'Recent done']]);
  });

  it('filters by context and offers the contexts of open todos', () => {
    expect(shape(HOME, false)).toEqual({ open: 1, groups: [['No date', ['Someday']]] });
    expect(laneContexts(todoViews(state))).toEqual([HOME]);
  });
});

describe('the rows the lane puts in the page', () => {
  const groupsOf = (...sizes: number[]): LaneGroup[] =>
    sizes.map((size, at) => ({
      key: 'today',
      title: String(at),
      todos: todoViews(
        calendarWorkspace(
          Array.from({ length: size }, (_, n) =>
            todo(`g${String(at)}n${String(n)}`, 'x', task({})),
          ),
        ),
      ),
    }));

  it.each<[string, number[], number, number[]]>([
    ['a budget within the first group', [5, 4], 3, [3, 0]],
    ['a budget across groups', [5, 4, 2], 7, [5, 2, 0]],
    ['a budget past every row', [5, 4], 100, [5, 4]],
    ['no budget', [5], 0, [0]],
    ['a negative budget', [5], -2, [0]],
    ['no groups', [], 10, []],
  ])('%s', (_name, sizes, budget, counts) => {
    expect(laneRowCounts(groupsOf(...sizes), budget)).toEqual(counts);
  });
});

describe('the day hub and the lane field', () => {
  it('previews a note by its first three content lines', () => {
    const text = '# Thursday\n\n- [ ] Buy *milk*\n> quoted `code`\n## Later\n1. first\n2. second';
    expect(notePreviewLines(text)).toEqual(['Buy milk', 'quoted code', 'first']);
    expect(notePreviewLines('# Only a heading\n')).toEqual([]);
  });

  it.each([
    ['week', TODAY, 'Add a todo…'],
    ['day', TODAY, 'Add a todo for today…'],
    ['day', '2026-03-06', 'Add a todo for tomorrow…'],
    ['day', '2026-03-10', 'Add a todo for Tue 10. 3.…'],
  ])('places the %s field of %s as %s', (view, anchor, text) => {
    expect(laneFieldPlaceholder(view, anchor, TODAY, (day) => dayWord(day, TODAY))).toBe(text);
  });
});
