#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "lib/bridge_contract.hpp"
#include "lib/result.hpp"

namespace sorn {

// The asset scheme: the document is served from `sorn://localhost/` (and, where a webview cannot
// serve custom schemes, from `http://sorn.localhost/` or `https://sorn.localhost/`).
inline constexpr std::string_view kAssetScheme = "sorn";
inline constexpr std::string_view kMainWindowLabel = "main";
inline constexpr std::string_view kFrameCommand = wire::kFrameCommand;
// Name of the script message channel between the document and the host.
inline constexpr std::string_view kBridgeChannel = wire::kBridgeChannel;
inline constexpr int kIconSize = 16;

struct WindowConfig {
  std::string label;
  std::string title;
  int width = 0;
  int height = 0;
  int min_width = 0;
  int min_height = 0;
  bool decorated = false;
  bool resizable = false;
  bool visible = false;
  bool focused = false;
  bool centered = false;
  bool maximized = false;
};

struct AppConfig {
  std::string product_name;
  std::string version;
  std::string identifier;  // reverse-domain; also a valid D-Bus / GApplication id
  std::string asset_scheme;
  std::string start_page;  // key-less path of the start page, "index.html"
  WindowConfig main_window;
  std::span<const std::uint8_t> icon_rgba;  // icon_size * icon_size * 4 bytes, rows top to bottom
  int icon_size = 0;
};

// The fixed configuration, built on first use.
const AppConfig& app_config();

// Builds the configuration and touches the embedded asset table on a separate thread with an
// 8 MiB stack and waits for it. Fails with "unable to create thread with 8MiB stack" when the
// thread cannot be created, or with the reason the configuration is unusable.
Result<AppConfig> build_app_config_on_startup_thread();

}  // namespace sorn
