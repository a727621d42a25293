#pragma once

#include <string>
#include <string_view>

#include "lib/app_config.hpp"

namespace sorn {

// The desktop window chrome, run at the start of every document in every frame; it returns at
// once unless it runs in the top frame of the application origin. The product name goes in as a
// JSON string literal, the wire names as the bridge contract's JSON object.
std::string chrome_script(std::string_view product_name,
                          std::string_view asset_scheme = kAssetScheme);

// Defines the bridge global (`window.__VANDU_HOST__`) with `invoke(command, args) -> Promise` over
// this platform's message channel; to be run at document start, before the chrome script.
std::string bridge_script(std::string_view asset_scheme = kAssetScheme);

}  // namespace sorn
