import type { Clock, WorkspaceState } from '../../records/index';
import type { Banner, BannerActions, BannerRequest, MenuItem } from '../../runtime/index';
import { reminderBanner, reminderNotification, reminderRoute } from './announce';
import { SNOOZE_KEYS, SNOOZE_LABELS, snoozeMoment, snoozeToDay } from './choices';
import { startReminderEngine, type EngineSchedule } from './engine';
import { facetOf } from './entry';
import type { SystemNotifications } from './system-notifications';

// The reminders of an open vault: the engine that fires them, the notifications and banners that announce them, and
// what the banners' buttons do. Started when the vault opens and stopped when it closes.

export type ReminderDispatch = (
  op: string,
  args: Readonly<Record<string, unknown>>,
  options?: { readonly rule?: boolean; readonly quiet?: boolean },
) => Promise<unknown>;

export interface BannerPort {
  push(request: BannerRequest): number;
  dismiss(id: number): void;
  connectActions(actions: BannerActions): () => void;
}

export interface ReminderServicePorts {
  readonly clock: Clock;
  readonly state: () => WorkspaceState | null;
  readonly visible: () => boolean;
  readonly dispatch: ReminderDispatch;
  readonly notifications: SystemNotifications;
  readonly banners: BannerPort;
  /** Brings the application's window to the front. */
  readonly focusWindow: () => void;
  readonly go: (route: string) => void;
  /** Opens a menu under the anchor (the Snooze button), or where the banners are when there is none. */
  readonly menu: (anchor: HTMLElement | null, items: readonly MenuItem[]) => void;
  /** Asks for a day (the Snooze menu's "Pick…"); `onpick` gets it, or null when none was picked. */
  readonly pickDay?: (anchor: HTMLElement | null, onpick: (day: string | null) => void) => void;
  readonly schedule: EngineSchedule;
}

export function startReminders(ports: ReminderServicePorts): () => void {
  const ownerOf = (banner: Banner) => {
    const state = ports.state();
    return banner.todo === undefined ? undefined : state?.recs.get(banner.todo);
  };

  function open(id: string): void {
    const state = ports.state();
    const record = state?.recs.get(id);
    if (state && record) ports.go(reminderRoute(record, state));
  }

  const actions: BannerActions = {
    done(banner) {
      const record = ownerOf(banner);
      if (!record || banner.key === undefined) return;
      const task = facetOf(record, 'task');
      // Done completes the todo; on one already done (elsewhere, while the banner showed) toggling would reopen it.
      if (task) return task.done ? undefined : ports.dispatch('todo.toggle', { id: record.id });
      return ports.dispatch('reminder.handle', {
        id: record.id,
        key: banner.key,
        at: ports.clock.iso(),
      });
    },
    snooze(banner, anchor) {
      const record = ownerOf(banner);
      const key = banner.key;
      if (!record || key === undefined) return;
      const snooze = (until: string | null) =>
        until ? ports.dispatch('reminder.snooze', { id: record.id, key, until }) : undefined;
      const items: MenuItem[] = SNOOZE_KEYS.map((choice) => ({
        id: choice,
        label: SNOOZE_LABELS[choice],
        run: () => snooze(snoozeMoment(choice, ports.clock.iso())),
      }));
      const pickDay = ports.pickDay;
      if (pickDay) {
        items.push({
          id: 'pick',
          label: 'Pick…',
          run: () =>
            pickDay(anchor, (day) => void (day && snooze(snoozeToDay(day, ports.clock.iso())))),
        });
      }
      ports.menu(anchor, items);
    },
    open(banner) {
      ports.banners.dismiss(banner.id);
      if (banner.todo !== undefined) open(banner.todo);
    },
  };

  const stopActions = ports.banners.connectActions(actions);
  const stopEngine = startReminderEngine(
    {
      clock: ports.clock,
      state: ports.state,
      visible: ports.visible,
      fire: (id, key, at) =>
        ports.dispatch('reminder.fire', { id, key, at }, { rule: true, quiet: true }),
      notify(firing) {
        const state = ports.state();
        if (!state) return;
        ports.notifications.show(reminderNotification(firing, state), () => {
          ports.focusWindow();
          open(firing.record.id);
        });
      },
      banner: (firing) => void ports.banners.push(reminderBanner(firing)),
    },
    ports.schedule,
  );
  return () => {
    stopEngine();
    stopActions();
  };
}
