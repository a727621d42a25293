#include "host_session.hpp"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <stdexcept>

#include "wait.hpp"

namespace sorn::harness {
namespace {

std::filesystem::path make_scratch() {
  char pattern[] = "/tmp/sorn-host-test-XXXXXX";
  if (mkdtemp(pattern) == nullptr) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

// Kills and reaps whatever still runs below this test process: with the test as subreaper,
// helpers whose parent ended were handed to it.
void end_everything_below_us() {
  for (pid_t pid : descendants_of(getpid())) kill(pid, SIGKILL);
  wait_until(
      [] {
        while (waitpid(-1, nullptr, WNOHANG) > 0) {
        }
        return descendants_of(getpid()).empty();
      },
      5s, 20ms);
}

// Programs that were given this test's bus address but are not below the test in the process
// tree (a service started through the bus, when the bus is configured to start any) may outlive
// the bus: they are found by that address.
void end_services_of_our_bus() {
  const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (bus == nullptr) return;
  const std::string marker = std::string("DBUS_SESSION_BUS_ADDRESS=") + bus;
  // Spared: this test, the programs it runs inside, and the session bus itself (a child of the
  // bus session, which ends it when the test is over).
  std::set<pid_t> spared{getpid()};
  for (pid_t pid = getppid(); pid > 1; pid = parent_of(pid)) spared.insert(pid);
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    const pid_t pid = std::stoi(name);
    if (spared.contains(pid) || parent_of(pid) == getppid()) continue;
    std::string environment = read_file(entry.path() / "environ");
    std::replace(environment.begin(), environment.end(), '\0', '\n');
    if (("\n" + environment).find("\n" + marker + "\n") != std::string::npos) kill(pid, SIGKILL);
  }
}

}  // namespace

std::vector<nlohmann::json> HostRun::reports() const {
  std::vector<nlohmann::json> result;
  std::istringstream lines(stdout_text());
  for (std::string line; std::getline(lines, line);) {
    nlohmann::json report = nlohmann::json::parse(line, nullptr, false);
    if (!report.is_discarded()) result.push_back(std::move(report));
  }
  return result;
}

std::optional<nlohmann::json> HostRun::report(const std::string& name) const {
  for (nlohmann::json& report : reports()) {
    if (report.value("name", "") == name) return report;
  }
  return std::nullopt;
}

std::optional<nlohmann::json> HostRun::wait_for_report(const std::string& name,
                                                       std::chrono::milliseconds limit) const {
  std::optional<nlohmann::json> found;
  wait_until([&] { return (found = report(name)).has_value(); }, limit);
  return found;
}

HostSession::HostSession() : scratch_(make_scratch()) {
  prctl(PR_SET_CHILD_SUBREAPER, 1);
  display_ = std::make_unique<XvfbDisplay>(scratch_ / "xvfb.log");
  desktop_ = std::make_unique<Desktop>(display_->name());
}

HostSession::~HostSession() {
  display_.reset();
  end_everything_below_us();
  end_services_of_our_bus();
  std::error_code ignored;
  std::filesystem::remove_all(scratch_, ignored);
}

HostRun HostSession::launch(const std::string& program, std::vector<std::string> args,
                            std::map<std::string, std::optional<std::string>> env) {
  const int index = ++launches_;
  HostRun run;
  run.out = scratch_ / ("host-" + std::to_string(index) + ".out");
  run.err = scratch_ / ("host-" + std::to_string(index) + ".err");
  // The user's folders: a fresh workspace for every test, shared by the starts within it.
  env.emplace("XDG_DATA_HOME", (scratch_ / "data").string());
  env.emplace("XDG_CACHE_HOME", (scratch_ / "cache").string());
  env.emplace("XDG_CONFIG_HOME", (scratch_ / "config").string());
  args.insert(args.begin(), program);
  Launch launch;
  launch.argv = std::move(args);
  launch.env = std::move(env);
  launch.stdout_path = run.out;
  launch.stderr_path = run.err;
  run.process = std::make_unique<Process>(launch);
  return run;
}

HostRun HostSession::start(const std::string& program, std::vector<std::string> args,
                           SessionBus bus,
                           std::map<std::string, std::optional<std::string>> extra) {
  std::map<std::string, std::optional<std::string>> env = std::move(extra);
  env["DISPLAY"] = display_->name();
  env["WAYLAND_DISPLAY"] = std::nullopt;
  if (bus == SessionBus::Absent) {
    // Unset, GLib would start a bus of its own through the display; an address that leads
    // nowhere is a system without a session bus.
    env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + (scratch_ / "no-bus").string();
  } else if (std::getenv("DBUS_SESSION_BUS_ADDRESS") == nullptr) {
    throw std::runtime_error("no session bus: run the integration tests under dbus-run-session");
  }
  return launch(program, std::move(args), std::move(env));
}

HostRun HostSession::start_without_display(const std::string& program) {
  return launch(program, {}, {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}});
}

std::vector<std::string> HostSession::wait_for_windows(std::size_t count,
                                                       std::chrono::milliseconds limit) {
  std::vector<std::string> windows;
  wait_until([&] { return (windows = desktop_->find_windows(kWindowTitle)).size() == count; },
             limit, 100ms);
  return windows;
}

void HostSession::keep_screenshot(const std::string& name) {
  const std::string path = (std::filesystem::current_path() / (name + ".png")).string();
  try {
    desktop_->screenshot(path);
  } catch (const std::exception&) {
    // A failing test has already said why; a missing picture does not change that.
  }
}

}  // namespace sorn::harness
