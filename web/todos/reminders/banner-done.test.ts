import { describe, expect, it } from 'vitest';
import { baselineRecords, buildState, type StoredRecord } from '../../records/index';
import { pipelineHarness } from '../../records/pipeline/testing/pipeline-harness';
import { todo } from '../../records/testing/fixtures';
import type { BannerActions, BannerRequest, MenuItem } from '../../runtime/index';
import '../ops/index';
import { instantAt, ReminderWorld } from '../testing/reminder-kit';
import './ops';
import { startReminders } from './reminder-services';

// The banner's buttons through the real write pipeline, which supplies the ids an operation asks for (a repeating
// todo's next occurrence).

const water = todo('01water', 'Water the plants', {
  task: { status: 'todo', done: null, day: '2026-10-21', repeat: 'weekly' },
  reminders: [{ key: 'r1', offset: -60 }],
});

function world() {
  const state = buildState([...baselineRecords(), water], [], 1);
  const clockWorld = new ReminderWorld(state, instantAt('2026-10-21T08:00:00', 2));
  const harness = pipelineHarness(state, { now: () => clockWorld.clock.iso() });
  const pushed: BannerRequest[] = [];
  const menus: MenuItem[][] = [];
  const picks: ((day: string | null) => void)[] = [];
  let actions: BannerActions = {};
  const stop = startReminders({
    clock: clockWorld.clock,
    state: () => harness.view(),
    visible: () => true,
    dispatch: (op, args, options) => harness.pipeline.dispatch(op, args, options),
    notifications: { show: () => undefined },
    banners: {
      push: (request) => pushed.push(request),
      dismiss: () => undefined,
      connectActions: (given) => {
        actions = given;
        return () => (actions = {});
      },
    },
    focusWindow: () => undefined,
    go: () => undefined,
    menu: (_, items) => void menus.push([...items]),
    pickDay: (_, onpick) => void picks.push(onpick),
    schedule: { every: () => () => undefined, onShown: () => () => undefined },
  });
  const banner = () => ({ id: 1, ...pushed[0], title: '', meta: '' });
  const todos = (): StoredRecord[] =>
    [...harness.view().recs.values()].filter((record) => record.id.startsWith('todo:'));
  return { harness, pushed, menus, picks, stop, banner, todos, actions: () => actions };
}

const settle = async (): Promise<void> => {
  for (let round = 0; round < 5; round += 1) await new Promise((resolve) => setTimeout(resolve, 0));
};

describe('a reminder banner through the pipeline', () => {
  it('Done completes a repeating todo once and plans its next occurrence with the reminder', async () => {
    const w = world();
    await settle();
    expect(w.pushed.map((request) => request.todo)).toEqual(['todo:01water']);

    await w.actions().done?.(w.banner());
    const after = w.todos();
    expect(after).toHaveLength(2);
    const done = after.find((record) => record.id === 'todo:01water');
    const next = after.find((record) => record.id !== 'todo:01water');
    expect(done?.task).toMatchObject({ status: 'done', done: '2026-10-21T08:00:00' });
    expect(next?.task).toMatchObject({ status: 'todo', done: null, day: '2026-10-28' });
    expect(next?.reminders).toEqual([{ key: 'r1', offset: -60 }]);

    // A second press (the banner still showing) neither reopens the todo nor plans another occurrence.
    await w.actions().done?.(w.banner());
    expect(w.todos()).toHaveLength(2);
    expect(w.harness.view().recs.get('todo:01water')?.task).toMatchObject({ status: 'done' });

    // One undo takes back the completion and its follow-up together.
    await w.harness.pipeline.undo();
    expect(w.todos().map((record) => record.id)).toEqual(['todo:01water']);
    expect(w.harness.view().recs.get('todo:01water')?.task).toMatchObject({ status: 'todo' });
    w.stop();
  });

  it('snoozes to a picked day from the menu’s "Pick…"', async () => {
    const w = world();
    await settle();
    w.actions().snooze?.(w.banner(), null);
    const items = w.menus[0] ?? [];
    expect(items.map((item) => item.label)).toEqual([
      'Tomorrow 09:00',
      'Next week',
      'In 1 hour',
      'This evening',
      'Pick…',
    ]);
    await items[4]?.run?.();
    // A day already past snoozes to 09:00 today, which is still ahead at 08:00.
    w.picks[0]?.('2026-10-19');
    await settle();
    expect(w.harness.view().recs.get('todo:01water')?.reminders).toMatchObject([
      { key: 'r1', snoozed: '2026-10-21T09:00:00' },
    ]);
    w.stop();
  });
});
