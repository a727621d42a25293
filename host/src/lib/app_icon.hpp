#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "lib/app_config.hpp"

namespace sorn {

// The window icon's size in bytes: kIconSize x kIconSize RGBA.
inline constexpr std::size_t kIconBytes = static_cast<std::size_t>(kIconSize) * kIconSize * 4;

// The window icon: a blue rounded square with four white level bars, 16 x 16 RGBA.
const std::array<std::uint8_t, kIconBytes>& app_icon_rgba() noexcept;

}  // namespace sorn
