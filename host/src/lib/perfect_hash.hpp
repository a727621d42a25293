#pragma once

#include <cstdint>
#include <string_view>

namespace sorn {

// Seeded 64-bit string hash shared by the build-time table generator and the run-time lookup, so
// that both agree. FNV-1a over the bytes, then a SplitMix64 finaliser so that nearby seeds give
// unrelated values.
constexpr std::uint64_t perfect_hash(std::string_view key, std::uint32_t seed) noexcept {
  std::uint64_t h = 0xcbf29ce484222325ULL ^ (std::uint64_t{seed} * 0x9e3779b97f4a7c15ULL);
  for (char c : key) {
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001b3ULL;
  }
  h ^= h >> 30;
  h *= 0xbf58476d1ce4e5b9ULL;
  h ^= h >> 27;
  h *= 0x94d049bb133111ebULL;
  h ^= h >> 31;
  return h;
}

}  // namespace sorn
