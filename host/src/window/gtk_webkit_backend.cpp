// The GTK 3 + WebKitGTK 4.1 backend of the platform interface.

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <utility>

#include "lib/gerror.hpp"
#include "lib/glib_owned.hpp"
#include "window/gtk_notifications.hpp"
#include "window/instance_guard.hpp"
#include "window/platform.hpp"

namespace sorn::platform {
namespace {

using namespace std::chrono_literals;

// Joins a base directory and the application id, as in base/app_id; used for the data, cache and
// instance-guard folders.
std::string app_folder(const char* base, const std::string& app_id) {
  const OwnedText path(g_build_filename(base, app_id.c_str(), nullptr));
  return path.get();
}

// WAYLAND_DISPLAY wins over DISPLAY, and an empty variable counts as unset, so the message names
// the display GTK would most likely have tried.
std::string display_error() {
  const char* name = g_getenv("WAYLAND_DISPLAY");
  if (name == nullptr || *name == '\0') name = g_getenv("DISPLAY");
  if (name == nullptr || *name == '\0') return "no display to open";
  return std::string("cannot open display ") + name;
}

class GtkShell;

// The answer to a message of the bridge channel; a message left unanswered is rejected.
class WebkitReply final : public CommandReply {
 public:
  // Takes its own references on the reply and on the JavaScript context, so a deferred copy can
  // answer after the signal handler has returned.
  WebkitReply(WebKitScriptMessageReply* reply, JSCContext* context)
      : reply_(webkit_script_message_reply_ref(reply)),
        context_(JSC_CONTEXT(g_object_ref(context))) {}
  WebkitReply(const WebkitReply&) = delete;
  WebkitReply& operator=(const WebkitReply&) = delete;
  ~WebkitReply() override {
    // An unanswered reply is rejected here, so the page's promise always settles even when a
    // handler neither answers nor defers.
    if (!answered_) webkit_script_message_reply_return_error_message(reply_, "no answer");
    webkit_script_message_reply_unref(reply_);
  }

  void resolve(std::string_view json) override {
    // The first answer wins; later resolve or reject calls do nothing.
    if (std::exchange(answered_, true)) return;
    const std::string text(json);
    Owned<JSCValue> value(jsc_value_new_from_json(context_.get(), text.c_str()));
    // Text the context cannot parse as JSON reaches the page as null instead of leaving the reply
    // unanswered.
    if (!value) value.reset(jsc_value_new_null(context_.get()));
    webkit_script_message_reply_return_value(reply_, value.get());
  }

  void reject(std::string_view message) override {
    if (std::exchange(answered_, true)) return;
    const std::string text(message);
    webkit_script_message_reply_return_error_message(reply_, text.c_str());
  }

  std::unique_ptr<CommandReply> defer() override {
    // The copy references the same WebKit reply; marking this one answered keeps its destructor
    // silent, so only the copy can answer, or reject with "no answer" when dropped.
    auto later = std::make_unique<WebkitReply>(reply_, context_.get());
    answered_ = true;
    return later;
  }

 private:
  WebKitScriptMessageReply* reply_;
  Owned<JSCContext> context_;  // the answer's values are made in it, maybe after the call
  bool answered_ = false;
};

// Carries one WebKit download through to its sink; lives as long as the download object.
class DownloadJob {
 public:
  // The job rides on the download, which it keeps alive until the download has finished.
  static void attach(WebKitDownload* download, std::unique_ptr<DownloadSink> sink) {
    // Downloads attached this way have no view, so on_finished never retries them.
    attach(download, new DownloadJob(std::move(sink)));
  }

  // A download the document asked for from `view`: it can be started again when the blob was not
  // there yet (see `on_finished`).
  static void start(WebKitWebView* view, std::string url, std::unique_ptr<DownloadSink> sink,
                    int attempt = 1) {
    // The Owned wrapper drops the caller's reference once attach has taken one of its own.
    Owned<WebKitDownload> download(webkit_web_view_download_uri(view, url.c_str()));
    auto* job = new DownloadJob(std::move(sink));
    job->view_.reset(WEBKIT_WEB_VIEW(g_object_ref(view)));
    job->url_ = std::move(url);
    job->attempt_ = attempt;
    // view_, url_ and attempt_ are set before the signals are connected, so on_finished can always
    // start a retry.
    attach(download.get(), job);
  }

  static bool attached(WebKitDownload* download) {
    // on_download_started uses this to skip downloads started by start(), since the context
    // announces those too.
    return g_object_get_data(G_OBJECT(download), kKey) != nullptr;
  }

 private:
  static constexpr const char* kKey = "sorn-download-job";
  // The web process registers a new blob URL with the network process on its own schedule, so a
  // download started the moment the document made its blob can find nothing. A few late starts
  // cover that gap; a blob that stays missing is reported as the failure it is.
  static constexpr int kBlobAttempts = 5;
  // Up to kBlobAttempts starts in all: attempts 1 to 4 may retry after a missing blob, attempt 5
  // reports the failure; four retries each about 100 ms after the previous failure.
  static constexpr guint kBlobRetryMs = 100;

  static void attach(WebKitDownload* download, DownloadJob* job) {
    // This reference keeps the download alive until on_finished releases it; the job is deleted
    // when the download object is finalized.
    g_object_ref(download);
    g_object_set_data_full(G_OBJECT(download), kKey, job,
                           [](gpointer data) { delete static_cast<DownloadJob*>(data); });
    // Every handler gets the job as data; the job lives as long as the download, so the pointer
    // stays valid for every signal.
    g_signal_connect(download, "decide-destination", G_CALLBACK(on_decide_destination), job);
    g_signal_connect(download, "failed", G_CALLBACK(on_failed), job);
    g_signal_connect(download, "finished", G_CALLBACK(on_finished), job);
  }

  explicit DownloadJob(std::unique_ptr<DownloadSink> sink) : sink_(std::move(sink)) {}

