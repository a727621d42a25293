// Runs a probe page in WebKitGTK, the engine the product ships on, so that the document's
// benchmarks can be measured there beside Chromium. A test-only program: never installed or
// packaged.
//
//   sorn-webkit-probe-runner --url URL --script FILE [--timeout-seconds N]
//
// Opens a window with a web view on URL (under the display the caller provides), waits until the
// page marks itself ready (`document.documentElement.dataset.probe === 'ready'`), runs the body of
// FILE as the body of an async function in the page and prints the JSON of what it returns on
// stdout. The storage is a fresh folder that is removed afterwards, so every run starts from an
// empty profile, as the Chromium benchmarks do.
//
// Exit status: 0 with the JSON printed; 1 when the page failed or the script threw (the reason on
// stderr); 2 when the page or the script did not finish in time; 64 on a wrong command line.

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>

#include "lib/gerror.hpp"
#include "lib/glib_owned.hpp"
#include "lib/result.hpp"

namespace {

using sorn::Owned;
using sorn::OwnedLoop;
using sorn::OwnedText;

constexpr int kExitFailed = 1;
constexpr int kExitTimedOut = 2;
constexpr int kExitUsage = 64;

// A toplevel window belongs to GTK until it is destroyed; this destroys it once, whatever happens.
struct WidgetDestroy {
  void operator()(GtkWidget* widget) const { gtk_widget_destroy(widget); }
};
using OwnedWindow = std::unique_ptr<GtkWidget, WidgetDestroy>;

// A fresh folder for the web view's storage, removed with everything in it when the run ends.
class TemporaryFolder {
 public:
  static sorn::Result<TemporaryFolder> make() {
    sorn::GErrorSlot error;
    const OwnedText path(g_dir_make_tmp("sorn-webkit-probe-XXXXXX", error.out()));
    if (!path) return error.take("cannot make a storage folder");
    return TemporaryFolder(path.get());
  }
  TemporaryFolder(TemporaryFolder&& other) noexcept : path_(std::move(other.path_)) {
    other.path_.clear();
  }
  TemporaryFolder& operator=(TemporaryFolder&&) = delete;
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder() {
    if (path_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  std::string child(const char* name) const { return (path_ / name).string(); }

 private:
  explicit TemporaryFolder(std::filesystem::path path) : path_(std::move(path)) {}
  std::filesystem::path path_;
};

struct Options {
  std::string url;
  std::string script_path;
  guint timeout_seconds = 300;
};

sorn::Result<Options> parse_options(std::span<char*> args) {
  Options options;
  for (std::size_t i = 1; i < args.size(); i += 2) {
    const std::string_view name = args[i];
    if (i + 1 >= args.size()) return sorn::Error{std::string(name) + " needs a value"};
    const std::string_view value = args[i + 1];
    if (name == "--url") {
      options.url = value;
    } else if (name == "--script") {
      options.script_path = value;
    } else if (name == "--timeout-seconds") {
      const auto [end, failure] =
          std::from_chars(value.data(), value.data() + value.size(), options.timeout_seconds);
      if (failure != std::errc{} || end != value.data() + value.size() ||
          options.timeout_seconds == 0) {
        return sorn::Error{"--timeout-seconds takes a whole number of seconds above 0"};
      }
    } else {
      return sorn::Error{"unknown option " + std::string(name)};
    }
  }
  if (options.url.empty() || options.script_path.empty()) {
    return sorn::Error{
        "usage: sorn-webkit-probe-runner --url URL --script FILE [--timeout-seconds N]"};
  }
  return options;
}

sorn::Result<std::string> read_script(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return sorn::Error{"cannot read " + path + ": " + std::strerror(errno)};
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Waits in the page for the probe's mark; the page sets it once its module has run.
constexpr std::string_view kAwaitReady =
    "while (document.documentElement.dataset.probe !== 'ready')\n"
    "  await new Promise((done) => setTimeout(done, 20));";

// One run: the page, the stage it is at and how it ended.
class Run {
 public:
  Run(WebKitWebView* view, std::string script, GMainLoop* loop)
      : view_(view), script_(std::move(script)), loop_(loop) {}

  void start(const std::string& url, guint timeout_seconds) {
    g_signal_connect(view_, "load-changed", G_CALLBACK(on_load_changed), this);
    g_signal_connect(view_, "load-failed", G_CALLBACK(on_load_failed), this);
    g_signal_connect(view_, "web-process-terminated", G_CALLBACK(on_terminated), this);
    timeout_seconds_ = timeout_seconds;
    timer_ = g_timeout_add_seconds(timeout_seconds, on_timeout, this);
    webkit_web_view_load_uri(view_, url.c_str());
  }

  // Stops the signals and the timer reaching this object; called before it goes away.
  void detach() {
    g_signal_handlers_disconnect_by_data(view_, this);
    if (timer_ != 0) g_source_remove(timer_);
    timer_ = 0;
    cancel_.reset();
  }

  int exit_status() const { return exit_status_; }
  const std::string& output() const { return output_; }

 private:
  enum class Stage { Loading, AwaitingReady, Running, Done };

  static const char* describe(Stage stage) {
    switch (stage) {
      case Stage::Loading:
        return "loading the page";
      case Stage::AwaitingReady:
        return "waiting for the page to be ready";
      case Stage::Running:
        return "running the script";
      case Stage::Done:
        break;
    }
    return "finishing";
  }

  void finish(int status, std::string text) {
    if (stage_ == Stage::Done) return;
    stage_ = Stage::Done;
    exit_status_ = status;
    if (status == 0) {
      output_ = std::move(text);
    } else {
      std::cerr << "sorn-webkit-probe-runner: " << text << '\n';
    }
    if (cancel_) g_cancellable_cancel(cancel_.get());
    g_main_loop_quit(loop_);
  }

  void call(std::string_view body, GAsyncReadyCallback done) {
    cancel_.reset(g_cancellable_new());
    webkit_web_view_call_async_javascript_function(view_, body.data(),
                                                   static_cast<gssize>(body.size()), nullptr,
                                                   nullptr, nullptr, cancel_.get(), done, this);
  }

  static void on_load_changed(WebKitWebView* /*view*/, WebKitLoadEvent event, gpointer self) {
    auto& run = *static_cast<Run*>(self);
    if (event != WEBKIT_LOAD_FINISHED || run.stage_ != Stage::Loading) return;
    run.stage_ = Stage::AwaitingReady;
    run.call(kAwaitReady, on_ready);
  }

  static gboolean on_load_failed(WebKitWebView* /*view*/, WebKitLoadEvent /*event*/,
                                 const gchar* uri, GError* error, gpointer self) {
    auto& run = *static_cast<Run*>(self);
    run.finish(kExitFailed, sorn::error_from(error, std::string("cannot load ") + uri).message);
    return TRUE;
  }

  static void on_terminated(WebKitWebView* /*view*/, WebKitWebProcessTerminationReason reason,
                            gpointer self) {
    auto& run = *static_cast<Run*>(self);
    run.finish(kExitFailed, reason == WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT
                                ? "the web process ran out of memory"
                                : "the web process ended");
  }

  static gboolean on_timeout(gpointer self) {
    auto& run = *static_cast<Run*>(self);
    run.timer_ = 0;
    run.finish(kExitTimedOut, "timed out after " + std::to_string(run.timeout_seconds_) +
                                  " s while " + describe(run.stage_));
    return G_SOURCE_REMOVE;
  }

  // The value of a finished call, or nullptr when it threw (the run is then finished).
  Owned<JSCValue> result_of(GAsyncResult* result, const char* context) {
    sorn::GErrorSlot error;
    Owned<JSCValue> value(
        webkit_web_view_call_async_javascript_function_finish(view_, result, error.out()));
    if (!value && stage_ != Stage::Done) finish(kExitFailed, error.take(context).message);
    return value;
  }

  static void on_ready(GObject* /*source*/, GAsyncResult* result, gpointer self) {
    auto& run = *static_cast<Run*>(self);
    if (!run.result_of(result, "the page did not get ready")) return;
    run.stage_ = Stage::Running;
    run.call(run.script_, on_script_done);
  }

  static void on_script_done(GObject* /*source*/, GAsyncResult* result, gpointer self) {
    auto& run = *static_cast<Run*>(self);
    Owned<JSCValue> value = run.result_of(result, "the script threw");
    if (!value) return;
    // An undefined result has no JSON; it prints as null so that stdout always holds JSON.
    const OwnedText json(jsc_value_is_undefined(value.get()) ? g_strdup("null")
                                                             : jsc_value_to_json(value.get(), 0));
    if (!json) {
      run.finish(kExitFailed, "the script's result cannot be written as JSON");
      return;
    }
    run.finish(0, json.get());
  }

  WebKitWebView* view_;
  std::string script_;
  GMainLoop* loop_;
  Owned<GCancellable> cancel_;
  Stage stage_ = Stage::Loading;
  guint timer_ = 0;
  guint timeout_seconds_ = 0;
  int exit_status_ = kExitFailed;
  std::string output_;
};

// Storage and settings as the host's own web context has them (a persistent website data manager,
// the document viewer cache model, the storage estimate), in a folder of the run's own.
Owned<WebKitWebContext> make_context(const TemporaryFolder& folder) {
  const std::string data = folder.child("data");
  const std::string cache = folder.child("cache");
  const Owned<WebKitWebsiteDataManager> storage(webkit_website_data_manager_new(
      "base-data-directory", data.c_str(), "base-cache-directory", cache.c_str(), nullptr));
  Owned<WebKitWebContext> context(webkit_web_context_new_with_website_data_manager(storage.get()));
  webkit_web_context_set_cache_model(context.get(), WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
  return context;
}

Owned<WebKitSettings> make_settings() {
  Owned<WebKitSettings> settings(webkit_settings_new());
  WebKitFeatureList* features = webkit_settings_get_all_features();
  for (gsize i = 0; i < webkit_feature_list_get_length(features); ++i) {
    WebKitFeature* feature = webkit_feature_list_get(features, i);
    const std::string_view id = webkit_feature_get_identifier(feature);
    if (id == "StorageAPI" || id == "StorageAPIEstimate") {
      webkit_settings_set_feature_enabled(settings.get(), feature, TRUE);
    }
  }
  webkit_feature_list_unref(features);
  return settings;
}

int run_probe(const Options& options) {
  auto script = read_script(options.script_path);
  if (!script) {
    std::cerr << "sorn-webkit-probe-runner: " << script.error().message << '\n';
    return kExitUsage;
  }
  if (!gtk_init_check(nullptr, nullptr)) {
    std::cerr << "sorn-webkit-probe-runner: cannot open a display (is DISPLAY set?)\n";
    return kExitFailed;
  }
  auto folder = TemporaryFolder::make();
  if (!folder) {
    std::cerr << "sorn-webkit-probe-runner: " << folder.error().message << '\n';
    return kExitFailed;
  }
  const Owned<WebKitWebContext> context = make_context(*folder);
  const Owned<WebKitSettings> settings = make_settings();
  const OwnedWindow window(gtk_window_new(GTK_WINDOW_TOPLEVEL));
  gtk_window_set_default_size(GTK_WINDOW(window.get()), 1280, 800);
  // The window owns the view once it is added.
  auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context.get(),
                                            "settings", settings.get(), nullptr));
  gtk_container_add(GTK_CONTAINER(window.get()), GTK_WIDGET(view));
  gtk_widget_show_all(window.get());

  const OwnedLoop loop(g_main_loop_new(nullptr, FALSE));
  Run run(view, std::move(*script), loop.get());
  run.start(options.url, options.timeout_seconds);
  g_main_loop_run(loop.get());
  run.detach();
  if (run.exit_status() == 0) std::cout << run.output() << '\n' << std::flush;
  return run.exit_status();
}

}  // namespace

int main(int argc, char** argv) {
  auto options = parse_options(std::span<char*>(argv, static_cast<std::size_t>(argc)));
  if (!options) {
    std::cerr << "sorn-webkit-probe-runner: " << options.error().message << '\n';
    return kExitUsage;
  }
  return run_probe(*options);
}
