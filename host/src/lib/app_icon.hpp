#pragma once

#include <array>
#include <cstdint>

#include "lib/app_config.hpp"

namespace sorn {

// The window icon: a blue rounded square with four white level bars, 16 x 16 RGBA.
const std::array<std::uint8_t, kIconSize * kIconSize * 4>& app_icon_rgba() noexcept;

}  // namespace sorn
