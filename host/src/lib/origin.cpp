/*
 * Builds the main window's start URL and tells whether a URL belongs to the application origin,
 * judging only the scheme and host that parse_url returns.
 */
#include "lib/origin.hpp"

#include "lib/url.hpp"

namespace sorn {

std::string app_origin_url(const AppConfig& config) {
  return config.asset_scheme + "://localhost/" + config.start_page;
}

bool is_app_origin(std::string_view url, std::string_view asset_scheme) {
  const auto parts = parse_url(url);
  if (!parts) return false;
  if (parts->scheme == asset_scheme) return parts->host == "localhost";
  if (parts->scheme == "http" || parts->scheme == "https") {
    return parts->host == std::string(asset_scheme) + ".localhost";
  }
  return false;
}

}  // namespace sorn
