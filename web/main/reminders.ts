import { dispatch, systemClock } from '../records/index';
import { banners, openMenu, openPicker, pushBanner, router, workspace } from '../runtime/index';
import { browserNotifications, startReminders, whileOpen } from '../todos/reminders/index';

// The reminders of the document: from each opening of the vault to its closing, the engine fires due reminders
// and announces them as system notifications and banners.

/** Where the snooze choices open when the banner's Snooze button cannot be found: under the banners. */
const SNOOZE_MENU_TOP = 96;

/** The window's Notification constructor; some platforms have none at all. */
function notificationApi(view: Window): typeof Notification | undefined {
  const api = (view as { Notification?: typeof Notification }).Notification;
  return typeof api === 'function' ? api : undefined;
}

export function watchReminders(view: Window, doc: Document): () => void {
  return whileOpen(
    () => workspace.ready,
    () =>
      startReminders({
        clock: systemClock,
        state: () => workspace.state,
        visible: () => doc.visibilityState === 'visible',
        dispatch: (op, args, options) => dispatch(op, args, options),
        notifications: browserNotifications(notificationApi(view)),
        banners: {
          push: pushBanner,
          dismiss: (id) => banners.dismiss(id),
          connectActions: (actions) => banners.connectActions(actions),
        },
        focusWindow: () => view.focus(),
        go: (route) => router.go(route),
        menu: (anchor, items) =>
          openMenu(anchor ?? { x: view.innerWidth / 2, y: SNOOZE_MENU_TOP }, items, {
            label: 'Snooze',
          }),
        pickDay: (anchor, onpick) =>
          openPicker({
            kind: 'date',
            label: 'Snooze until',
            anchor,
            near: workspace.today,
            allowClear: false,
            onpick,
          }),
        schedule: {
          every: (tick, ms) => {
            const timer = view.setInterval(tick, ms);
            return () => view.clearInterval(timer);
          },
          onShown: (tick) => {
            const shown = (): void => {
              if (doc.visibilityState === 'visible') tick();
            };
            doc.addEventListener('visibilitychange', shown);
            view.addEventListener('pageshow', shown);
            return () => {
              doc.removeEventListener('visibilitychange', shown);
              view.removeEventListener('pageshow', shown);
            };
          },
        },
      }),
  );
}
