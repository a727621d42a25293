import { describe, expect, it, vi } from 'vitest';
import { recordById } from '../../records/index';
import { GARDEN, HOME, todosWorkspace } from '../testing/workspace';
import { paneMode, todosPageActions, type TodosPageActions } from './page-actions';
import type { PageView } from './todo-views';

const state = todosWorkspace();
const garden = recordById(state, GARDEN)!;
const home = recordById(state, HOME)!;

function actions(): TodosPageActions {
  return {
    rename: vi.fn(),
    choose: vi.fn(),
    dispatch: vi.fn(),
    open: vi.fn(),
    groupBy: vi.fn(),
    togglePane: vi.fn(),
  };
}

describe('the actions of the todos page', () => {
  it.each([
    [
      { kind: 'project', key: `p:${GARDEN}`, rec: garden },
      true,
      true,
      true,
      ['Rename', 'Colour…', 'Status…', 'Open project', 'Group by…', 'Hide views'],
    ],
    [
      { kind: 'place', key: `at:${HOME}`, rec: home },
      false,
      true,
      true,
      ['Rename', 'Colour…', 'Open place', 'Group by…', 'Show views'],
    ],
    [{ kind: 'done', key: 'done' }, true, false, true, ['Hide views']],
    // A phone has the views menu in place of the pane.
    [{ kind: 'today', key: 'today' }, false, true, false, ['Group by…']],
  ] as [PageView, boolean, boolean, boolean, string[]][])(
    '%o',
    (page, pane, grouped, toggle, labels) => {
      expect(
        todosPageActions(page, pane, grouped, toggle, actions()).map((action) => action.label),
      ).toEqual(labels);
    },
  );

  it('sets a project status and colour through its property', () => {
    const run = actions();
    const list = todosPageActions(
      { kind: 'project', key: `p:${GARDEN}`, rec: garden },
      true,
      true,
      true,
      run,
    );
    list.find((action) => action.id === 'status')?.run?.();
    list.find((action) => action.id === 'colour')?.run?.();
    const [statusLabel, statuses] = vi.mocked(run.choose).mock.calls[0]!;
    const [, colours] = vi.mocked(run.choose).mock.calls[1]!;
    expect([statusLabel, statuses.map((item) => item.label)]).toEqual([
      'Status',
      ['Active', 'Paused', 'Done'],
    ]);
    expect(colours.find((item) => item.checked)?.id).toBe('green');
    statuses[1]?.run?.();
    expect(run.dispatch).toHaveBeenCalledWith('prop.set', {
      id: GARDEN,
      key: 'status',
      value: 'Paused',
    });
  });
});

describe('the views pane', () => {
  it.each([
    [1200, 300, false, false, 'docked'],
    [1200, 300, true, false, 'hidden'],
    [1200, 300, true, true, 'floating'],
    [900, 300, false, false, 'hidden'],
    [900, 300, false, true, 'floating'],
    [1000, 530, false, false, 'hidden'],
  ] as const)(
    'on a page %i wide with a pane of %i (collapsed %s, shown %s) is %s',
    (width, pane, collapsed, shown, mode) => {
      expect(paneMode(width, pane, collapsed, shown)).toBe(mode);
    },
  );
});
