/*
 * Starts the shipped host where it cannot come up, once with no display and once with a webview
 * whose process ends at launch, and checks that both end the same way: exit status 101 and a
 * one-line reason on standard error. The shared check runs after the exit, so the streams hold
 * everything the host wrote.
 */
#include <gtest/gtest.h>

#include "harness/host_session.hpp"
#include "host_paths.hpp"

namespace sorn::integration {
namespace {

using namespace std::chrono_literals;

// Exactly one line on standard error, the failure with its reason, and nothing on standard output.
void expect_start_failure(const harness::HostRun& host) {
  const std::string prefix = "Could not start the local application: ";
  const std::string message = host.stderr_text();
  // Requires at least one character of reason after the prefix, besides the closing newline.
  ASSERT_GT(message.size(), prefix.size() + 1) << message;
  EXPECT_EQ(message.substr(0, prefix.size()), prefix);
  EXPECT_EQ(message.find('\n'), message.size() - 1) << "one line only: " << message;
  EXPECT_EQ(host.stdout_text(), "");
}

TEST(HostStart, WithoutADisplayPrintsTheFailureAndExits101) {
  harness::HostSession session;
  auto host = session.start_without_display(kShippedHost);
  EXPECT_EQ(host.process->wait_for_exit(20s), 101);
  expect_start_failure(host);
}

TEST(HostStart, WebviewThatCannotStartIsAStartFailure) {
  harness::HostSession session;
  auto host = session.start(kShippedHost, {}, harness::SessionBus::Present,
                            {{"LD_PRELOAD", kWebProcessEnds}});
  EXPECT_EQ(host.process->wait_for_exit(20s), 101);
  expect_start_failure(host);
}

}  // namespace
}  // namespace sorn::integration
