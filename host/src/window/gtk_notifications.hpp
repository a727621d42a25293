#pragma once

// The pages' notifications on the desktop, shown by the host itself through the desktop's
// notification service. WebKit's own path opens its connection to the service only when the first
// notification is shown, and that first one can be lost on the way; the host sends them over the
// session bus connection the application already holds instead.

#include <gio/gio.h>
#include <webkit2/webkit2.h>

#include <map>
#include <memory>
#include <string>

#include "lib/glib_owned.hpp"
#include "lib/notification_ledger.hpp"

namespace sorn::platform {

class GtkNotifications {
 public:
  // `bus` may be null (no session bus): then nothing is shown. `desktop_entry` names the
  // application's desktop entry, so that the desktop shows its name and icon.
  GtkNotifications(GDBusConnection* bus, std::string app_name, std::string desktop_entry);
  GtkNotifications(const GtkNotifications&) = delete;
  GtkNotifications& operator=(const GtkNotifications&) = delete;
  ~GtkNotifications();

  // Sends `notification` to the service; false without a session bus. A service that is missing
  // or fails is not an error: the document announces in its own window as well.
  bool show(WebKitNotification* notification);

 private:
  struct Shown {
    Owned<WebKitNotification> notification;
    gulong closed_handler = 0;
  };

  void forget(NotificationLedger::Key key);
  void close_at_service(NotificationLedger::ServiceId id);
  static void on_notify_answer(GObject* bus, GAsyncResult* result, gpointer call);
  static void on_page_closed(WebKitNotification* notification, gpointer self);
  static void on_service_signal(GDBusConnection*, const gchar*, const gchar*, const gchar*,
                                const gchar* signal, GVariant* parameters, gpointer self);

  Owned<GDBusConnection> bus_;
  Owned<GCancellable> cancellable_;
  std::string app_name_;
  std::string desktop_entry_;
  guint subscription_ = 0;
  NotificationLedger ledger_;
  std::map<NotificationLedger::Key, Shown> shown_;
};

}  // namespace sorn::platform
