/*
 * Builds a CSP hash source by taking the SHA-256 of the bytes with GLib's GChecksum,
 * Base64-encoding the digest and wrapping it as 'sha256-…'. Each GLib allocation is owned by a
 * unique_ptr with a matching free functor.
 */
#include "csp_hash.hpp"

#include <glib.h>

#include <array>
#include <memory>

namespace sorn::tools {
namespace {

struct ChecksumFree {
  void operator()(GChecksum* checksum) const { g_checksum_free(checksum); }
};
struct GFree {
  void operator()(gchar* text) const { g_free(text); }
};

}  // namespace

std::string csp_sha256(std::span<const std::uint8_t> bytes) {
  std::unique_ptr<GChecksum, ChecksumFree> checksum(g_checksum_new(G_CHECKSUM_SHA256));
  // GChecksum takes a gssize length: feed large inputs in pieces.
  constexpr std::size_t kPiece = 1 << 20;
  // Feeds the input in 1 MiB pieces, so 2.5 MiB goes in as 1, 1 and 0.5 MiB.
  for (std::size_t at = 0; at < bytes.size(); at += kPiece) {
    const std::size_t len = std::min(kPiece, bytes.size() - at);
    g_checksum_update(checksum.get(), bytes.data() + at, static_cast<gssize>(len));
  }
  std::array<guint8, 32> digest{};
  gsize digest_len = digest.size();
  g_checksum_get_digest(checksum.get(), digest.data(), &digest_len);
  std::unique_ptr<gchar, GFree> base64(g_base64_encode(digest.data(), digest_len));
  // The quotes are part of the value.
  return "'sha256-" + std::string(base64.get()) + "'";
}

std::string csp_sha256(std::string_view text) {
  // Reinterprets the characters as bytes, so text and its raw bytes hash the same.
  return csp_sha256(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace sorn::tools
