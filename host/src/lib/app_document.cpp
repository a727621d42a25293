// Shorthands over the document embedded in this executable.

#include "lib/asset_request.hpp"
#include "lib/asset_table.hpp"
#include "lib/content_policy.hpp"

namespace sorn {

// Each shorthand forwards to the table-taking function or member, passing the executable's
// embedded asset table.
const Asset* find_asset(std::string_view key) noexcept { return app_assets().find(key); }

std::span<const std::string_view> script_hashes() noexcept { return app_assets().script_hashes(); }

Result<AssetResponse> resolve_asset_request(std::string_view url_path) {
  return resolve_asset_request(app_assets(), url_path);
}

// The header starts from the built-in policy; the file's inline hashes are added only when
// html_key names an asset.
std::string csp_header_for(std::string_view html_key) {
  return csp_header(content_policy(), app_assets(), html_key);
}

}  // namespace sorn
