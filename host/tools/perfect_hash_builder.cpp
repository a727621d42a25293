/*
 * Builds a minimal perfect hash by hash-and-displace. Keys are grouped into buckets by their
 * seed-0 hash, and the largest buckets are placed first. Each bucket tries seeds from 1 upward
 * until all of its keys land on distinct, untaken slots modulo the key count. If a bucket finds no
 * seed, build_perfect_hash retries with twice the buckets.
 */
#include "perfect_hash_builder.hpp"

#include <algorithm>
#include <set>

#include "lib/perfect_hash.hpp"

namespace sorn::tools {
namespace {

std::optional<PerfectHashLayout> try_layout(const std::vector<std::string>& keys,
                                            std::size_t bucket_count) {
  const std::size_t n = keys.size();
  std::vector<std::vector<std::size_t>> buckets(bucket_count);
  for (std::size_t i = 0; i < n; ++i) {
    buckets[perfect_hash(keys[i], 0) % bucket_count].push_back(i);
  }
  std::vector<std::size_t> order(bucket_count);
  for (std::size_t b = 0; b < bucket_count; ++b) order[b] = b;
  // A stable sort keeps equal-sized buckets in index order, so the same keys always give the same
  // layout.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return buckets[a].size() > buckets[b].size();
  });

  PerfectHashLayout layout;
  layout.seeds.assign(bucket_count, 0);
  layout.slot_of.assign(n, 0);
  std::vector<bool> taken(n, false);
  std::vector<std::size_t> slots;
  constexpr std::uint32_t kMaxSeed = 1u << 22;
  for (std::size_t b : order) {
    const auto& members = buckets[b];
    if (members.empty()) continue;
    bool placed = false;
    // Seeds start at 1; empty buckets keep seed 0.
    for (std::uint32_t seed = 1; seed < kMaxSeed && !placed; ++seed) {
      slots.clear();
      for (std::size_t key : members) {
        const std::size_t slot = perfect_hash(keys[key], seed) % n;
        // Rejects a slot already taken by an earlier bucket as well as one already chosen within
        // this bucket.
        if (taken[slot] || std::find(slots.begin(), slots.end(), slot) != slots.end()) break;
        slots.push_back(slot);
      }
      if (slots.size() != members.size()) continue;
      for (std::size_t j = 0; j < members.size(); ++j) {
        taken[slots[j]] = true;
        layout.slot_of[members[j]] = slots[j];
      }
      layout.seeds[b] = seed;
      placed = true;
    }
    if (!placed) return std::nullopt;
  }
  return layout;
}

}  // namespace

std::optional<PerfectHashLayout> build_perfect_hash(const std::vector<std::string>& keys) {
  if (keys.empty()) return PerfectHashLayout{};
  // Duplicate keys would always hash to the same slot, so no seed could separate them.
  if (std::set<std::string>(keys.begin(), keys.end()).size() != keys.size()) return std::nullopt;
  // About two keys per bucket; more buckets make each placement easier if a layout gets stuck.
  for (std::size_t buckets = (keys.size() + 1) / 2; buckets <= keys.size() * 8; buckets *= 2) {
    if (auto layout = try_layout(keys, buckets)) return layout;
  }
  return std::nullopt;
}

}  // namespace sorn::tools
