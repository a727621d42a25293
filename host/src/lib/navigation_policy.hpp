#pragma once

#include <string_view>

#include "lib/app_config.hpp"

namespace sorn {

// The `local-only` navigation policy. A navigation is allowed only when its URL is
//  1. the asset scheme or `asset`, with host exactly `localhost`;
//  2. `http`/`https` with host exactly `<asset scheme>.localhost` or `asset.localhost`;
//  3. `blob:` directly followed by one of the three application origins with their slash.
// Everything else, including URLs that do not parse, is refused.
bool allow_navigation(std::string_view url, std::string_view asset_scheme = kAssetScheme);

// Rule 3 alone: a `blob:` URL that one of the application origins created.
bool is_app_blob_url(std::string_view url, std::string_view asset_scheme = kAssetScheme);

}  // namespace sorn