  static gboolean on_decide_destination(WebKitDownload* download, const gchar* suggested,
                                        gpointer self) {
    auto& job = *static_cast<DownloadJob*>(self);
    // A null suggestion is passed as empty text; the sink picks the real path.
    Result<std::string> path = job.sink_->destination(suggested != nullptr ? suggested : "");
    if (!path) {
      job.failure_ = path.error();
      // The sink's reason is stored before cancelling, so the cancellation error that follows in
      // on_failed does not replace it.
      webkit_download_cancel(download);
      // TRUE stops other handlers from choosing a destination.
      return TRUE;
    }
    const OwnedText uri(g_filename_to_uri(path->c_str(), nullptr, nullptr));
    // The sink made the file to reserve its name; WebKit writes over it.
    webkit_download_set_allow_overwrite(download, TRUE);
    webkit_download_set_destination(download, uri.get());
    return TRUE;
  }

  static void on_failed(WebKitDownload*, GError* error, gpointer self) {
    auto& job = *static_cast<DownloadJob*>(self);
    // A blob-resource error means the blob was not registered yet; that is the only case marked
    // for retry.
    if (error != nullptr && error->domain == g_quark_from_static_string("WebKitBlobResource")) {
      job.blob_missing_ = true;
    }
    // Only the first failure is kept, so the reason from on_decide_destination survives the later
    // cancellation error.
    if (!job.failure_) job.failure_ = error_from(error);
  }

  static void on_finished(WebKitDownload* download, gpointer self) {
    auto& job = *static_cast<DownloadJob*>(self);
    // Only downloads started from a view retry; the retry takes the sink, so this job's finished
    // path below is not taken.
    if (job.blob_missing_ && job.view_ && job.attempt_ < kBlobAttempts) {
      job.retry_later();
      // Releases the reference attach took, as on the final path below; the retried download gets
      // a job of its own.
      g_object_unref(download);
      return;
    }
    if (job.failure_) {
      // The sink hears exactly one outcome, the first failure recorded or success.
      job.sink_->finished(*job.failure_);
    } else {
      job.sink_->finished({});
    }
    g_object_unref(download);  // the signal holds its own reference while it runs
  }

  // Hands the sink to a new download of the same URL after a short wait.
  void retry_later() {
    struct Retry {
      Owned<WebKitWebView> view;
      std::string url;
      std::unique_ptr<DownloadSink> sink;
      int attempt;
    };
    // The view, URL and sink move into the retry, leaving this job with no sink; the attempt count
    // rises by one.
    auto* retry = new Retry{std::move(view_), std::move(url_), std::move(sink_), attempt_ + 1};
    // A one-shot timer: the callback returns G_SOURCE_REMOVE, and the destroy notify then frees
    // the Retry, whose URL and sink start() has already moved out.
    g_timeout_add_full(
        G_PRIORITY_DEFAULT, kBlobRetryMs,
        [](gpointer data) -> gboolean {
          auto& again = *static_cast<Retry*>(data);
          start(again.view.get(), std::move(again.url), std::move(again.sink), again.attempt);
          return G_SOURCE_REMOVE;
        },
        retry, [](gpointer data) { delete static_cast<Retry*>(data); });
  }

  std::unique_ptr<DownloadSink> sink_;
  std::optional<Error> failure_;
  Owned<WebKitWebView> view_;  // set only for downloads the document asked for
  std::string url_;
  int attempt_ = 1;
  bool blob_missing_ = false;
};

// A Window over one GtkWindow holding one WebKitWebView. GTK owns both widgets; this object keeps
// raw pointers that forget_widgets clears when GTK destroys them, after which gone() is true and
// the shell frees the object.
class GtkWebkitWindow final : public Window {
 public:
  GtkWebkitWindow(GtkShell& shell, std::string label) : shell_(shell), label_(std::move(label)) {}
  GtkWebkitWindow(const GtkWebkitWindow&) = delete;
  GtkWebkitWindow& operator=(const GtkWebkitWindow&) = delete;
  ~GtkWebkitWindow() override;

  Result<void> open(const WindowSetup& setup);
  // True once the widgets are destroyed; GtkShell::reap_windows frees windows for which this
  // holds.
  bool gone() const { return window_ == nullptr; }

  const std::string& label() const override { return label_; }
  std::optional<std::string> current_url() const override;
  bool is_maximized() const override;
  Result<void> minimize() override;
  Result<void> toggle_maximize() override;
  Result<void> begin_move() override;
  Result<void> begin_resize(ResizeEdge edge) override;
  void destroy() override;
  void evaluate_script(std::string_view script) override;
  std::vector<std::string> spelling_languages() const override;
  void download(std::string_view url, std::unique_ptr<DownloadSink> sink) override;

 private:
  // The button, root-window position and event time that gtk_window_begin_move_drag and
  // gtk_window_begin_resize_drag need.
  struct HeldButton {
    guint button;
    gint root_x;
    gint root_y;
    guint32 time;
  };
  std::optional<HeldButton> held_button() const;
  void forget_widgets();

  static gboolean on_message(WebKitUserContentManager*, JSCValue* value,
                             WebKitScriptMessageReply* reply, gpointer self);
  static gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision,
                                   WebKitPolicyDecisionType type, gpointer self);
  static GtkWidget* on_create(WebKitWebView*, WebKitNavigationAction*, gpointer);
  static gboolean on_permission(WebKitWebView*, WebKitPermissionRequest* request, gpointer self);
  static gboolean on_show_notification(WebKitWebView*, WebKitNotification* notification,
                                       gpointer self);
  static void on_notification_clicked(WebKitNotification*, gpointer window);
  static void on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer self);
  static gboolean on_load_failed(WebKitWebView*, WebKitLoadEvent, gchar*, GError* error,
                                 gpointer self);
  static void on_web_process_terminated(WebKitWebView*, WebKitWebProcessTerminationReason reason,
                                        gpointer self);
  static gboolean on_button_press(GtkWidget*, GdkEventButton* event, gpointer self);
  static gboolean on_delete(GtkWidget*, GdkEvent*, gpointer self);
  static void on_destroy(GtkWidget*, gpointer self);

