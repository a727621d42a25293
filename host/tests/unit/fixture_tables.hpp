#pragma once

#include "lib/asset_table.hpp"

// Asset tables generated from the fixture folders beside these tests.
namespace sorn {

const AssetTable& fixture_site_assets() noexcept;
const AssetTable& fixture_no_index_assets() noexcept;

}  // namespace sorn
