// The benchmarks' WebKitGTK runner must never pass off a failed run as figures: only a script that
// finished prints JSON and exits 0.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "harness/host_session.hpp"
#include "host_paths.hpp"

namespace sorn::integration {
namespace {

using namespace std::chrono_literals;

// Becomes ready 100 ms after load by setting data-probe on the root element; kNeverReadyPage never
// sets it.
constexpr const char* kReadyPage =
    "<!DOCTYPE html><html><body><script>"
    "setTimeout(() => { document.documentElement.dataset.probe = 'ready'; }, 100);"
    "</script></body></html>";
constexpr const char* kNeverReadyPage = "<!DOCTYPE html><html><body></body></html>";

// out must equal all of standard output, but err need only appear somewhere in standard error; an
// empty err matches any stream, because find of an empty string returns 0.
struct RunnerCase {
  const char* name;
  const char* page;
  const char* script;
  int status;
  const char* out;  // all of standard output
  const char* err;  // found in standard error
};

// gtest uses PrintTo to show a failing parameter, so the case name is printed instead of its raw
// bytes.
void PrintTo(const RunnerCase& c, std::ostream* out) { *out << c.name; }

class WebkitProbeRunner : public testing::TestWithParam<RunnerCase> {};

TEST_P(WebkitProbeRunner, PrintsJsonOnlyForAFinishedScript) {
  const RunnerCase& c = GetParam();
  harness::HostSession session;
  const auto page = session.scratch() / "page.html";
  const auto script = session.scratch() / "script.js";
  std::ofstream(page) << c.page;
  std::ofstream(script) << c.script;
  // The runner gets 10 s and the test waits up to 60 s, so the runner's own timeout decides
  // PageNeverReady.
  auto run = session.start(
      kProbeRunner,
      {"--url", "file://" + page.string(), "--script", script.string(), "--timeout-seconds", "10"},
      harness::SessionBus::Absent);
  EXPECT_EQ(run.process->wait_for_exit(60s), c.status) << run.stderr_text();
  EXPECT_EQ(run.stdout_text(), c.out);
  EXPECT_NE(run.stderr_text().find(c.err), std::string::npos) << run.stderr_text();
}

// A finished script exits 0 and prints its value as one JSON line, or null when it returns
// nothing. A thrown error or a rejected await exits 1. A page that never becomes ready exits 2.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, WebkitProbeRunner,
    testing::Values(RunnerCase{"AnsweredValue", kReadyPage,
                               "await new Promise((done) => setTimeout(done, 10));\n"
                               "return { engine: 'WebKitGTK', times: [1.5, 2] };",
                               0, "{\"engine\":\"WebKitGTK\",\"times\":[1.5,2]}\n", ""},
                    RunnerCase{"NoValue", kReadyPage, "await null;", 0, "null\n", ""},
                    RunnerCase{"ThrownError", kReadyPage, "throw new RangeError('no rounds');", 1,
                               "", "the script threw: RangeError: no rounds"},
                    RunnerCase{"RejectedAwait", kReadyPage,
                               "await Promise.reject(new Error('late'));", 1, "",
                               "the script threw: Error: late"},
                    RunnerCase{"PageNeverReady", kNeverReadyPage, "return 1;", 2, "",
                               "timed out after 10 s while waiting for the page to be ready"}),
    [](const testing::TestParamInfo<RunnerCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sorn::integration
