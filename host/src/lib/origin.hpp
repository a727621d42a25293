#pragma once

#include <string>
#include <string_view>

#include "lib/app_config.hpp"

namespace sorn {

// "sorn://localhost/index.html": where the main window's webview starts.
std::string app_origin_url(const AppConfig& config);

// True when `url` is on the application origin: the asset scheme with host `localhost`, or
// `http`/`https` with host `<asset scheme>.localhost`. Parsed with GLib's URL parser; hosts
// compare exactly and case-sensitively, ports and paths are not looked at. Unparseable: false.
bool is_app_origin(std::string_view url, std::string_view asset_scheme = kAssetScheme);

}  // namespace sorn