  GtkShell& shell_;
  std::string label_;
  Owned<WebKitUserContentManager> content_;
  GtkWindow* window_ = nullptr;    // owned by GTK's list of toplevels until destroyed
  WebKitWebView* view_ = nullptr;  // owned by window_
  // The last press on the page: moves and resizes start from where it happened, so that the
  // window keeps the pointer where it was pressed even when the page asked a moment later.
  guint pressed_button_ = 0;
  gint press_root_x_ = 0;
  gint press_root_y_ = 0;
  guint32 press_time_ = GDK_CURRENT_TIME;
  // Cleared when the web process ends; on_delete then lets GTK close the window itself.
  bool web_process_alive_ = true;
};

// Runs the GTK application: one web context and one settings object shared by every window, one
// notification sender, and the list of open windows. run blocks in g_application_run until quit,
// and the windows and the web context are made only once the application is registered.
class GtkShell final : public Shell {
 public:
  explicit GtkShell(ShellOptions options) : options_(std::move(options)) {}
  GtkShell(const GtkShell&) = delete;
  GtkShell& operator=(const GtkShell&) = delete;
  ~GtkShell() override;

  Result<void> run(ShellDelegate& delegate) override;
  Result<void> open_window(const WindowSetup& setup) override;

  // Valid only after run has stored the delegate.
  ShellDelegate& delegate() { return *delegate_; }
  const ShellOptions& options() const { return options_; }
  GtkApplication* application() { return app_.get(); }
  WebKitWebContext* context() { return context_.get(); }
  WebKitSettings* settings() { return settings_.get(); }
  GtkNotifications& notifications() { return *notifications_; }

  // Atomic because write_log may read it from any thread that logs.
  bool started() const { return started_.load(); }
  void document_committed() { started_ = true; }
  // Ends the run with `error` when the first document has not come up yet.
  void fail_start(Error error);
  void window_gone();

 private:
  Result<void> prepare_web_context();
  static void on_activate(GApplication*, gpointer self);
  static void on_scheme_request(WebKitURISchemeRequest* request, gpointer self);
  static void on_download_started(WebKitWebContext*, WebKitDownload* download, gpointer self);
  static void on_initialize_notification_permissions(WebKitWebContext* context, gpointer self);
  static gboolean reap_windows(gpointer self);
  static gboolean end_failed_start(gpointer self);
  static GLogWriterOutput write_log(GLogLevelFlags level, const GLogField* fields, gsize count,
                                    gpointer);

  // The shell whose run() is under way, for the process-wide log writer.
  static inline std::atomic<GtkShell*> running_ = nullptr;

  ShellOptions options_;
  ShellDelegate* delegate_ = nullptr;
  Owned<GtkApplication> app_;
  Owned<WebKitWebContext> context_;
  Owned<WebKitSettings> settings_;
  std::unique_ptr<InstanceGuard> guard_;
  std::vector<std::unique_ptr<GtkWebkitWindow>> windows_;
  std::unique_ptr<GtkNotifications> notifications_;  // made with the web context
  // Holds the first start-up failure only; run returns it after the loop ends.
  std::optional<Error> start_failure_;
  std::atomic<bool> started_ = false;
  // Idle source ids, zero when none is pending; the destructor removes any left so they cannot run
  // on a freed shell.
  guint reap_source_ = 0;
  guint failure_source_ = 0;
};

// ---- window ------------------------------------------------------------------------------

GtkWebkitWindow::~GtkWebkitWindow() {
  // The content manager may outlive the window (the view holds a reference), so its message
  // handler is cut off from this object first.
  if (content_) g_signal_handlers_disconnect_by_data(content_.get(), this);
  if (window_ == nullptr) return;
  GtkWidget* widget = GTK_WIDGET(window_);
  // Disconnecting before destroy keeps on_destroy from running on an object that is being
  // destroyed.
  forget_widgets();
  gtk_widget_destroy(widget);
}

// Disconnects every handler this object connected to the view and the window, then drops both
// pointers; used from on_destroy and from the destructor.
void GtkWebkitWindow::forget_widgets() {
  if (view_ != nullptr) g_signal_handlers_disconnect_by_data(view_, this);
  if (window_ != nullptr) g_signal_handlers_disconnect_by_data(window_, this);
  view_ = nullptr;
  window_ = nullptr;
}

