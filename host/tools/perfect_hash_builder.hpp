#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sorn::tools {

// A minimal perfect hash over a set of distinct keys, as AssetTable::find reads it: key k lives in
// slot perfect_hash(k, seeds[perfect_hash(k, 0) % seeds.size()]) % keys.size().
struct PerfectHashLayout {
  std::vector<std::uint32_t> seeds;  // one per bucket
  std::vector<std::size_t> slot_of;  // slot of keys[i]
};

// Hash-and-displace: buckets are placed largest first, each trying seeds until all of its keys land
// on free, distinct slots. Nullopt only when the keys repeat. An empty key set gives empty vectors.
std::optional<PerfectHashLayout> build_perfect_hash(const std::vector<std::string>& keys);

}  // namespace sorn::tools
