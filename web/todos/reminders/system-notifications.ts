import type { ReminderNotification } from './announce';

// Reminders on the desktop, through the page's Notification API. The application never asks for permission: the
// desktop host grants it to the application's own page before the page loads, and a browser may have been given it
// by the user. Without permission, or without the API, nothing shows and the banner alone announces the reminder.

export interface SystemNotifications {
  /** Shows the notification when permitted; `onClick` runs when the user clicks it. Never throws. */
  show(notification: ReminderNotification, onClick: () => void): void;
}

/** The page's Notification constructor; undefined where the platform has none. */
export type NotificationApi = typeof Notification | undefined;

export function browserNotifications(Api: NotificationApi): SystemNotifications {
  return {
    show({ text, tag }, onClick) {
      if (!Api || Api.permission !== 'granted') return;
      try {
        const shown = new Api(text, { tag });
        shown.onclick = () => {
          onClick();
          shown.close();
        };
      } catch {
        // A platform that refuses to construct one (no service, a worker-only API) shows nothing.
      }
    },
  };
}
