// A reminder of the app on the desktop: the test's session bus has a small notification service
// of its own (notification_service.py) in place of the desktop's. A todo whose reminder is due
// fires within a second; the service is asked to show the lock-screen-safe text, the first time it
// is asked; invoking the notification's default action, as a click does, shows the window again
// and the todo's page, and the notification is closed.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "harness/host_session.hpp"
#include "harness/process.hpp"
#include "harness/wait.hpp"
#include "host_paths.hpp"

namespace sorn::integration {
namespace {

using namespace std::chrono_literals;
using harness::HostSession;
using nlohmann::json;
namespace fs = std::filesystem;

constexpr const char* kPython = "/usr/bin/python3";
constexpr const char* kWorkspaceZone = "Europe/Ljubljana";

fs::path notification_service() {
  return fs::path(kA11yDriver).parent_path() / "notification_service.py";
}

// The notification service and the accessibility bus the driver reads the app through.
class NotificationDesk {
 public:
  explicit NotificationDesk(HostSession& session)
      : session_(session),
        log_(session.scratch() / "notifications.jsonl"),
        invoke_(session.scratch() / "invoke") {
    harness::Launch service;
    service.argv = {kPython, notification_service().string(), log_.string(), invoke_.string()};
    service.stdout_path = session.scratch() / "notifications.out";
    service.stderr_path = session.scratch() / "notifications.err";
    service_ = std::make_unique<harness::Process>(service);
    ready_ = harness::wait_until(
        [&] { return harness::read_file(service.stdout_path).find("ready") != std::string::npos; },
        10s);

    harness::Launch bus;
    bus.argv = {"/usr/libexec/at-spi-bus-launcher", "--launch-immediately"};
    accessibility_ = std::make_unique<harness::Process>(bus);
  }

  bool ready() const { return ready_; }
  std::string service_errors() const {
    return harness::read_file(session_.scratch() / "notifications.err");
  }

  // The calls the service got, oldest first.
  std::vector<json> calls() const {
    std::vector<json> found;
    std::ifstream lines(log_);
    for (std::string line; std::getline(lines, line);) {
      if (json::accept(line)) found.push_back(json::parse(line));
    }
    return found;
  }

  // The first notification the service was asked to show.
  std::optional<json> first_notification() const {
    for (json& call : calls()) {
      if (call["method"] == "Notify") return std::move(call);
    }
    return std::nullopt;
  }

  // Whether the service was asked to close the notification it showed as `id`.
  bool closed(const json& id) const {
    for (const json& call : calls()) {
      if (call["method"] == "CloseNotification" && call["id"] == id) return true;
    }
    return false;
  }

  // What a click on the notification does: the service invokes its default action.
  void click_notification() const { std::ofstream(invoke_).put('\n'); }

  harness::Finished drive(const std::string& verb, const std::string& role,
                          const std::string& pattern, int seconds = 30) const {
    harness::Launch launch;
    launch.argv = {kPython, kA11yDriver, verb, role, pattern, std::to_string(seconds)};
    launch.env = {{"DISPLAY", session_.desktop().display()}};
    return harness::run_to_end(launch, std::chrono::seconds(seconds + 30));
  }

  // Hours and minutes now, on the workspace's clock.
  static std::string wall_clock() {
    harness::Launch launch;
    launch.argv = {"date", "+%H:%M"};
    launch.env = {{"TZ", kWorkspaceZone}};
    std::string out = harness::run_to_end(launch, 10s).out;
    return out.substr(0, out.find('\n'));
  }

  std::string map_state(const std::string& window) const {
    harness::Launch launch;
    launch.argv = {"xwininfo", "-id", window};
    launch.env = {{"DISPLAY", session_.desktop().display()}};
    static const std::regex state("Map State: (\\w+)");
    const std::string out = harness::run_to_end(launch, 10s).out;
    std::smatch found;
    return std::regex_search(out, found, state) ? found[1].str() : "";
  }

  void press_key(const std::string& key) const {
    harness::Launch launch;
    launch.argv = {"xdotool", "key", key};
    launch.env = {{"DISPLAY", session_.desktop().display()}};
    harness::run_to_end(launch, 10s);
  }

  void unmap(const std::string& window) const {
    harness::Launch launch;
    launch.argv = {"xdotool", "windowunmap", window};
    launch.env = {{"DISPLAY", session_.desktop().display()}};
    harness::run_to_end(launch, 10s);
  }

 private:
  HostSession& session_;
  fs::path log_;
  fs::path invoke_;
  std::unique_ptr<harness::Process> service_;
  std::unique_ptr<harness::Process> accessibility_;
  bool ready_ = false;
};

TEST(HostReminders, ADueReminderReachesTheNotificationServiceAndItsClickShowsTheTodo) {
  HostSession session;
  NotificationDesk desk(session);
  ASSERT_TRUE(desk.ready()) << desk.service_errors();

  const json config = {{"hash", "#/todos"}};
  auto host = session.start(kProbeHost, {"--document", "app", "--config", config.dump()});
  ASSERT_TRUE(host.wait_for_report("app-mounted", 30s).has_value()) << host.stdout_text();
  const auto windows = session.wait_for_windows(1, 10s);
  ASSERT_EQ(windows.size(), 1u);

  // A todo whose reminder is this very minute: due at once, so it fires on the engine's next run.
  // It is the first notification since the start, and the one the desktop must get.
  auto step = desk.drive("focus", "entry", "Add a todo.*", 60);
  ASSERT_EQ(step.status, 0) << step.out << host.stderr_text();
  session.desktop().type("Water the plants remind " + NotificationDesk::wall_clock());
  desk.press_key("Return");

  std::optional<json> shown;
  const bool notified =
      harness::wait_until([&] { return (shown = desk.first_notification()).has_value(); }, 30s);
  if (!notified) session.keep_screenshot("host-reminder-notification");
  ASSERT_TRUE(notified) << desk.service_errors() << host.stdout_text();
  // Lock-screen safe: the time, never the todo's text.
  EXPECT_TRUE(std::regex_match((*shown)["summary"].get<std::string>(),
                               std::regex("Reminder · \\d\\d:\\d\\d")))
      << (*shown)["summary"];
  EXPECT_EQ((*shown)["body"].get<std::string>().find("Water"), std::string::npos);
  EXPECT_EQ((*shown)["actions"][0], "default");

  // Out of sight, as behind other windows; the click brings it back with the todo's page.
  desk.unmap(windows.front());
  ASSERT_TRUE(
      harness::wait_until([&] { return desk.map_state(windows.front()) != "IsViewable"; }, 10s));
  desk.click_notification();
  EXPECT_TRUE(
      harness::wait_until([&] { return desk.map_state(windows.front()) == "IsViewable"; }, 20s));
  EXPECT_TRUE(harness::wait_until(
      [&] {
        for (const json& report : host.reports()) {
          if (report["name"] == "route" &&
              report["data"]["hash"].get<std::string>().starts_with("#/todos/"))
            return true;
        }
        return false;
      },
      20s))
      << host.stdout_text();
  // Clicked, it is done with: the page closes it, and so does the desktop.
  EXPECT_TRUE(harness::wait_until([&] { return desk.closed((*shown)["id"]); }, 20s))
      << harness::read_file(session.scratch() / "notifications.jsonl");
  if (HasFailure()) session.keep_screenshot("host-reminder-notification");
}

}  // namespace
}  // namespace sorn::integration
