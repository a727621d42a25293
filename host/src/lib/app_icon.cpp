/*
 * Draws the 16 x 16 RGBA window icon at compile time into one constant array, which the accessor
 * returns by reference. Pixels inside a rounded square are opaque: white on any of four vertical
 * bars, a fixed background colour elsewhere. Pixels outside stay transparent.
 */
#include "lib/app_icon.hpp"

#include <algorithm>

namespace sorn {
namespace {

constexpr int kCornerRadius = 3;

struct Bar {
  // Two pixels wide, rows top..bottom inclusive.
  int left;
  int top;
  int bottom;
};
constexpr Bar kBars[] = {{3, 6, 9}, {6, 3, 12}, {9, 5, 10}, {12, 6, 9}};

// Clamps the point into the inner square [3, 12] and keeps it when its squared distance to that
// clamped point is at most 9; (1,1) is 8 from (3,3) and stays, while (0,0) is 18 and is cut.
constexpr bool inside_rounded_square(int x, int y) {
  const int last = kIconSize - 1;
  const int cx =
      x < kCornerRadius ? kCornerRadius : (x > last - kCornerRadius ? last - kCornerRadius : x);
  const int cy =
      y < kCornerRadius ? kCornerRadius : (y > last - kCornerRadius ? last - kCornerRadius : y);
  const int dx = x - cx;
  const int dy = y - cy;
  return dx * dx + dy * dy <= kCornerRadius * kCornerRadius;
}

constexpr bool on_bar(int x, int y) {
  return std::ranges::any_of(kBars, [x, y](const Bar& bar) {
    return x >= bar.left && x <= bar.left + 1 && y >= bar.top && y <= bar.bottom;
  });
}

constexpr std::array<std::uint8_t, kIconBytes> draw_icon() {
  std::array<std::uint8_t, kIconBytes> pixels{};
  for (int y = 0; y < kIconSize; ++y) {
    for (int x = 0; x < kIconSize; ++x) {
      // Four bytes per pixel, row by row: (2,1) starts at (16 + 2) * 4 = 72.
      const auto at = static_cast<std::size_t>(y * kIconSize + x) * 4;
      if (!inside_rounded_square(x, y)) continue;  // transparent
      const bool bar = on_bar(x, y);
      pixels[at + 0] = bar ? 0xff : 0x3b;
      pixels[at + 1] = bar ? 0xff : 0x6f;
      pixels[at + 2] = bar ? 0xff : 0xd8;
      pixels[at + 3] = 0xff;
    }
  }
  return pixels;
}

constexpr auto kIcon = draw_icon();

}  // namespace

const std::array<std::uint8_t, kIconBytes>& app_icon_rgba() noexcept { return kIcon; }

}  // namespace sorn