Result<void> GtkWebkitWindow::open(const WindowSetup& setup) {
  const ShellOptions& options = shell_.options();
  // One content manager per window, filled before the view is made because the view takes it at
  // construction.
  content_.reset(webkit_user_content_manager_new());
  for (const std::string& source : options.document_start_scripts) {
    // All frames: each script decides itself where it acts.
    WebKitUserScript* script =
        webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(content_.get(), script);
    // The content manager keeps its own reference to the script.
    webkit_user_script_unref(script);
  }
  // A null world name registers the handler in the default script world; on failure no widget has
  // been made yet.
  if (!webkit_user_content_manager_register_script_message_handler_with_reply(
          content_.get(), options.bridge_channel.c_str(), nullptr)) {
    return Error{"cannot register the bridge channel"};
  }
  // A detailed signal name: a channel named "x" gives "script-message-with-reply-received::x", so
  // only this channel reaches on_message.
  const std::string signal = "script-message-with-reply-received::" + options.bridge_channel;
  g_signal_connect(content_.get(), signal.c_str(), G_CALLBACK(on_message), this);

  const WindowConfig& frame = setup.frame;
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  // window_ is set at once so every later destroy path sees the widget.
  window_ = GTK_WINDOW(window);
  // The web context is a construct-only property, so the shared context, this window's content
  // manager and the shared settings are all given at construction.
  GtkWidget* view = GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW,                    //
                                            "web-context", shell_.context(),         //
                                            "user-content-manager", content_.get(),  //
                                            "settings", shell_.settings(), nullptr));
  view_ = WEBKIT_WEB_VIEW(view);
  gtk_container_add(GTK_CONTAINER(window), view);

  gtk_window_set_title(window_, frame.title.c_str());
  gtk_window_set_default_size(window_, frame.width, frame.height);
  GdkGeometry limits{};
  limits.min_width = frame.min_width;
  limits.min_height = frame.min_height;
  // Only the minimum size is set as a hint; the default size above is a starting size, not a
  // limit.
  gtk_window_set_geometry_hints(window_, nullptr, &limits, GDK_HINT_MIN_SIZE);
  gtk_window_set_decorated(window_, frame.decorated);
  gtk_window_set_resizable(window_, frame.resizable);
  gtk_window_set_position(window_, frame.centered ? GTK_WIN_POS_CENTER : GTK_WIN_POS_NONE);
  gtk_window_set_focus_on_map(window_, frame.focused);
  // The icon is used only when the bytes match size × size × 4 RGBA, e.g. a 64-pixel icon needs
  // 16384 bytes; any other length means no icon.
  if (setup.icon_size > 0 &&
      setup.icon_rgba.size() == static_cast<std::size_t>(setup.icon_size) * setup.icon_size * 4) {
    GBytes* pixels = g_bytes_new_static(setup.icon_rgba.data(), setup.icon_rgba.size());
    // Eight bits per sample with alpha, and a row stride of four bytes per pixel.
    Owned<GdkPixbuf> icon(gdk_pixbuf_new_from_bytes(pixels, GDK_COLORSPACE_RGB, TRUE, 8,
                                                    setup.icon_size, setup.icon_size,
                                                    setup.icon_size * 4));
    g_bytes_unref(pixels);
    gtk_window_set_icon(window_, icon.get());
  }
  if (frame.maximized) gtk_window_maximize(window_);
  // Joining the GtkApplication keeps the application running while this window exists.
  gtk_window_set_application(window_, shell_.application());

  // Each handler gets `this` as data, which is what forget_widgets disconnects by.
  g_signal_connect(view, "decide-policy", G_CALLBACK(on_decide_policy), this);
  g_signal_connect(view, "create", G_CALLBACK(on_create), this);
  g_signal_connect(view, "permission-request", G_CALLBACK(on_permission), this);
  g_signal_connect(view, "show-notification", G_CALLBACK(on_show_notification), this);
  g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), this);
  g_signal_connect(view, "load-failed", G_CALLBACK(on_load_failed), this);
  g_signal_connect(view, "web-process-terminated", G_CALLBACK(on_web_process_terminated), this);
  g_signal_connect(view, "button-press-event", G_CALLBACK(on_button_press), this);
  g_signal_connect(window, "delete-event", G_CALLBACK(on_delete), this);
  g_signal_connect(window, "destroy", G_CALLBACK(on_destroy), this);

  // The start page is asked for before the window is shown.
  webkit_web_view_load_uri(view_, setup.start_url.c_str());
  gtk_widget_show(view);
  // Visible and focused: presented with the keyboard on the page; visible only: plain show;
  // otherwise the window stays hidden with only the view shown inside it.
  if (frame.visible) {
    if (frame.focused) {
      gtk_window_present(window_);
      gtk_widget_grab_focus(view);
    } else {
      gtk_widget_show(window);
    }
  }
  return {};
}

std::optional<std::string> GtkWebkitWindow::current_url() const {
  // nullopt once the widgets are gone or before the view has a URI.
  if (view_ == nullptr) return std::nullopt;
  const gchar* uri = webkit_web_view_get_uri(view_);
  if (uri == nullptr) return std::nullopt;
  return std::string(uri);
}

bool GtkWebkitWindow::is_maximized() const {
  return window_ != nullptr && gtk_window_is_maximized(window_);
}

Result<void> GtkWebkitWindow::minimize() {
  if (window_ == nullptr) return Error{"the window is gone"};
  gtk_window_iconify(window_);
  return {};
}

Result<void> GtkWebkitWindow::toggle_maximize() {
  if (window_ == nullptr) return Error{"the window is gone"};
  if (gtk_window_is_maximized(window_)) {
    gtk_window_unmaximize(window_);
  } else {
    gtk_window_maximize(window_);
  }
  return {};
}

// Prefers the recorded press when that button is still held, keeping its original position and
// time; otherwise the first held button of 1 to 5 at the pointer's current position with
// GDK_CURRENT_TIME; nothing held gives nullopt.
std::optional<GtkWebkitWindow::HeldButton> GtkWebkitWindow::held_button() const {
  GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(window_));
  GdkSeat* seat = gdk_display_get_default_seat(display);
  GdkDevice* pointer = seat != nullptr ? gdk_seat_get_pointer(seat) : nullptr;
  if (pointer == nullptr) return std::nullopt;
  GdkWindow* root = gdk_screen_get_root_window(gtk_widget_get_screen(GTK_WIDGET(window_)));
  gint x = 0;
  gint y = 0;
  GdkModifierType state{};
  gdk_window_get_device_position(root, pointer, &x, &y, &state);

  static constexpr std::array<std::pair<guint, int>, 5> kMasks = {{
      {1, GDK_BUTTON1_MASK},
      {2, GDK_BUTTON2_MASK},
      {3, GDK_BUTTON3_MASK},
      {4, GDK_BUTTON4_MASK},
      {5, GDK_BUTTON5_MASK},
  }};
  // True when `button` is one of 1 to 5 and its mask is set in the pointer state.
  const auto held = [state](guint button) {
    return std::ranges::any_of(kMasks, [&](const auto& entry) {
      return entry.first == button && (state & entry.second) != 0;
    });
  };
  if (pressed_button_ != 0 && held(pressed_button_)) {
    return HeldButton{pressed_button_, press_root_x_, press_root_y_, press_time_};
  }
  for (const auto& [button, mask] : kMasks) {
    if ((state & mask) != 0) return HeldButton{button, x, y, GDK_CURRENT_TIME};
  }
  return std::nullopt;
}

