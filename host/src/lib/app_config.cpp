/*
 * Builds the product's fixed configuration in code and hands out one shared instance; the window
 * settings are written here and the icon bytes come from the icon drawn at compile time.
 */
#include "lib/app_config.hpp"

#include "lib/app_icon.hpp"

namespace sorn {
namespace {

AppConfig make_app_config() {
  AppConfig config;
  config.product_name = "Sorn Voice";
  config.version = "0.1.0";
  config.identifier = "io.sorn.Voice";
  config.asset_scheme = std::string(kAssetScheme);
  config.start_page = "index.html";
  config.main_window = WindowConfig{
      .label = std::string(kMainWindowLabel),
      .title = config.product_name,
      .width = 1100,
      .height = 760,
      .min_width = 340,
      .min_height = 520,
      .decorated = false,
      .resizable = true,
      .visible = true,
      .focused = true,
      .centered = false,
      .maximized = false,
  };
  // The span points into a static constant array, so it stays valid for the whole program.
  config.icon_rgba = app_icon_rgba();
  config.icon_size = kIconSize;
  return config;
}

}  // namespace

const AppConfig& app_config() {
  // A function-local static is built only on the first call, and the language runs that build once
  // even when callers race.
  static const AppConfig config = make_app_config();
  return config;
}

}  // namespace sorn
