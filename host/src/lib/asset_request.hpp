#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lib/asset_table.hpp"
#include "lib/result.hpp"

namespace sorn {

struct AssetResponse {
  int status = 200;
  std::string served_key;  // the table key that answered, e.g. "/index.html" for a fallback
  std::string content_type;
  std::vector<std::uint8_t> body;
  // Headers besides Content-Type (which is `content_type`): Content-Security-Policy on HTML.
  std::vector<std::pair<std::string, std::string>> headers;
};

// Answers a request for `url_path` (the URL's path, still percent-encoded; a query or fragment,
// if passed along, is ignored). The path is decoded and looked up; when absent, the path + ".html",
// the path + "/index.html" and finally "/index.html" are tried. Fails only when not even
// "/index.html" exists, or when the stored stream does not decompress.
Result<AssetResponse> resolve_asset_request(const AssetTable& table, std::string_view url_path);
Result<AssetResponse> resolve_asset_request(std::string_view url_path);  // over app_assets()

// The table key a request resolves to, without decompressing; empty when nothing matches.
std::string_view resolve_asset_key(const AssetTable& table, std::string_view url_path);

// Content-Type by the key's extension; "application/octet-stream" for unknown kinds.
std::string_view content_type_for(std::string_view key);

// Percent-decodes `text`; malformed escapes are kept as they are.
std::string percent_decode(std::string_view text);

}  // namespace sorn
