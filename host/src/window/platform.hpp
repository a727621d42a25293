#pragma once

// The window system and webview behind the application, as the application sees them. One backend
// implements this per platform (gtk_webkit_backend.cpp here; a WebView2 one can sit beside it) and
// the build picks the backend; nothing above this header knows which toolkit runs underneath.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lib/app_config.hpp"
#include "lib/asset_request.hpp"
#include "lib/frame_command.hpp"
#include "lib/result.hpp"

namespace sorn::platform {

// What a new window shows and how it is framed.
struct WindowSetup {
  WindowConfig frame;
  std::string start_url;
  std::span<const std::uint8_t> icon_rgba;  // icon_size * icon_size * 4 bytes
  int icon_size = 0;
};

// One download the webview carries out: where it writes, and what became of it. The webview calls
// destination() once it knows the suggested name, then finished() exactly once (also when it
// never got as far as a destination).
class DownloadSink {
 public:
  virtual ~DownloadSink() = default;
  // The file to write into: it exists and is overwritten. An error cancels the download.
  virtual Result<std::string> destination(std::string_view suggested_name) = 0;
  // The file is complete (ok) or the download failed or was cancelled (the error).
  virtual void finished(Result<void> outcome) = 0;
};

// One top-level window with its webview.
class Window {
 public:
  virtual ~Window() = default;

  virtual const std::string& label() const = 0;
  // The URL of the document the webview shows; nullopt when the webview cannot tell.
  virtual std::optional<std::string> current_url() const = 0;

  virtual bool is_maximized() const = 0;
  virtual Result<void> minimize() = 0;
  virtual Result<void> toggle_maximize() = 0;
  // Native move or resize, driven by the mouse button that is held down right now. Nothing happens
  // when no button is held any more: a move without a held button would never end.
  virtual Result<void> begin_move() = 0;
  virtual Result<void> begin_resize(ResizeEdge edge) = 0;
  // Destroys the window at once; no close request is raised.
  virtual void destroy() = 0;

  // Runs `script` in the document's main world; failures are ignored.
  virtual void evaluate_script(std::string_view script) = 0;

  // The languages the webview's text fields are spell-checked in; none when it is off.
  virtual std::vector<std::string> spelling_languages() const = 0;

  // Downloads `url` as the document showing in this window would, into what `sink` chooses.
  virtual void download(std::string_view url, std::unique_ptr<DownloadSink> sink) = 0;
};

// The answer to one call from a document. Exactly one of the two is used; a call left without
// an answer is rejected by the backend.
class CommandReply {
 public:
  virtual ~CommandReply() = default;
  virtual void resolve(std::string_view json) = 0;
  virtual void reject(std::string_view message) = 0;
  // For an answer that comes later: the returned reply takes over the duty to answer, and this
  // one must not be used any more.
  virtual std::unique_ptr<CommandReply> defer() = 0;
};

enum class Permission { Microphone, DeviceList, Notification, Other };

// The application behind the shell. Every call comes on the main thread.
class ShellDelegate {
 public:
  virtual ~ShellDelegate() = default;

  // A window is wanted: at the first start, and each time a later start hands over to this
  // process. A failure at the first start is a start-up failure.
  virtual Result<void> activate() = 0;

  virtual bool allow_navigation(std::string_view url) = 0;
  virtual bool allow_permission(Permission permission,
                                std::optional<std::string_view> page_url) = 0;

  // Pages of these URLs' origins may show notifications from the moment they load, so that a
  // document never has to ask; every other origin is refused.
  virtual std::vector<std::string> notification_origins() = 0;

  // A request to the asset scheme; `url` is the full request URL.
  virtual Result<AssetResponse> serve_asset(std::string_view url) = 0;

  // A message posted by a document over the bridge channel, as JSON text.
  virtual void handle_message(Window& window, std::string_view message_json,
                              CommandReply& reply) = 0;

  // The system asked `window` to close (window menu, taskbar, Alt+F4). The window stays open.
  virtual void close_requested(Window& window) = 0;

  // A document started a download of `url` by itself (a link with a download name, say): the
  // sink that saves it, or null to refuse it.
  virtual std::unique_ptr<DownloadSink> download_started(std::string_view url) = 0;
};

struct ShellOptions {
  // Reverse-domain id: names the running instance and the webview's storage folder.
  std::string app_id;
  // The name the desktop shows with the application's notifications.
  std::string product_name;
  std::string asset_scheme;
  std::string bridge_channel;
  // Run at the start of every document in every frame, in this order.
  std::vector<std::string> document_start_scripts;
  // The languages text fields are spell-checked in; none turns spell checking off.
  std::vector<std::string> spelling_languages;
  // Test builds only: stand-in microphones and cameras, so that media capture can be tried on
  // machines without any.
  bool fake_capture_devices = false;
  // Called when the platform gives up with an error of its own before the first document has
  // come up (a webview whose helper processes cannot start, say): the last chance to report the
  // start-up failure, as the process ends right after. May be called from any thread.
  std::function<void(const Error&)> on_fatal_start_error;
};

class Shell {
 public:
  virtual ~Shell() = default;

  // Runs until the last window is gone. When another instance already runs, asks it for a
  // window and returns at once. Fails when the platform cannot start.
  virtual Result<void> run(ShellDelegate& delegate) = 0;

  // Opens a window; only valid while run() runs.
  virtual Result<void> open_window(const WindowSetup& setup) = 0;
};

// Implemented by the backend the build selects.
std::unique_ptr<Shell> make_shell(ShellOptions options);

}  // namespace sorn::platform