Result<void> GtkWebkitWindow::begin_move() {
  if (window_ == nullptr) return Error{"the window is gone"};
  // Without a held button no drag is started, yet the call still succeeds.
  if (const auto held = held_button()) {
    gtk_window_begin_move_drag(window_, static_cast<gint>(held->button), held->root_x, held->root_y,
                               held->time);
  }
  return {};
}

Result<void> GtkWebkitWindow::begin_resize(ResizeEdge edge) {
  if (window_ == nullptr) return Error{"the window is gone"};
  // The initial value is replaced by each case; it stands only for an edge value outside the
  // enumerators.
  GdkWindowEdge gdk_edge = GDK_WINDOW_EDGE_SOUTH_EAST;
  switch (edge) {
    case ResizeEdge::North:
      gdk_edge = GDK_WINDOW_EDGE_NORTH;
      break;
    case ResizeEdge::South:
      gdk_edge = GDK_WINDOW_EDGE_SOUTH;
      break;
    case ResizeEdge::East:
      gdk_edge = GDK_WINDOW_EDGE_EAST;
      break;
    case ResizeEdge::West:
      gdk_edge = GDK_WINDOW_EDGE_WEST;
      break;
    case ResizeEdge::NorthEast:
      gdk_edge = GDK_WINDOW_EDGE_NORTH_EAST;
      break;
    case ResizeEdge::NorthWest:
      gdk_edge = GDK_WINDOW_EDGE_NORTH_WEST;
      break;
    case ResizeEdge::SouthEast:
      gdk_edge = GDK_WINDOW_EDGE_SOUTH_EAST;
      break;
    case ResizeEdge::SouthWest:
      gdk_edge = GDK_WINDOW_EDGE_SOUTH_WEST;
      break;
  }
  // As in begin_move, no held button means no resize and still success.
  if (const auto held = held_button()) {
    gtk_window_begin_resize_drag(window_, gdk_edge, static_cast<gint>(held->button), held->root_x,
                                 held->root_y, held->time);
  }
  return {};
}

void GtkWebkitWindow::destroy() {
  if (window_ != nullptr) gtk_widget_destroy(GTK_WIDGET(window_));  // on_destroy forgets it
}

void GtkWebkitWindow::evaluate_script(std::string_view script) {
  if (view_ == nullptr) return;
  // No callback: any result or script error is dropped; the length is passed, so the view needs no
  // terminating nul.
  webkit_web_view_evaluate_javascript(view_, script.data(), static_cast<gssize>(script.size()),
                                      nullptr, nullptr, nullptr, nullptr, nullptr);
}

std::vector<std::string> GtkWebkitWindow::spelling_languages() const {
  std::vector<std::string> languages;
  WebKitWebContext* context = shell_.context();
  // Spell checking off, or no context, gives an empty list.
  if (context == nullptr || !webkit_web_context_get_spell_checking_enabled(context)) {
    return languages;
  }
  // Only the languages the spell checker could load a dictionary for.
  const gchar* const* loaded = webkit_web_context_get_spell_checking_languages(context);
  for (; loaded != nullptr && *loaded != nullptr; ++loaded) languages.emplace_back(*loaded);
  return languages;
}

void GtkWebkitWindow::download(std::string_view url, std::unique_ptr<DownloadSink> sink) {
  if (view_ == nullptr) {
    // A window that is gone finishes the sink at once, so its callback still runs exactly once.
    sink->finished(Error{"the window is gone"});
    return;
  }
  // Started from the view, so that the blob is looked up where the document made it.
  DownloadJob::start(view_, std::string(url), std::move(sink));
}

gboolean GtkWebkitWindow::on_message(WebKitUserContentManager*, JSCValue* value,
                                     WebKitScriptMessageReply* reply, gpointer self) {
  auto& window = *static_cast<GtkWebkitWindow*>(self);
  // The reply lives on the stack; unless the handler answers or defers it, its destructor rejects
  // it when this function returns.
  WebkitReply answer(reply, jsc_value_get_context(value));
  const OwnedText json(jsc_value_to_json(value, 0));
  // A value that does not convert to JSON is passed as empty text for the parser to reject.
  window.shell_.delegate().handle_message(window, json ? json.get() : "", answer);
  // TRUE tells WebKit the reply is handled here.
  return TRUE;
}

gboolean GtkWebkitWindow::on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision,
                                           WebKitPolicyDecisionType type, gpointer self) {
  auto& window = *static_cast<GtkWebkitWindow*>(self);
  switch (type) {
    case WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION: {
      WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
          WEBKIT_NAVIGATION_POLICY_DECISION(decision));
      const gchar* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
      // A navigation without a URI is ignored, as is any URI the delegate refuses.
      if (uri != nullptr && window.shell_.delegate().allow_navigation(uri)) {
        webkit_policy_decision_use(decision);
      } else {
        webkit_policy_decision_ignore(decision);
      }
      return TRUE;
    }
    case WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION:
      // Requests for new windows are always refused.
      webkit_policy_decision_ignore(decision);
      return TRUE;
    // FALSE leaves response decisions to WebKit's default handling.
    default:
      return FALSE;
  }
}

GtkWidget* GtkWebkitWindow::on_create(WebKitWebView*, WebKitNavigationAction*, gpointer) {
  return nullptr;  // no document opens windows of its own
}

