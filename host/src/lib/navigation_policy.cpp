/*
 * Decides which URLs the local-only policy lets the webview load, using parse_url for scheme and
 * host. Blob URLs are judged by a text prefix instead, because the creating origin is written
 * inside the blob URL rather than in its parsed host.
 */
#include "lib/navigation_policy.hpp"

#include <algorithm>
#include <string>

#include "lib/url.hpp"

namespace sorn {
namespace {

constexpr std::string_view kAssetAlias = "asset";

bool starts_with(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

bool allow_navigation(std::string_view url, std::string_view asset_scheme) {
  const auto parts = parse_url(url);
  if (!parts) return false;
  const std::string& scheme = parts->scheme;
  const std::string& host = parts->host;
  const std::string scheme_host = std::string(asset_scheme) + ".localhost";

  if (scheme == asset_scheme || scheme == kAssetAlias) return host == "localhost";
  if (scheme == "http" || scheme == "https") {
    return host == scheme_host || host == std::string(kAssetAlias) + ".localhost";
  }
  if (scheme == "blob") return is_app_blob_url(url, asset_scheme);
  return false;
}

bool is_app_blob_url(std::string_view url, std::string_view asset_scheme) {
  const auto parts = parse_url(url);
  if (!parts || parts->scheme != "blob") return false;
  // Only blobs the document itself created: their URL embeds the creating origin.
  const std::string scheme_host = std::string(asset_scheme) + ".localhost";
  const std::string origins[] = {
      "blob:" + std::string(asset_scheme) + "://localhost/",
      "blob:http://" + scheme_host + "/",
      "blob:https://" + scheme_host + "/",
  };
  return std::ranges::any_of(origins,
                             [url](const std::string& origin) { return starts_with(url, origin); });
}

}  // namespace sorn
