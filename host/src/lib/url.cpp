/*
 * Splits a URL into scheme and host with GLib's GUri parser, after refusing empty text and any
 * control byte, space, DEL or backslash. A missing scheme or host comes back as an empty string.
 */
#include "lib/url.hpp"

#include <glib.h>

#include <algorithm>
#include <memory>

namespace sorn {
namespace {

struct UriUnref {
  void operator()(GUri* uri) const { g_uri_unref(uri); }
};

bool has_unsafe_character(std::string_view text) {
  return std::ranges::any_of(text, [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7f || c == '\\';
  });
}

}  // namespace

std::optional<UrlParts> parse_url(std::string_view url) {
  if (url.empty() || has_unsafe_character(url)) return std::nullopt;
  const std::string text(url);
  // The unique_ptr unrefs the GUri on every return path.
  std::unique_ptr<GUri, UriUnref> uri(g_uri_parse(text.c_str(), G_URI_FLAGS_NONE, nullptr));
  if (!uri) return std::nullopt;
  const char* scheme = g_uri_get_scheme(uri.get());
  const char* host = g_uri_get_host(uri.get());
  return UrlParts{scheme ? scheme : "", host ? host : ""};
}

}  // namespace sorn