gboolean GtkWebkitWindow::on_permission(WebKitWebView*, WebKitPermissionRequest* request,
                                        gpointer self) {
  auto& window = *static_cast<GtkWebkitWindow*>(self);
  Permission permission = Permission::Other;
  // Only audio-only capture becomes Microphone; any request with video or screen capture stays
  // Other and is denied.
  if (WEBKIT_IS_USER_MEDIA_PERMISSION_REQUEST(request)) {
    auto* media = WEBKIT_USER_MEDIA_PERMISSION_REQUEST(request);
    if (webkit_user_media_permission_is_for_audio_device(media) &&
        !webkit_user_media_permission_is_for_video_device(media) &&
        !webkit_user_media_permission_is_for_display_device(media)) {
      permission = Permission::Microphone;
    }
  } else if (WEBKIT_IS_DEVICE_INFO_PERMISSION_REQUEST(request)) {
    permission = Permission::DeviceList;
  } else if (WEBKIT_IS_NOTIFICATION_PERMISSION_REQUEST(request)) {
    permission = Permission::Notification;
  }
  // The decision uses the window's current URL, not the origin named by the request.
  const std::optional<std::string> url = window.current_url();
  if (window.shell_.delegate().allow_permission(permission, url)) {
    webkit_permission_request_allow(request);
  } else {
    webkit_permission_request_deny(request);
  }
  return TRUE;
}

gboolean GtkWebkitWindow::on_show_notification(WebKitWebView*, WebKitNotification* notification,
                                               gpointer self) {
  // The host shows the notification on the desktop; a click on it reaches the document as the
  // notification's click event, and raises this window so that what the document opens is seen.
  // The connection ends with the window.
  auto& window = *static_cast<GtkWebkitWindow*>(self);
  // Connected with the GtkWindow as the object, so GLib drops the connection when that window is
  // finalized; the data is the GtkWindow, not this object.
  g_signal_connect_object(notification, "clicked", G_CALLBACK(on_notification_clicked),
                          window.window_, static_cast<GConnectFlags>(0));
  // FALSE when there is no session bus lets WebKit use its own notification path.
  return window.shell_.notifications().show(notification) ? TRUE : FALSE;
}

void GtkWebkitWindow::on_notification_clicked(WebKitNotification*, gpointer window) {
  gtk_window_present(GTK_WINDOW(window));
}

void GtkWebkitWindow::on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer self) {
  // A committed load in any window marks the whole shell as started.
  if (event == WEBKIT_LOAD_COMMITTED)
    static_cast<GtkWebkitWindow*>(self)->shell_.document_committed();
}

gboolean GtkWebkitWindow::on_load_failed(WebKitWebView*, WebKitLoadEvent, gchar*, GError* error,
                                         gpointer self) {
  auto& window = *static_cast<GtkWebkitWindow*>(self);
  // Once started, load failures are swallowed and the webview stays where it was.
  if (!window.shell_.started()) {
    window.shell_.fail_start(error_from(error, "the document could not be loaded"));
  }
  return TRUE;  // no error page: the webview stays where it was
}

void GtkWebkitWindow::on_web_process_terminated(WebKitWebView*,
                                                WebKitWebProcessTerminationReason reason,
                                                gpointer self) {
  auto& window = *static_cast<GtkWebkitWindow*>(self);
  // Recorded so on_delete can let the window close without a document.
  window.web_process_alive_ = false;
  if (!window.shell_.started()) {
    window.shell_.fail_start(Error{reason == WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT
                                       ? "the webview ran out of memory"
                                       : "the webview process ended while starting"});
  }
}

gboolean GtkWebkitWindow::on_button_press(GtkWidget*, GdkEventButton* event, gpointer self) {
  auto& window = *static_cast<GtkWebkitWindow*>(self);
  // Every press on the view is recorded; propagating lets the page still receive the click.
  window.pressed_button_ = event->button;
  window.press_root_x_ = static_cast<gint>(event->x_root);
  window.press_root_y_ = static_cast<gint>(event->y_root);
  window.press_time_ = event->time;
  return GDK_EVENT_PROPAGATE;
}

gboolean GtkWebkitWindow::on_delete(GtkWidget*, GdkEvent*, gpointer self) {
  auto& window = *static_cast<GtkWebkitWindow*>(self);
  // Without its web process no document is left to save or to answer: let the window go,
  // or it could never be closed.
  if (!window.web_process_alive_) return GDK_EVENT_PROPAGATE;
  // The document hears the request; stopping the event keeps the window until something destroys
  // it.
  window.shell_.delegate().close_requested(window);
  return GDK_EVENT_STOP;
}

void GtkWebkitWindow::on_destroy(GtkWidget*, gpointer self) {
  auto& window = *static_cast<GtkWebkitWindow*>(self);
  // The pointers are dropped at once, but the object is freed later by the reap.
  window.forget_widgets();
  window.shell_.window_gone();
}

// ---- shell -------------------------------------------------------------------------------

GtkShell::~GtkShell() {
  GtkShell* self = this;
  // Clears running_ only if it still points at this shell.
  running_.compare_exchange_strong(self, nullptr);
  if (reap_source_ != 0) g_source_remove(reap_source_);
  if (failure_source_ != 0) g_source_remove(failure_source_);
  // Windows are destroyed before the instance guard is released.
  windows_.clear();
  guard_.reset();
}

void GtkShell::fail_start(Error error) {
  // Only the first failure counts, and none once a document has come up.
  if (started_ || start_failure_) return;
  start_failure_ = std::move(error);
  // Not from inside the webview's own signal: WebKit does not expect its view to go away there.
  failure_source_ = g_idle_add(end_failed_start, this);
}

gboolean GtkShell::end_failed_start(gpointer self) {
  auto& shell = *static_cast<GtkShell*>(self);
  shell.failure_source_ = 0;
  // Destroying every window and quitting ends g_application_run, so run returns start_failure_.
  for (auto& window : shell.windows_) window->destroy();
  if (shell.app_) g_application_quit(G_APPLICATION(shell.app_.get()));
  return G_SOURCE_REMOVE;
}

void GtkShell::window_gone() {
  // Freed on the next turn of the loop: the window may still be on the call stack.
  if (reap_source_ == 0) reap_source_ = g_idle_add(reap_windows, this);
}

gboolean GtkShell::reap_windows(gpointer self) {
  auto& shell = *static_cast<GtkShell*>(self);
  shell.reap_source_ = 0;
  // Only windows whose widgets are already destroyed are freed.
  std::erase_if(shell.windows_, [](const auto& window) { return window->gone(); });
  return G_SOURCE_REMOVE;
}

