// The chrome's drag area and resize handles start native moves and resizes of the window with the
// held button (Xvfb has no window manager, so GTK carries them out itself).

#include <gtest/gtest.h>

#include "harness/host_session.hpp"
#include "harness/wait.hpp"
#include "host_paths.hpp"

namespace sorn::integration {
namespace {

using namespace std::chrono_literals;
using harness::Geometry;

struct FrameCase {
  const char* name;
  const char* action;  // what the chrome asks the host for
  // Where the press lands, relative to the window's right/bottom edge when negative.
  int press_x;
  int press_y;
  int move_x;
  int move_y;
  Geometry change;  // expected change of x, y, width and height
};

void PrintTo(const FrameCase& test, std::ostream* out) { *out << test.action; }

int along(int offset, int extent) { return offset < 0 ? extent + offset : offset; }

class FrameControl : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FrameControl, PressAndDragChangesTheWindowAsTheHandleSays) {
  const FrameCase& test = GetParam();
  harness::HostSession session;
  auto host = session.start(kProbeHost, {"--document", "app"});
  ASSERT_TRUE(host.wait_for_report("titlebar-ready", 30s).has_value()) << host.stdout_text();
  const auto windows = session.wait_for_windows(1, 10s);
  ASSERT_EQ(windows.size(), 1u);
  harness::Desktop& desktop = session.desktop();
  const std::string& window = windows.front();
  const auto before = desktop.geometry(window);
  ASSERT_TRUE(before.has_value());

  const int press_x = along(test.press_x, before->width);
  const int press_y = along(test.press_y, before->height);
  const int to_x = before->x + press_x + test.move_x;
  const int to_y = before->y + press_y + test.move_y;
  desktop.press(window, press_x, press_y);
  // The move starts once the document has asked the host; until then the pointer goes back and
  // forth so that each pass is a fresh motion.
  bool followed = false;
  for (int pass = 0; !followed && pass < 100; ++pass) {
    desktop.move_pointer(to_x + pass % 2, to_y);
    followed = harness::wait_until(
        [&] {
          const auto now = desktop.geometry(window);
          return now && (now->x != before->x || now->y != before->y ||
                         now->width != before->width || now->height != before->height);
        },
        100ms, 20ms);
  }
  desktop.move_pointer(to_x, to_y);
  desktop.release();
  ASSERT_TRUE(followed) << "the window never followed the pointer";

  Geometry after{};
  const bool settled = harness::wait_until(
      [&] {
        const auto now = desktop.geometry(window);
        if (!now) return false;
        after = *now;
        return after.x - before->x == test.change.x && after.y - before->y == test.change.y &&
               after.width - before->width == test.change.width &&
               after.height - before->height == test.change.height;
      },
      5s);
  EXPECT_TRUE(settled) << "moved by " << after.x - before->x << "," << after.y - before->y
                       << " and resized by " << after.width - before->width << ","
                       << after.height - before->height;
  const auto reports = host.reports();
  EXPECT_TRUE(std::ranges::any_of(reports, [&](const auto& report) {
    return report["name"] == "vandu_window" && report["data"]["action"] == test.action;
  })) << host.stdout_text();
}

INSTANTIATE_TEST_SUITE_P(
    Chrome, FrameControl,
    ::testing::Values(
        FrameCase{"DragArea", "drag", 400, 18, 120, 90, {120, 90, 0, 0}},
        FrameCase{"SouthEastCorner", "resize-south-east", -3, -3, -200, -100, {0, 0, -200, -100}},
        FrameCase{"NorthWestCorner", "resize-north-west", 3, 3, 100, 50, {100, 50, -100, -50}},
        FrameCase{"EastEdge", "resize-east", -2, 300, -150, 0, {0, 0, -150, 0}},
        // Never smaller than 340 x 520.
        FrameCase{"SouthEastCornerBelowMinimum",
                  "resize-south-east",
                  -3,
                  -3,
                  -1000,
                  -1000,
                  {0, 0, -760, -240}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sorn::integration
