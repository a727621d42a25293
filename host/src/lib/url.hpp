#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sorn {

// The parts of a URL the origin checks look at, as GLib's URL parser gives them (the scheme comes
// back in lower case; the host as written, percent-escapes decoded; no host gives "").
struct UrlParts {
  std::string scheme;
  std::string host;
};

// Nullopt for text that is not an absolute URL. Text with spaces, control characters or
// backslashes is refused outright: a webview hands over normalised URLs, which never hold them,
// and other parsers read such text differently (a backslash ends the host for http in browsers).
std::optional<UrlParts> parse_url(std::string_view url);

}  // namespace sorn