GLogWriterOutput GtkShell::write_log(GLogLevelFlags level, const GLogField* fields, gsize count,
                                     gpointer) {
  // The program prints nothing of its own but its start-up failure, so the toolkit's and the
  // webview's messages are dropped. A fatal one before the first document has come up is the
  // webview failing to start: that is reported as the start-up failure before GLib aborts.
  if ((level & G_LOG_LEVEL_ERROR) == 0) return G_LOG_WRITER_HANDLED;
  GtkShell* shell = running_.load();
  // Unhandled lets GLib's default handling go on for fatal messages after any report here.
  if (shell == nullptr || shell->started() || !shell->options_.on_fatal_start_error) {
    return G_LOG_WRITER_UNHANDLED;
  }
  std::string message = "the webview failed";
  for (gsize i = 0; i < count; ++i) {
    // A length of -1 marks a nul-terminated string value; the last MESSAGE field found wins.
    if (std::strcmp(fields[i].key, "MESSAGE") == 0 && fields[i].length < 0) {
      message = static_cast<const char*>(fields[i].value);
    }
  }
  // Called before GLib aborts, so the start-up failure is reported.
  shell->options_.on_fatal_start_error(Error{message});
  return G_LOG_WRITER_UNHANDLED;
}

Result<void> GtkShell::run(ShellDelegate& delegate) {
  delegate_ = &delegate;
  // A static local installs the writer once per process; GLib allows its writer function to be set
  // only once.
  static const bool writer_installed = [] {
    g_log_set_writer_func(write_log, nullptr, nullptr);
    return true;
  }();
  (void)writer_installed;
  running_.store(this);
  // The window's class names the application, so that the desktop matches its windows to the
  // installed desktop entry (StartupWMClass) and shows that entry's icon. GTK derives a class
  // of its own from the program name as it starts, so the class is set after that.
  g_set_prgname(options_.app_id.c_str());
  // No display means GTK cannot start; the message names the display that was tried.
  if (!gtk_init_check(nullptr, nullptr)) return Error{display_error()};
  gdk_set_program_class(options_.app_id.c_str());
  // An invalid id is refused before it reaches gtk_application_new.
  if (!g_application_id_is_valid(options_.app_id.c_str())) {
    return Error{"invalid application id " + options_.app_id};
  }
  app_.reset(gtk_application_new(options_.app_id.c_str(), G_APPLICATION_DEFAULT_FLAGS));
  GErrorSlot error;
  // Registering decides whether this process is the primary instance or hands over to another one.
  if (!g_application_register(G_APPLICATION(app_.get()), nullptr, error.out())) {
    return error.take("cannot register the application");
  }
  // With a session bus GApplication hands a second start over to the first. Without one every
  // start would count itself the first, and two processes must not share the webview storage.
  if (!g_application_get_is_remote(G_APPLICATION(app_.get())) &&
      g_application_get_dbus_connection(G_APPLICATION(app_.get())) == nullptr) {
    auto outcome =
        InstanceGuard::acquire(app_folder(g_get_user_data_dir(), options_.app_id), 5000ms);
    if (!outcome) return outcome.error();
    // Another process took the start; run ends with success and opens no window.
    if (outcome->role == InstanceGuard::Role::HandedOver) return {};
    guard_ = std::move(outcome->guard);
    // A later start signalled through the guard activates this application again.
    auto listening = guard_->listen([this] { g_application_activate(G_APPLICATION(app_.get())); });
    if (!listening) return listening;
  }
  g_signal_connect(app_.get(), "activate", G_CALLBACK(on_activate), this);
  // Blocks until quit; activation opens the windows from inside this call.
  g_application_run(G_APPLICATION(app_.get()), 0, nullptr);
  // Windows are freed while GTK is still initialised, before any start failure is returned.
  windows_.clear();
  if (start_failure_) return *start_failure_;
  return {};
}

void GtkShell::on_activate(GApplication*, gpointer self) {
  auto& shell = *static_cast<GtkShell*>(self);
  // An activation that cannot open its window ends the start with that error.
  if (auto opened = shell.delegate_->activate(); !opened) shell.fail_start(opened.error());
}

Result<void> GtkShell::prepare_web_context() {
  // Made once; every later window reuses the same context and settings.
  if (context_) return {};
  // One context for every window of the process: one storage, one network process.
  const std::string data = app_folder(g_get_user_data_dir(), options_.app_id);
  const std::string cache = app_folder(g_get_user_cache_dir(), options_.app_id);
  // The data folder is created with owner-only access before WebKit stores anything there.
  if (g_mkdir_with_parents(data.c_str(), 0700) != 0) {
    return Error{"cannot create " + data + ": " + std::strerror(errno)};
  }
  Owned<WebKitWebsiteDataManager> storage(webkit_website_data_manager_new(
      "base-data-directory", data.c_str(), "base-cache-directory", cache.c_str(), nullptr));
  // The context takes its own reference; the Owned wrapper drops this one.
  context_.reset(webkit_web_context_new_with_website_data_manager(storage.get()));
  // One document per window and no history of pages to keep warm.
  webkit_web_context_set_cache_model(context_.get(), WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);

  const std::string& scheme = options_.asset_scheme;
  // Every request for the asset scheme goes to on_scheme_request, whichever window makes it.
  webkit_web_context_register_uri_scheme(context_.get(), scheme.c_str(), on_scheme_request, this,
                                         nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context_.get());
  // A secure context (Web Crypto, media capture) that can load its own module scripts.
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
  // Made with the application's session bus connection, which is null without a bus, so
  // notifications then report themselves unshown.
  notifications_ = std::make_unique<GtkNotifications>(
      g_application_get_dbus_connection(G_APPLICATION(app_.get())), options_.product_name,
      options_.app_id);
  g_signal_connect(context_.get(), "download-started", G_CALLBACK(on_download_started), this);
  g_signal_connect(context_.get(), "initialize-notification-permissions",
                   G_CALLBACK(on_initialize_notification_permissions), this);
  // The language pointers are borrowed from options_, which lives as long as the shell; an empty
  // list leaves spell checking off.
  if (!options_.spelling_languages.empty()) {
    std::vector<const gchar*> languages;
    for (const std::string& language : options_.spelling_languages) {
      languages.push_back(language.c_str());
    }
    // The array must end with a null pointer.
    languages.push_back(nullptr);
    webkit_web_context_set_spell_checking_languages(context_.get(), languages.data());
    webkit_web_context_set_spell_checking_enabled(context_.get(), TRUE);
  }

  settings_.reset(webkit_settings_new());
  webkit_settings_set_enable_media_stream(settings_.get(), TRUE);
  // Fake capture devices only when the options ask for them.
  webkit_settings_set_enable_mock_capture_devices(settings_.get(), options_.fake_capture_devices);
  WebKitFeatureList* features = webkit_settings_get_all_features();
  for (gsize i = 0; i < webkit_feature_list_get_length(features); ++i) {
    WebKitFeature* feature = webkit_feature_list_get(features, i);
    const std::string_view id = webkit_feature_get_identifier(feature);
    // These two features are switched on by identifier; every other feature keeps WebKit's
    // default.
    if (id == "StorageAPI" || id == "StorageAPIEstimate") {
      webkit_settings_set_feature_enabled(settings_.get(), feature, TRUE);
    }
  }
  webkit_feature_list_unref(features);
  return {};
}

