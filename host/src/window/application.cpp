/*
 * Binds the toolkit-free desktop behaviour to the shell's delegate interface. It builds the shell
 * options and the main window setup from the AppConfig, keeps a name-to-handler table of bridge
 * commands, and answers the shell's questions. Navigation, permissions, asset serving and
 * browser-started downloads each come down to the origin checks with the configured asset scheme.
 * A bridge message is parsed into a command name and its arguments, looked up in commands_, and
 * the handler gets the window and the reply, which it must answer.
 */
#include "window/application.hpp"

#include <glib.h>

#include <memory>
#include <utility>

#include "lib/asset_request.hpp"
#include "lib/bridge_message.hpp"
#include "lib/chrome_script.hpp"
#include "lib/download_files.hpp"
#include "lib/navigation_policy.hpp"
#include "lib/origin.hpp"
#include "lib/script_call.hpp"
#include "lib/spelling.hpp"
#include "window/frame_command_handler.hpp"
#include "window/saved_download.hpp"

namespace sorn {
namespace {

// Lets a unique_ptr release a GUri with g_uri_unref, so each return in serve_asset drops the
// parser's reference.
struct UriDeleter {
  void operator()(GUri* uri) const { g_uri_unref(uri); }
};

}  // namespace

std::string close_request_script() {
  // js_string quotes the event name, so it reaches the script as a JavaScript string literal
  // rather than as bare text.
  return "window.dispatchEvent(new Event(" + js_string(wire::kCloseRequestEvent) + "));";
}

platform::ShellOptions shell_options_for(const AppConfig& config,
                                         std::vector<std::string> extra_document_scripts) {
  // The bridge and chrome scripts go in first; capture devices stay real and no fatal start-up
  // callback is set unless a caller changes these options afterwards.
  platform::ShellOptions options{
      .app_id = config.identifier,
      .product_name = config.product_name,
      .asset_scheme = config.asset_scheme,
      .bridge_channel = std::string(kBridgeChannel),
      .document_start_scripts = {bridge_script(config.asset_scheme),
                                 chrome_script(config.product_name, config.asset_scheme)},
      .spelling_languages = user_spelling_languages(),
      .fake_capture_devices = false,
      .on_fatal_start_error = nullptr,
  };
  // Extra scripts are moved in after the two built-in ones, so the built-in scripts are always
  // added first.
  for (std::string& script : extra_document_scripts) {
    options.document_start_scripts.push_back(std::move(script));
  }
  return options;
}

platform::WindowSetup main_window_setup(const AppConfig& config) {
  return {
      .frame = config.main_window,
      .start_url = app_origin_url(config),
      .icon_rgba = config.icon_rgba,
      .icon_size = config.icon_size,
  };
}

// A default-constructed (empty) DownloadFolder falls back to the user's download folder, so
// download_folder_ is always callable.
Application::Application(const AppConfig& config, const AssetTable& assets, platform::Shell& shell,
                         DownloadFolder download_folder)
    : config_(config),
      assets_(assets),
      shell_(shell),
      download_folder_(download_folder ? std::move(download_folder)
                                       : DownloadFolder(downloads::user_download_folder)) {
  // The frame command is registered before any caller can add commands, so a later add_command
  // with the same name replaces it.
  add_command(std::string(kFrameCommand), run_frame_command);
  // The lambda captures this and reads download_folder_ at call time; it lives in commands_, a
  // member, so it cannot outlive the Application.
  add_command(
      std::string(wire::kDownloadCommand),
      [this](platform::Window& window, std::string_view args, platform::CommandReply& reply) {
        run_download_command(window, args, reply, download_folder_);
      });
}

void Application::add_command(std::string name, CommandHandler handler) {
  // insert_or_assign: adding an existing name replaces its handler, including the built-in frame
  // and download handlers.
  commands_.insert_or_assign(std::move(name), std::move(handler));
}

// Errors from opening the window go back to the shell, which treats them as a failed start.
Result<void> Application::activate() { return shell_.open_window(main_window_setup(config_)); }

bool Application::allow_navigation(std::string_view url) {
  return sorn::allow_navigation(url, config_.asset_scheme);
}

bool Application::allow_permission(platform::Permission permission,
                                   std::optional<std::string_view> page_url) {
  // Microphone, device list and notification are granted only when the page URL is known and on
  // the application origin; a nullopt URL is denied.
  switch (permission) {
    case platform::Permission::Microphone:
    case platform::Permission::DeviceList:
    case platform::Permission::Notification:
      return page_url && is_app_origin(*page_url, config_.asset_scheme);
    case platform::Permission::Other:
      return false;
  }
  // Reached only for a value outside the listed enumerators; it is denied like Other.
  return false;
}

std::vector<std::string> Application::notification_origins() {
  // A desktop application shows its reminders without asking: its own document has the
  // permission before it loads. Nothing else is granted ahead.
  std::vector<std::string> origins;
  std::string own = app_origin_url(config_);
  // Going through allow_permission keeps the pre-grant tied to the same rule as a runtime request.
  if (allow_permission(platform::Permission::Notification, own)) origins.push_back(std::move(own));
  return origins;
}

Result<AssetResponse> Application::serve_asset(std::string_view url) {
  // Only the application origin is served; `sorn://elsewhere/…` is not the document.
  const std::string text(url);
  if (!is_app_origin(text, config_.asset_scheme)) return Error{"asset not found"};
  const std::unique_ptr<GUri, UriDeleter> parsed(
      g_uri_parse(text.c_str(), G_URI_FLAGS_ENCODED, nullptr));
  if (!parsed) return Error{"asset not found"};
  return resolve_asset_request(assets_, g_uri_get_path(parsed.get()));
}

void Application::handle_message(platform::Window& window, std::string_view message_json,
                                 platform::CommandReply& reply) {
  const Result<BridgeCall> call = parse_bridge_message(message_json);
  // A malformed message is rejected with the parser's own reason; no handler runs.
  if (!call) {
    reply.reject(call.error().message);
    return;
  }
  const auto command = commands_.find(call->command);
  // Unknown names are rejected here, so a handler never sees a command it was not registered for.
  if (command == commands_.end()) {
    reply.reject(unknown_command_error(call->command));
    return;
  }
  // From here the handler owns the reply: it resolves, rejects or defers it.
  command->second(window, call->args_json, reply);
}

void Application::close_requested(platform::Window& window) {
  // The window is not closed here: the document hears the close request and decides. The backend
  // stops the default close, so the window goes only when something destroys it.
  window.evaluate_script(close_request_script());
}

std::unique_ptr<platform::DownloadSink> Application::download_started(std::string_view url) {
  // The same rules as the download command: only what the document made, never overwriting.
  if (!is_app_blob_url(url, config_.asset_scheme)) return nullptr;
  // The shell cancels the download when this returns null, so any URL that is not an application
  // blob is never saved.
  return std::make_unique<SavedDownload>(download_folder_(), std::string(), nullptr);
}

}  // namespace sorn
