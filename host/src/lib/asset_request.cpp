/*
 * Turns a request path into a response from an asset table. The query and fragment are dropped,
 * the path is percent-decoded and matched against a few candidate keys, and the chosen asset's
 * Brotli stream is decompressed into the body. Content-Type follows the key's extension, and HTML
 * answers also get a Content-Security-Policy header built from the content policy and the table's
 * hashes.
 */
#include "lib/asset_request.hpp"

#include <brotli/decode.h>

#include <array>

#include "lib/content_policy.hpp"

namespace sorn {
namespace {

struct ContentType {
  std::string_view extension;
  std::string_view type;
};

// Matched by suffix in this order; the first extension that ends the key wins.
constexpr std::array<ContentType, 8> kContentTypes = {{
    {".html", "text/html"},
    {".js", "text/javascript"},
    {".css", "text/css"},
    {".svg", "image/svg+xml"},
    {".ico", "image/vnd.microsoft.icon"},
    {".png", "image/png"},
    {".woff2", "application/font-woff"},
    {".txt", "text/plain"},
}};

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool ends_with(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

}  // namespace

std::string percent_decode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // An escape needs two hex digits after the '%'; otherwise the '%' is copied and decoding goes
    // on, so "%4" or "%zz" pass through unchanged.
    if (text[i] == '%' && i + 2 < text.size() && hex_value(text[i + 1]) >= 0 &&
        hex_value(text[i + 2]) >= 0) {
      out += static_cast<char>(hex_value(text[i + 1]) * 16 + hex_value(text[i + 2]));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string_view content_type_for(std::string_view key) {
  for (const auto& entry : kContentTypes) {
    if (ends_with(key, entry.extension)) return entry.type;
  }
  return "application/octet-stream";
}

std::string_view resolve_asset_key(const AssetTable& table, std::string_view url_path) {
  // The query is cut before decoding, so "/docs%20x?y=1" becomes "docs x". It then tries "/docs
  // x", "/docs x.html", "/docs x/index.html" and "/index.html" in that order.
  const std::string decoded = percent_decode(url_path.substr(0, url_path.find_first_of("?#")));
  std::string_view path = decoded;
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  const std::string base = "/" + std::string(path.empty() ? "index.html" : path);
  const std::string candidates[] = {base, base + ".html", base + "/index.html", "/index.html"};
  for (const auto& candidate : candidates) {
    if (const Asset* asset = table.find(candidate)) return asset->key;
  }
  return {};
}

Result<AssetResponse> resolve_asset_request(const AssetTable& table, std::string_view url_path) {
  const std::string_view key = resolve_asset_key(table, url_path);
  const Asset* asset = key.empty() ? nullptr : table.find(key);
  if (!asset) return Error{"asset not found: " + std::string(url_path)};

  AssetResponse response;
  response.served_key = std::string(key);
  response.content_type = std::string(content_type_for(key));
  // One spare byte keeps the buffer non-null for empty files and catches a stream that is longer
  // than recorded.
  response.body.resize(asset->size + 1);
  // On return the decoder leaves in decoded the count it wrote. Anything but exactly the recorded
  // size, including a stream that reaches the spare byte, is an error.
  std::size_t decoded = response.body.size();
  const auto result = BrotliDecoderDecompress(asset->brotli.size(), asset->brotli.data(), &decoded,
                                              response.body.data());
  if (result != BROTLI_DECODER_RESULT_SUCCESS || decoded != asset->size) {
    return Error{"asset could not be decompressed: " + response.served_key};
  }
  response.body.resize(decoded);
  if (response.content_type == "text/html") {
    response.headers.emplace_back("Content-Security-Policy",
                                  csp_header(content_policy(), table, key));
  }
  return response;
}

}  // namespace sorn
