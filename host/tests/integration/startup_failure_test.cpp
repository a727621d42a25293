#include <gtest/gtest.h>

#include "harness/host_session.hpp"
#include "host_paths.hpp"

namespace sorn::integration {
namespace {

using namespace std::chrono_literals;

TEST(HostStart, WithoutADisplayPrintsTheFailureAndExits101) {
  harness::HostSession session;
  auto host = session.start_without_display(kShippedHost);
  EXPECT_EQ(host.process->wait_for_exit(20s), 101);

  const std::string prefix = "Could not start the local application: ";
  const std::string message = host.stderr_text();
  ASSERT_GT(message.size(), prefix.size() + 1) << message;
  EXPECT_EQ(message.substr(0, prefix.size()), prefix);
  EXPECT_EQ(message.find('\n'), message.size() - 1) << "one line only: " << message;
  EXPECT_EQ(host.stdout_text(), "");
}

}  // namespace
}  // namespace sorn::integration
