#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "lib/app_config.hpp"
#include "lib/asset_table.hpp"
#include "window/download_command.hpp"
#include "window/platform.hpp"

namespace sorn {

using CommandHandler =
    std::function<void(platform::Window&, std::string_view args_json, platform::CommandReply&)>;

// The script that tells a document its window was asked to close.
std::string close_request_script();

// What the shell needs to know of the application: who it is, where its assets live, and the
// bridge and chrome scripts every document starts with.
platform::ShellOptions shell_options_for(const AppConfig& config,
                                         std::vector<std::string> extra_document_scripts = {});

// The main window as the configuration describes it, showing the start page.
platform::WindowSetup main_window_setup(const AppConfig& config);

// The desktop host's behaviour, independent of the toolkit: which commands exist, what may be
// navigated to, served and downloaded, what a close request does.
class Application final : public platform::ShellDelegate {
 public:
  // Downloads go to `download_folder`, the user's download folder unless a test says otherwise.
  Application(const AppConfig& config, const AssetTable& assets, platform::Shell& shell,
              DownloadFolder download_folder = {});

  // Commands the documents may invoke; the frame and download commands are always there.
  void add_command(std::string name, CommandHandler handler);

  Result<void> activate() override;
  bool allow_navigation(std::string_view url) override;
  bool allow_permission(platform::Permission permission,
                        std::optional<std::string_view> page_url) override;
  std::vector<std::string> notification_origins() override;
  Result<AssetResponse> serve_asset(std::string_view url) override;
  void handle_message(platform::Window& window, std::string_view message_json,
                      platform::CommandReply& reply) override;
  void close_requested(platform::Window& window) override;
  std::unique_ptr<platform::DownloadSink> download_started(std::string_view url) override;

 private:
  const AppConfig& config_;
  const AssetTable& assets_;
  platform::Shell& shell_;
  DownloadFolder download_folder_;
  std::map<std::string, CommandHandler, std::less<>> commands_;
};

}  // namespace sorn
