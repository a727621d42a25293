#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "lib/perfect_hash.hpp"

namespace sorn {

// One file of the built document, stored as a single Brotli stream.
struct Asset {
  std::string_view key;                  // absolute path within the document: "/index.html"
  std::span<const std::uint8_t> brotli;  // compressed bytes
  std::size_t size = 0;                  // length once decompressed
  // CSP source expressions ('sha256-…') of the inline scripts and styles of an HTML file.
  std::span<const std::string_view> inline_script_hashes;
  std::span<const std::string_view> inline_style_hashes;
};

// A read-only asset map generated at build time. The keys are placed by a minimal perfect hash
// (hash-and-displace): one bucket lookup picks the seed for the second hash, which names the only
// slot the key can be in. Lookup is constant-time and allocates nothing.
class AssetTable {
 public:
  constexpr AssetTable(std::span<const Asset> slots, std::span<const std::uint32_t> seeds,
                       std::span<const std::string_view> script_hashes) noexcept
      : slots_(slots), seeds_(seeds), script_hashes_(script_hashes) {}

  constexpr const Asset* find(std::string_view key) const noexcept {
    if (slots_.empty() || seeds_.empty()) return nullptr;
    const std::uint32_t seed = seeds_[perfect_hash(key, 0) % seeds_.size()];
    const Asset& slot = slots_[perfect_hash(key, seed) % slots_.size()];
    return slot.key == key ? &slot : nullptr;
  }

  // CSP source expressions of every script asset (`.js`), sorted by key.
  constexpr std::span<const std::string_view> script_hashes() const noexcept {
    return script_hashes_;
  }

  // Every asset, in slot order.
  constexpr std::span<const Asset> assets() const noexcept { return slots_; }
  constexpr std::size_t size() const noexcept { return slots_.size(); }

 private:
  std::span<const Asset> slots_;
  std::span<const std::uint32_t> seeds_;
  std::span<const std::string_view> script_hashes_;
};

// The document embedded in this executable (generated from the document's build output).
const AssetTable& app_assets() noexcept;

// Shorthands over app_assets().
const Asset* find_asset(std::string_view key) noexcept;
std::span<const std::string_view> script_hashes() noexcept;

}  // namespace sorn
