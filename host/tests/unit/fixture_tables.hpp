#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

#include "lib/asset_table.hpp"

// Asset tables and texts generated from the fixture folders beside these tests.
namespace sorn {

const AssetTable& fixture_site_assets() noexcept;
const AssetTable& fixture_site_assets_bytes() noexcept;  // the same folder as byte arrays
const AssetTable& fixture_no_index_assets() noexcept;

namespace resources {

// fixtures/text/mixed.txt and fixtures/text/empty.txt, as string literals and as byte arrays.
std::string_view fixture_mixed_string() noexcept;
std::string_view fixture_empty_string() noexcept;
std::string_view fixture_mixed_bytes() noexcept;
std::string_view fixture_empty_bytes() noexcept;

}  // namespace resources

// The bytes of a file in the fixture folders, named from there ("site/index.html").
inline std::vector<std::uint8_t> fixture_bytes(std::string_view relative) {
  std::ifstream in(std::filesystem::path(SORN_FIXTURE_DIR) / relative, std::ios::binary);
  EXPECT_TRUE(in) << relative;
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace sorn
