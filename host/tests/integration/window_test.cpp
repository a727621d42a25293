// The shipped host as a real window under Xvfb: how it opens, that its document boots, and that
// a second start hands over to the running process.

#include <gtest/gtest.h>

#include <regex>

#include "harness/host_session.hpp"
#include "host_paths.hpp"

namespace sorn::integration {
namespace {

using namespace std::chrono_literals;
using harness::HostSession;
using harness::SessionBus;

// Starts the shipped host and requires exactly one mapped window within 20 seconds; every later
// check reads that window from outside through X properties and geometry, so this is how the
// window manager sees it.
TEST(HostWindow, OpensOneFramelessWindowWithTheConfiguredFrame) {
  HostSession session;
  auto host = session.start(kShippedHost);
  const auto windows = session.wait_for_windows(1, 20s);
  ASSERT_EQ(windows.size(), 1u) << host.stderr_text();
  const std::string& window = windows.front();
  harness::Desktop& desktop = session.desktop();

  // The window must belong to the started process and not to some other client on the display.
  EXPECT_EQ(desktop.window_pid(window), host.process->pid());
  EXPECT_NE(desktop.property(window, "WM_NAME").find("\"Sorn Voice\""), std::string::npos);
  // Motif hints: flags, functions, decorations, ... with the decorations flag set and none asked.
  const std::string motif = desktop.property(window, "_MOTIF_WM_HINTS");
  // The three captures are the first three hex fields of the property text; for "= 0x2, 0x0, 0x0,
  // ..." the first is 0x2 and the third is 0x0.
  std::smatch fields;
  ASSERT_TRUE(std::regex_search(motif, fields,
                                std::regex(R"(= (0x[0-9a-f]+), (0x[0-9a-f]+), (0x[0-9a-f]+))")))
      << motif;
  // The flags field must have bit 0x2, which makes the decorations field count; a decorations
  // value of zero then means the window manager draws no frame.
  EXPECT_NE(std::stoul(fields[1], nullptr, 16) & 0x2, 0u) << motif;
  EXPECT_EQ(std::stoul(fields[3], nullptr, 16), 0u) << motif;
  EXPECT_NE(desktop.property(window, "WM_NORMAL_HINTS").find("minimum size: 340 by 520"),
            std::string::npos);
  EXPECT_NE(desktop.property(window, "_NET_WM_ICON").find("Icon (16 x 16)"), std::string::npos);

  const auto geometry = desktop.geometry(window);
  ASSERT_TRUE(geometry.has_value());
  // The initial size is checked apart from the minimum size, which only bounds how small the
  // window may be made.
  EXPECT_EQ(geometry->width, 1100);
  EXPECT_EQ(geometry->height, 760);

  EXPECT_TRUE(host.process->running());
  // A screenshot is taken only when an assertion has already failed in this test.
  if (HasFailure()) session.keep_screenshot("host-window-frame");
}

TEST(HostWindow, DocumentBootsIntoAppWithTheChromeMounted) {
  HostSession session;
  // The probe host is started with "--document app"; each wait below looks for a named report with
  // a "data" object, and the output is printed when one never arrives.
  auto host = session.start(kProbeHost, {"--document", "app"});
  const auto mounted = host.wait_for_report("app-mounted", 30s);
  ASSERT_TRUE(mounted.has_value()) << host.stdout_text();
  EXPECT_GT((*mounted)["data"]["appChildren"].get<int>(), 0);
  EXPECT_EQ((*mounted)["data"]["title"], "Sorn Voice");
  EXPECT_EQ((*mounted)["url"], "sorn://localhost/index.html");

  const auto chrome = host.wait_for_report("titlebar-ready", 10s);
  ASSERT_TRUE(chrome.has_value()) << host.stdout_text();
  EXPECT_EQ((*chrome)["data"]["titlebars"], 1);
  EXPECT_EQ((*chrome)["data"]["desktop"], true);
  EXPECT_EQ((*chrome)["data"]["bridge"], true);

  // Mounting, the chrome asks the host for the window state once, and gets an answer.
  const auto state = host.wait_for_report("vandu_window", 10s);
  ASSERT_TRUE(state.has_value());
  EXPECT_EQ((*state)["data"]["action"], "state");

  // The built document runs under its policy without a single violation.
  EXPECT_FALSE(host.report("csp-violation").has_value()) << host.stdout_text();
  if (HasFailure()) session.keep_screenshot("host-document-boot");
}

class SecondStart : public ::testing::TestWithParam<SessionBus> {};

// The second start must exit with status 0 within 20 seconds and print nothing, while a second
// window appears; both windows must belong to the first process, which must still be running. The
// parameter runs this with and without a session bus.
TEST_P(SecondStart, OpensASecondWindowInTheRunningProcessAndEnds) {
  HostSession session;
  auto first = session.start(kShippedHost, {}, GetParam());
  ASSERT_EQ(session.wait_for_windows(1, 20s).size(), 1u);

  auto second = session.start(kShippedHost, {}, GetParam());
  EXPECT_EQ(second.process->wait_for_exit(20s), 0);
  EXPECT_EQ(second.stdout_text() + second.stderr_text(), "");

  const auto windows = session.wait_for_windows(2, 20s);
  ASSERT_EQ(windows.size(), 2u);
  for (const std::string& window : windows) {
    EXPECT_EQ(session.desktop().window_pid(window), first.process->pid());
  }
  EXPECT_TRUE(first.process->running());
  if (HasFailure()) session.keep_screenshot("host-second-start");
}

INSTANTIATE_TEST_SUITE_P(Bus, SecondStart,
                         ::testing::Values(SessionBus::Present, SessionBus::Absent),
                         [](const auto& info) {
                           // Gives each instance a readable suffix instead of a parameter index.
                           return info.param == SessionBus::Present ? "WithSessionBus"
                                                                    : "WithoutSessionBus";
                         });

}  // namespace
}  // namespace sorn::integration
