#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "desktop.hpp"
#include "process.hpp"
#include "xvfb.hpp"

namespace sorn::harness {

using namespace std::chrono_literals;

inline constexpr const char* kWindowTitle = "^Sorn Voice$";

enum class SessionBus { Present, Absent };

// How GoogleTest names a test case that takes a SessionBus.
inline void PrintTo(SessionBus bus, std::ostream* out) {
  *out << (bus == SessionBus::Present ? "session bus" : "no session bus");
}

// One started host program and where its output went.
struct HostRun {
  std::unique_ptr<Process> process;
  std::filesystem::path out;
  std::filesystem::path err;

  std::string stdout_text() const { return read_file(out); }
  std::string stderr_text() const { return read_file(err); }
  // The JSON lines a probe build reported so far.
  std::vector<nlohmann::json> reports() const;
  std::optional<nlohmann::json> report(const std::string& name) const;
  std::optional<nlohmann::json> wait_for_report(const std::string& name,
                                                std::chrono::milliseconds limit) const;
};

// Everything one test needs to run the host as a user would: a scratch folder that stands in
// for the user's data and cache folders, a display of its own, and the programs it started.
// Destroying it kills every process started below the test and removes the scratch folder.
class HostSession {
 public:
  HostSession();
  HostSession(const HostSession&) = delete;
  HostSession& operator=(const HostSession&) = delete;
  ~HostSession();

  Desktop& desktop() { return *desktop_; }
  const std::filesystem::path& scratch() const { return scratch_; }

  // `extra` adds to the host's environment (or, with no value, removes from it).
  HostRun start(const std::string& program, std::vector<std::string> args = {},
                SessionBus bus = SessionBus::Present,
                std::map<std::string, std::optional<std::string>> extra = {});
  // Starts with no display at all.
  HostRun start_without_display(const std::string& program);

  // Waits for exactly `count` windows titled like the product and returns them.
  std::vector<std::string> wait_for_windows(std::size_t count, std::chrono::milliseconds limit);

  // Keeps a screenshot beside the test's output when a test fails.
  void keep_screenshot(const std::string& name);

 private:
  HostRun launch(const std::string& program, std::vector<std::string> args,
                 std::map<std::string, std::optional<std::string>> env);

  std::filesystem::path scratch_;
  std::unique_ptr<XvfbDisplay> display_;
  std::unique_ptr<Desktop> desktop_;
  int launches_ = 0;
};

}  // namespace sorn::harness
