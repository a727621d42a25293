// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from '@testing-library/svelte';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { resolveRecord, withIds, type WorkspaceState } from '../../records/index';
import '../../todos/ops/index';
import { clickGhost, dayRangeGhost, type Ghost } from '../grid/create-rules';
import { run } from '../testing/ops-kit';
import { calendarWorkspace, NOW, TODAY } from '../testing/workspace';
import CreatePopover from './CreatePopover.svelte';
import type { PlanPorts } from './ports';

afterEach(() => cleanup());

// Operations run as the pipeline runs them: with the ids they ask for filled in first.
function ports() {
  let state: WorkspaceState = calendarWorkspace();
  let serial = 0;
  const key = () => `01jk${String((serial += 1)).padStart(22, '0')}`;
  const opened: [string, unknown][] = [];
  const plan: PlanPorts = {
    model: { state, today: TODAY, now: NOW, phone: false, width: 1200 },
    sources: () => [],
    dispatch: (op, args) => {
      const outcome = run(state, op, withIds(op, ['id'], args, key));
      state = outcome.state;
      return Promise.resolve(outcome.result);
    },
    go: vi.fn(),
    setQuery: vi.fn(),
    openSheet: (kind, args) => void opened.push([kind, args]),
    pick: vi.fn(),
    toast: vi.fn(),
    pref: () => undefined,
    setPref: vi.fn(),
  };
  return { plan, opened, state: () => state };
}

describe('CreatePopover', () => {
  it.each([
    ['event', 'Dentist'],
    ['todo', 'Buy stamps'],
  ] as const)(
    'with Ctrl+Enter creates the %s and opens a sheet that finds it',
    async (kind, title) => {
      const p = ports();
      const onclose = vi.fn<() => void>();
      render(CreatePopover, {
        props: {
          ghost: clickGhost(TODAY, 600),
          at: { x: 10, y: 10 },
          today: TODAY,
          ports: p.plan,
          onclose,
        },
      });
      const field = screen.getByRole('textbox');
      if (kind === 'todo') await fireEvent.keyDown(field, { key: 't', altKey: true });
      await fireEvent.input(field, { target: { value: title } });
      await fireEvent.keyDown(field, { key: 'Enter', ctrlKey: true });
      await vi.waitFor(() => expect(p.opened).toHaveLength(1));
      const [sheet, key] = p.opened[0] ?? [];
      expect(sheet).toBe(kind);
      // The sheet's argument is the record's key, which the item sheet reads as `<kind>:<key>`.
      expect(String(key)).not.toContain(':');
      const record = resolveRecord(p.state(), `${kind}:${String(key)}`);
      expect(record?.title ?? record?.task).toBeTruthy();
      expect(onclose).toHaveBeenCalled();
    },
  );

  it.each([
    [
      'a timed ghost at its time',
      clickGhost('2026-03-06', 600),
      { duration: 30 },
      '2026-03-06T10:00:00',
    ],
    [
      'a range of days on its first day, due on its last',
      dayRangeGhost('2026-03-09', '2026-03-11'),
      { day: '2026-03-09', deadline: '2026-03-11' },
      undefined,
    ],
  ] as [string, Ghost, Record<string, unknown>, string | undefined][])(
    'plans the todo of %s',
    async (_, ghost, task, start) => {
      const p = ports();
      render(CreatePopover, {
        props: { ghost, at: { x: 10, y: 10 }, today: TODAY, ports: p.plan, onclose: vi.fn() },
      });
      const field = screen.getByRole('textbox');
      await fireEvent.keyDown(field, { key: 't', altKey: true });
      await fireEvent.input(field, { target: { value: 'Pack boxes #home' } });
      await fireEvent.keyDown(field, { key: 'Enter', ctrlKey: true });
      await vi.waitFor(() => expect(p.opened).toHaveLength(1));
      const record = resolveRecord(p.state(), `todo:${String(p.opened[0]?.[1])}`);
      expect(record?.title).toBe('Pack boxes');
      expect(record?.task).toMatchObject(task);
      expect((record?.time as { start?: string } | undefined)?.start).toBe(start);
      expect((record?.links as { place?: string } | undefined)?.place).toBe('place:home');
    },
  );
});