void GtkShell::on_initialize_notification_permissions(WebKitWebContext* context, gpointer self) {
  auto& shell = *static_cast<GtkShell*>(self);
  using OriginPtr = std::unique_ptr<WebKitSecurityOrigin, decltype(&webkit_security_origin_unref)>;
  std::vector<OriginPtr> origins;
  // Each URL the delegate lists becomes a security origin, released when origins goes out of
  // scope.
  for (const std::string& url : shell.delegate().notification_origins()) {
    origins.emplace_back(webkit_security_origin_new_for_uri(url.c_str()),
                         webkit_security_origin_unref);
  }
  // The list only borrows the origins; WebKit copies what it keeps.
  std::unique_ptr<GList, decltype(&g_list_free)> allowed(nullptr, g_list_free);
  for (const OriginPtr& origin : origins) {
    // g_list_prepend returns the new head, which is put back under the list's owner; order does
    // not matter here.
    allowed.reset(g_list_prepend(allowed.release(), origin.get()));
  }
  // No origins are denied ahead; the list itself is freed afterwards, not its contents.
  webkit_web_context_initialize_notification_permissions(context, allowed.get(), nullptr);
}

void GtkShell::on_scheme_request(WebKitURISchemeRequest* request, gpointer self) {
  auto& shell = *static_cast<GtkShell*>(self);
  Result<AssetResponse> answer =
      shell.delegate_->serve_asset(webkit_uri_scheme_request_get_uri(request));
  if (!answer) {
    // Any asset error reaches WebKit as a not-found I/O error carrying the delegate's message.
    const OwnedGError error = to_gerror(answer.error(), G_IO_ERROR, G_IO_ERROR_NOT_FOUND);
    webkit_uri_scheme_request_finish_error(request, error.get());
    return;
  }
  // The body moves into the stream that WebKit reads; freed with the stream's bytes.
  auto* body = new std::vector<std::uint8_t>(std::move(answer->body));
  GBytes* bytes = g_bytes_new_with_free_func(
      body->data(), body->size(),
      [](gpointer data) { delete static_cast<std::vector<std::uint8_t>*>(data); }, body);
  Owned<GInputStream> stream(g_memory_input_stream_new_from_bytes(bytes));
  // The length is read before the local reference is dropped; the stream keeps the bytes alive.
  const auto length = static_cast<gint64>(g_bytes_get_size(bytes));
  g_bytes_unref(bytes);
  Owned<WebKitURISchemeResponse> response(webkit_uri_scheme_response_new(stream.get(), length));
  webkit_uri_scheme_response_set_status(response.get(), static_cast<guint>(answer->status),
                                        nullptr);
  webkit_uri_scheme_response_set_content_type(response.get(), answer->content_type.c_str());
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  // Headers are appended, so a name that repeats is sent more than once.
  for (const auto& [name, value] : answer->headers) {
    soup_message_headers_append(headers, name.c_str(), value.c_str());
  }
  webkit_uri_scheme_response_set_http_headers(response.get(), headers);  // takes them
  webkit_uri_scheme_request_finish_with_response(request, response.get());
}

void GtkShell::on_download_started(WebKitWebContext*, WebKitDownload* download, gpointer self) {
  // Downloads the application started itself already carry a job.
  if (DownloadJob::attached(download)) return;  // one the application asked for
  auto& shell = *static_cast<GtkShell*>(self);
  const gchar* uri = webkit_uri_request_get_uri(webkit_download_get_request(download));
  std::unique_ptr<DownloadSink> sink =
      uri != nullptr ? shell.delegate_->download_started(uri) : nullptr;
  // No URI or no sink means the delegate refused, and the download is cancelled.
  if (!sink) {
    webkit_download_cancel(download);
    return;
  }
  DownloadJob::attach(download, std::move(sink));
}

Result<void> GtkShell::open_window(const WindowSetup& setup) {
  // open_window works only once run has created the application.
  if (!app_) return Error{"the application is not running"};
  if (auto ready = prepare_web_context(); !ready) return ready;
  auto window = std::make_unique<GtkWebkitWindow>(*this, setup.frame.label);
  // A window that fails to open is never listed; its destructor destroys any widget already made.
  if (auto opened = window->open(setup); !opened) return opened;
  windows_.push_back(std::move(window));
  return {};
}

}  // namespace

std::unique_ptr<Shell> make_shell(ShellOptions options) {
  // The only way to get a shell; the GTK classes stay inside this file.
  return std::make_unique<GtkShell>(std::move(options));
}

}  // namespace sorn::platform
