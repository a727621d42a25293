import { describe, expect, it } from 'vitest';
import { buildState } from '../../records/index';
import { person, todo } from '../../records/testing/fixtures';
import type { Banner, BannerActions, BannerRequest, MenuItem } from '../../runtime/index';
import { instantAt, ReminderWorld } from '../testing/reminder-kit';
import { startReminders } from './reminder-services';
import type { SystemNotifications } from './system-notifications';

const call = todo('01call', 'Call Alex', {
  time: { start: '2026-10-21T10:00:00', end: '2026-10-21T10:30:00', allDay: false, source: 'orbo' },
  reminders: [{ key: 'r1', offset: -15 }],
});
const ana = person('ana', 'Ana', { reminders: [{ key: 'k1', at: '2026-10-21T09:45:00' }] });

function services() {
  const w = new ReminderWorld(buildState([call, ana], [], 1), instantAt('2026-10-21T09:45:00', 2));
  const pushed: BannerRequest[] = [];
  const dismissed: number[] = [];
  const routes: string[] = [];
  const menus: MenuItem[][] = [];
  const clicks: (() => void)[] = [];
  let focused = 0;
  let actions: BannerActions = {};
  let tick: () => void = () => undefined;
  const notifications: SystemNotifications = {
    show: (notification, onClick) => {
      expect(notification.text).toBe('Reminder · 09:45');
      clicks.push(onClick);
    },
  };
  const ports = w.ports();
  const stop = startReminders({
    clock: w.clock,
    state: () => w.state,
    visible: () => true,
    dispatch: (op, args, options) =>
      Promise.resolve(
        options?.rule
          ? ports.fire(String(args.id), String(args.key), String(args.at))
          : w.apply(op, args),
      ),
    notifications,
    banners: {
      push: (request) => pushed.push(request),
      dismiss: (id) => void dismissed.push(id),
      connectActions: (given) => {
        actions = given;
        return () => (actions = {});
      },
    },
    focusWindow: () => (focused += 1),
    go: (route) => void routes.push(route),
    menu: (_, items) => void menus.push([...items]),
    schedule: {
      every: (given) => {
        tick = given;
        return () => (tick = () => undefined);
      },
      onShown: () => () => undefined,
    },
  });
  const banner = (id: number, request: BannerRequest | undefined): Banner => ({
    id,
    ...request,
    title: '',
    meta: '',
  });
  return {
    w,
    pushed,
    dismissed,
    routes,
    menus,
    clicks,
    stop,
    banner,
    actions: () => actions,
    tick: () => tick(),
    focused: () => focused,
  };
}

const settle = () => new Promise((resolve) => setTimeout(resolve, 0));

describe('startReminders', () => {
  it('fires, notifies and shows a banner; Done completes a todo and handles a page reminder', async () => {
    const s = services();
    await settle();
    expect(s.pushed.map((request) => [request.todo, request.meta])).toEqual([
      ['todo:01call', 'Reminder · 09:45'],
      ['person:ana', 'Reminder · 09:45'],
    ]);
    await s.actions().done?.(s.banner(1, s.pushed[0]));
    expect(s.w.state.recs.get('todo:01call')?.task).toMatchObject({ status: 'done' });
    await s.actions().done?.(s.banner(2, s.pushed[1]));
    expect(s.w.state.recs.get('person:ana')?.reminders).toMatchObject([
      { key: 'k1', handled: '2026-10-21T09:45:00' },
    ]);
    s.stop();
    expect(s.actions()).toEqual({});
  });

  it('offers the four snooze moments and snoozes to the one chosen', async () => {
    const s = services();
    await settle();
    s.actions().snooze?.(s.banner(2, s.pushed[1]), null);
    const items = s.menus[0] ?? [];
    expect(items.map((item) => item.label)).toEqual([
      'Tomorrow 09:00',
      'Next week',
      'In 1 hour',
      'This evening',
    ]);
    await items[2]?.run?.();
    expect(s.w.state.recs.get('person:ana')?.reminders).toMatchObject([
      { key: 'k1', snoozed: '2026-10-21T10:45:00' },
    ]);
    s.stop();
  });

  it('opens the record from the banner and from a notification click, which also raises the window', async () => {
    const s = services();
    await settle();
    s.actions().open?.(s.banner(7, s.pushed[0]));
    expect(s.dismissed).toEqual([7]);
    s.clicks[1]?.();
    expect(s.focused()).toBe(1);
    expect(s.routes[0]).toBe('#/todos/01call');
    expect(s.routes).toHaveLength(2);
    s.stop();
  });
});
