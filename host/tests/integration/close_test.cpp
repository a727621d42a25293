// Closing always passes through the document: the chrome's Close button and a close request
// from the system both raise "vandu-close-request", and only the document's answer (the frame
// command with `close`) ends the window and, with the last window, the process.

#include <gtest/gtest.h>
#include <signal.h>

#include <optional>
#include <string>
#include <vector>

#include "harness/host_session.hpp"
#include "harness/wait.hpp"
#include "host_paths.hpp"

namespace sorn::integration {
namespace {

using namespace std::chrono_literals;
using harness::HostSession;

// The Close button is the rightmost 40 px of the 36 px title bar.
constexpr int kCloseButtonFromRight = 20;
constexpr int kTitleBarMiddle = 18;

TEST(HostClose, CloseButtonEndsTheProcessWithStatusZeroAndNoOutput) {
  HostSession session;
  auto host = session.start(kShippedHost);
  const auto windows = session.wait_for_windows(1, 20s);
  ASSERT_EQ(windows.size(), 1u);
  const auto geometry = session.desktop().geometry(windows.front());
  ASSERT_TRUE(geometry.has_value());

  // Presses before the chrome has mounted land on the bare page and do nothing; press until the
  // process answers by ending.
  std::optional<int> status;
  harness::wait_until(
      [&] {
        session.desktop().click(windows.front(), geometry->width - kCloseButtonFromRight,
                                kTitleBarMiddle);
        return (status = host.process->wait_for_exit(500ms)).has_value();
      },
      30s, 0ms);
  if (!status) session.keep_screenshot("host-close-button");
  EXPECT_EQ(status, 0);
  EXPECT_EQ(host.stdout_text(), "");
  EXPECT_EQ(host.stderr_text(), "");
}

TEST(HostClose, ChromeCloseAsksTheDocumentWhichThenClosesTheWindow) {
  HostSession session;
  auto host = session.start(kProbeHost, {"--document", "app"});
  ASSERT_TRUE(host.wait_for_report("titlebar-ready", 30s).has_value()) << host.stdout_text();
  const auto windows = session.wait_for_windows(1, 10s);
  ASSERT_EQ(windows.size(), 1u);
  const auto geometry = session.desktop().geometry(windows.front());
  ASSERT_TRUE(geometry.has_value());

  session.desktop().click(windows.front(), geometry->width - kCloseButtonFromRight,
                          kTitleBarMiddle);
  EXPECT_EQ(host.process->wait_for_exit(20s), 0);

  // In order: the document heard the request, then asked the host to close.
  const auto reports = host.reports();
  const auto position = [&](auto matches) {
    return std::find_if(reports.begin(), reports.end(), matches) - reports.begin();
  };
  const auto request = position([](const auto& r) { return r["name"] == "close-request"; });
  const auto close = position(
      [](const auto& r) { return r["name"] == "vandu_window" && r["data"]["action"] == "close"; });
  ASSERT_LT(request, static_cast<long>(reports.size())) << host.stdout_text();
  ASSERT_LT(close, static_cast<long>(reports.size())) << host.stdout_text();
  EXPECT_LT(request, close);
}

TEST(HostClose, SystemCloseRequestIsHandedToTheDocumentWhichClosesTheWindow) {
  HostSession session;
  auto host = session.start(kProbeHost, {"--document", "app"});
  ASSERT_TRUE(host.wait_for_report("app-mounted", 30s).has_value()) << host.stdout_text();
  const auto windows = session.wait_for_windows(1, 10s);
  ASSERT_EQ(windows.size(), 1u);

  session.desktop().request_close(windows.front());
  EXPECT_EQ(host.process->wait_for_exit(20s), 0);
  EXPECT_TRUE(host.report("close-request").has_value()) << host.stdout_text();
}

TEST(HostClose, WindowWhoseWebProcessEndedStillClosesOnRequest) {
  HostSession session;
  auto host = session.start(kProbeHost, {"--document", "app"});
  ASSERT_TRUE(host.wait_for_report("app-mounted", 30s).has_value()) << host.stdout_text();
  const auto windows = session.wait_for_windows(1, 10s);
  ASSERT_EQ(windows.size(), 1u);
  std::vector<pid_t> web;
  ASSERT_TRUE(harness::wait_until(
      [&] {
        return !(web = harness::descendants_named(host.process->pid(), "WebKitWebProcess")).empty();
      },
      20s));
  for (pid_t pid : web) kill(pid, SIGKILL);

  // With no document left to ask, the request closes the window itself.
  std::optional<int> status;
  harness::wait_until(
      [&] {
        session.desktop().request_close(windows.front());
        return (status = host.process->wait_for_exit(500ms)).has_value();
      },
      20s, 0ms);
  EXPECT_EQ(status, 0);
}

TEST(HostClose, ClosingOneOfTwoWindowsKeepsTheProcessForTheOther) {
  HostSession session;
  auto host = session.start(kShippedHost);
  ASSERT_EQ(session.wait_for_windows(1, 20s).size(), 1u);
  auto second = session.start(kShippedHost);
  ASSERT_EQ(second.process->wait_for_exit(20s), 0);
  auto windows = session.wait_for_windows(2, 20s);
  ASSERT_EQ(windows.size(), 2u);

  // Ask until the document has its listener and answers.
  const auto close_window = [&](const std::string& window, std::size_t left) {
    return harness::wait_until(
        [&] {
          session.desktop().request_close(window);
          return harness::wait_until(
              [&] { return session.desktop().find_windows(harness::kWindowTitle).size() == left; },
              500ms);
        },
        30s, 0ms);
  };
  ASSERT_TRUE(close_window(windows[0], 1));

  // A host that wrongly quits with the first window would be ending right now, so a glance at the
  // process proves nothing: it must stay up for a while, and what is left must be the other
  // window, still the first process's own.
  EXPECT_EQ(host.process->wait_for_exit(3s), std::nullopt);
  EXPECT_EQ(session.desktop().find_windows(harness::kWindowTitle),
            std::vector<std::string>{windows[1]});
  EXPECT_EQ(session.desktop().window_pid(windows[1]), host.process->pid());

  // The last window closes through its own document, and that ends the process.
  ASSERT_TRUE(close_window(windows[1], 0));
  EXPECT_EQ(host.process->wait_for_exit(20s), 0);
}

}  // namespace
}  // namespace sorn::integration
