/*
 * Sends page notifications to the desktop notification service over the application's session bus
 * and keeps each one tied to its WebKitNotification. show asks ledger_ for a key, any service id
 * to replace and any earlier key it supersedes, stores the notification in shown_ with a "closed"
 * handler, and calls Notify asynchronously; on_notify_answer records the returned id in the ledger
 * or drops the entry. Page-side closes go through on_page_closed to CloseNotification, and the
 * service's ActionInvoked and NotificationClosed signals come back through on_service_signal as a
 * click or close on the page's notification. One cancellable shared by every call lets the
 * destructor keep late answers away from a freed object.
 */
#include "window/gtk_notifications.hpp"

#include <cstring>
#include <utility>

#include "lib/gerror.hpp"

namespace sorn::platform {
namespace {

// The bus name, object path and interface of the freedesktop notification service; "default" is
// the action key the notification specification uses for activating the notification itself.
constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr const char* kInterface = "org.freedesktop.Notifications";
constexpr const char* kDefaultAction = "default";

// One Notify call on its way; the key says which notification it shows.
struct NotifyCall {
  // Heap-allocated per Notify call and owned by on_notify_answer from then on; the key is needed
  // because the page can close or replace the notification before the service answers.
  GtkNotifications* self;
  NotificationLedger::Key key;
};

}  // namespace

GtkNotifications::GtkNotifications(GDBusConnection* bus, std::string app_name,
                                   std::string desktop_entry)
    : cancellable_(g_cancellable_new()),
      app_name_(std::move(app_name)),
      desktop_entry_(std::move(desktop_entry)) {
  // Without a bus nothing is subscribed and bus_ stays empty, which makes show return false.
  if (bus == nullptr) return;
  bus_.reset(G_DBUS_CONNECTION(g_object_ref(bus)));
  // Filters on sender, interface and path but not on member, so every signal arrives and
  // on_service_signal picks by name; there is no destroy notify because the destructor
  // unsubscribes.
  subscription_ = g_dbus_connection_signal_subscribe(bus_.get(), kService, kInterface, nullptr,
                                                     kPath, nullptr, G_DBUS_SIGNAL_FLAGS_NONE,
                                                     on_service_signal, this, nullptr);
}

GtkNotifications::~GtkNotifications() {
  // Answers still on their way find the call cancelled and leave this object alone.
  g_cancellable_cancel(cancellable_.get());
  if (subscription_ != 0) g_dbus_connection_signal_unsubscribe(bus_.get(), subscription_);
  // `this` is the data of each "closed" handler, so each one is disconnected before the Owned
  // members drop their references.
  for (auto& [key, shown] : shown_) {
    g_signal_handler_disconnect(shown.notification.get(), shown.closed_handler);
  }
}

bool GtkNotifications::show(WebKitNotification* notification) {
  if (!bus_) return false;
  const gchar* tag = webkit_notification_get_tag(notification);
  // A null tag is passed to the ledger as empty text.
  const NotificationLedger::Opening opening = ledger_.open(tag != nullptr ? tag : "");
  // The superseded entry leaves shown_ before the new one is inserted, so its "closed" handler no
  // longer reaches this object.
  if (opening.superseded) forget(*opening.superseded);
  // operator[] creates the entry; the ledger supplies a fresh key for each opening.
  Shown& shown = shown_[opening.key];
  shown.notification.reset(WEBKIT_NOTIFICATION(g_object_ref(notification)));
  // The handler id is stored so forget and the destructor can disconnect exactly this connection.
  shown.closed_handler = g_signal_connect(notification, "closed", G_CALLBACK(on_page_closed), this);

  GVariantBuilder actions;
  g_variant_builder_init(&actions, G_VARIANT_TYPE("as"));
  // The default action is what a click on the notification does; the label is rarely shown.
  g_variant_builder_add(&actions, "s", kDefaultAction);
  g_variant_builder_add(&actions, "s", "Open");
  GVariantBuilder hints;
  g_variant_builder_init(&hints, G_VARIANT_TYPE("a{sv}"));
  g_variant_builder_add(&hints, "{sv}", "desktop-entry",
                        g_variant_new_string(desktop_entry_.c_str()));
  const gchar* title = webkit_notification_get_title(notification);
  const gchar* body = webkit_notification_get_body(notification);
  // Notify's arguments in order: application name, id to replace, an empty icon, summary, body,
  // actions, hints, and an expiry of -1, which leaves the timeout to the service. A null title or
  // body is sent as empty text.
  GVariant* arguments = g_variant_new("(susssasa{sv}i)", app_name_.c_str(), opening.replaces, "",
                                      title != nullptr ? title : "", body != nullptr ? body : "",
                                      &actions, &hints, -1);
  // The reply must be a single uint32; the NotifyCall is freed by on_notify_answer on every path.
  g_dbus_connection_call(bus_.get(), kService, kPath, kInterface, "Notify", arguments,
                         G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, -1, cancellable_.get(),
                         on_notify_answer, new NotifyCall{this, opening.key});
  return true;
}

void GtkNotifications::on_notify_answer(GObject* bus, GAsyncResult* result, gpointer call) {
  // Owning the NotifyCall at once frees it on every return, including the cancelled one where self
  // must not be touched.
  const std::unique_ptr<NotifyCall> notify(static_cast<NotifyCall*>(call));
  GError* failure = nullptr;
  const std::unique_ptr<GVariant, decltype(&g_variant_unref)> answer(
      g_dbus_connection_call_finish(G_DBUS_CONNECTION(bus), result, &failure), g_variant_unref);
  const OwnedGError error(failure);
  if (!answer) {
    if (g_error_matches(error.get(), G_IO_ERROR, G_IO_ERROR_CANCELLED)) return;  // object gone
    // Any other failure: the ledger learns the key will get no id and the entry leaves shown_.
    notify->self->ledger_.failed(notify->key);
    notify->self->forget(notify->key);
    return;
  }
  guint32 id = 0;
  g_variant_get(answer.get(), "(u)", &id);
  GtkNotifications& self = *notify->self;
  if (!self.ledger_.shown(notify->key, id)) {
    // Closed or replaced by the page while the service was answering.
    self.forget(notify->key);
    // A zero id is not sent to CloseNotification.
    if (id != 0) self.close_at_service(id);
  }
}

// Looks up by key; an unknown key is a no-op, so calling it twice is harmless.
void GtkNotifications::forget(NotificationLedger::Key key) {
  const auto shown = shown_.find(key);
  if (shown == shown_.end()) return;
  // Disconnected before erase so the "closed" handler cannot fire with a dangling entry once the
  // Owned reference is dropped.
  g_signal_handler_disconnect(shown->second.notification.get(), shown->second.closed_handler);
  shown_.erase(shown);
}

void GtkNotifications::close_at_service(NotificationLedger::ServiceId id) {
  // Fire and forget: no reply type, no cancellable and no callback, so a failure is never
  // reported.
  g_dbus_connection_call(bus_.get(), kService, kPath, kInterface, "CloseNotification",
                         g_variant_new("(u)", id), nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr,
                         nullptr, nullptr);
}

void GtkNotifications::on_page_closed(WebKitNotification* notification, gpointer self) {
  auto& notifications = *static_cast<GtkNotifications*>(self);
  // A linear search over shown_ by the WebKitNotification pointer, since the signal carries no
  // key.
  for (const auto& [key, shown] : notifications.shown_) {
    if (shown.notification.get() != notification) continue;
    const NotificationLedger::Key closed = key;
    // The ledger returns a service id only once Notify has answered for this key.
    const auto id = notifications.ledger_.close(closed);
    if (id) {
      // forget erases the entry being iterated; the return right after keeps the loop from
      // touching the erased element.
      notifications.forget(closed);
      notifications.close_at_service(*id);
    }
    // Without an id yet the answer closes it (see on_notify_answer).
    return;
  }
}

void GtkNotifications::on_service_signal(GDBusConnection*, const gchar*, const gchar*, const gchar*,
                                         const gchar* signal, GVariant* parameters, gpointer self) {
  auto& notifications = *static_cast<GtkNotifications*>(self);
  if (std::strcmp(signal, "ActionInvoked") == 0 &&
      g_variant_is_of_type(parameters, G_VARIANT_TYPE("(us)"))) {
    guint32 id = 0;
    const gchar* action = nullptr;
    // "&s" borrows the action text from parameters, which stays alive for the whole handler.
    g_variant_get(parameters, "(u&s)", &id, &action);
    const auto key = notifications.ledger_.find(id);
    // Only the default action is acted on; other actions and ids the ledger does not know are
    // ignored.
    if (!key || std::strcmp(action, kDefaultAction) != 0) return;
    const auto shown = notifications.shown_.find(*key);
    if (shown == notifications.shown_.end()) return;
    // As a click on it: the page's click handler runs and its window comes to the front. Held
    // while WebKit tells the page, which may close it from the handler.
    const Owned<WebKitNotification> clicked(
        WEBKIT_NOTIFICATION(g_object_ref(shown->second.notification.get())));
    webkit_notification_clicked(clicked.get());
  } else if (std::strcmp(signal, "NotificationClosed") == 0 &&
             g_variant_is_of_type(parameters, G_VARIANT_TYPE("(uu)"))) {
    guint32 id = 0;
    guint32 reason = 0;
    g_variant_get(parameters, "(uu)", &id, &reason);
    // The ledger maps the id back to a key and forgets it; unknown ids end here.
    const auto key = notifications.ledger_.ended(id);
    if (!key) return;
    const auto shown = notifications.shown_.find(*key);
    if (shown == notifications.shown_.end()) return;
    // The notification is moved out of the map so it outlives the erase below.
    const Owned<WebKitNotification> ended(std::move(shown->second.notification));
    // Disconnected before webkit_notification_close, which emits "closed"; otherwise
    // on_page_closed would try to close it at the service again.
    g_signal_handler_disconnect(ended.get(), shown->second.closed_handler);
    notifications.shown_.erase(shown);
    // Gone from the desktop: the page hears that it closed.
    webkit_notification_close(ended.get());
  }
}

}  // namespace sorn::platform
