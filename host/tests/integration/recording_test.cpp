// Recording in the shipped host with a microphone like a user's: a private PulseAudio whose default
// source plays the speech sample at real-time pace. The test drives the app through its
// accessibility tree (a11y_driver.py) by the names a screen reader user hears.

#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "harness/host_session.hpp"
#include "harness/process.hpp"
#include "harness/wait.hpp"
#include "host_paths.hpp"

namespace sorn::integration {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr const char* kPython = "/usr/bin/python3";

// A PulseAudio of the test's own, its default source fed from the speech sample, and the
// accessibility bus the driver reads the app through.
class UserDesk {
 public:
  explicit UserDesk(harness::HostSession& session)
      : session_(session), pulse_dir_(session.scratch() / "pulse") {
    fs::create_directories(pulse_dir_);
    const fs::path fifo = pulse_dir_ / "microphone";
    harness::Launch pulse;
    pulse.argv = {"pulseaudio",
                  "-n",
                  "--daemonize=no",
                  "--exit-idle-time=-1",
                  "--disable-shm=yes",
                  "-L",
                  "module-native-protocol-unix auth-anonymous=1 socket=" + socket().string(),
                  "-L",
                  "module-null-sink sink_name=speakers",
                  "-L",
                  "module-pipe-source source_name=microphone format=s16le rate=48000 channels=1 "
                  "file=" +
                      fifo.string()};
    pulse.env = {{"XDG_RUNTIME_DIR", pulse_dir_.string()},
                 {"HOME", (session.scratch() / "pulse-home").string()}};
    pulse.stderr_path = session.scratch() / "pulseaudio.err";
    pulse_ = std::make_unique<harness::Process>(pulse);
    ready_ = harness::wait_until([&] { return fs::is_fifo(fifo); }, 10s);
    if (!ready_) return;

    harness::Launch feeder;
    feeder.argv = {kPython, kA11yDriver, "feed", kVoiceSample, fifo.string()};
    feeder_ = std::make_unique<harness::Process>(feeder);

    harness::Launch choose;
    choose.argv = {"pactl", "set-default-source", "microphone"};
    choose.env = {{"PULSE_SERVER", pulse_server()}};
    ready_ = harness::run_to_end(choose, 10s).status == 0;

    harness::Launch bus;
    bus.argv = {"/usr/libexec/at-spi-bus-launcher", "--launch-immediately"};
    accessibility_ = std::make_unique<harness::Process>(bus);
  }

  bool ready() const { return ready_; }

  // How many encrypted audio chunks the app's storage holds.
  int stored_chunks() const {
    harness::Launch launch;
    launch.argv = {kPython, kA11yDriver, "chunks", (session_.scratch() / "data").string()};
    const auto counted = harness::run_to_end(launch, 30s);
    return counted.status == 0 ? std::stoi(counted.out) : -1;
  }

  std::string pulse_server() const { return "unix:" + socket().string(); }

  harness::HostRun start_app() {
    return session_.start(kShippedHost, {}, harness::SessionBus::Present,
                          {{"PULSE_SERVER", pulse_server()}});
  }

  // Runs the driver; the exit status and what it printed.
  harness::Finished drive(const std::string& verb, const std::string& role, const std::string& name,
                          int seconds = 30) {
    harness::Launch launch;
    launch.argv = {kPython, kA11yDriver, verb, role, name, std::to_string(seconds)};
    launch.env = {{"DISPLAY", session_.desktop().display()}};
    return harness::run_to_end(launch, std::chrono::seconds(seconds + 30));
  }

  // Waits until the control named `name` reports a value of at least `at_least`.
  harness::Finished drive_value(const std::string& role, const std::string& name, double at_least,
                                int seconds = 30) {
    harness::Launch launch;
    launch.argv = {kPython,
                   kA11yDriver,
                   "value",
                   role,
                   name,
                   std::to_string(at_least),
                   std::to_string(seconds)};
    launch.env = {{"DISPLAY", session_.desktop().display()}};
    return harness::run_to_end(launch, std::chrono::seconds(seconds + 30));
  }

  // Keys as the user presses them on the app's window. There is no window manager to give the
  // window the focus, so the keys' window is focused by hand first.
  harness::Finished keys(const std::vector<std::string>& xdotool_args) {
    const auto windows = session_.desktop().find_windows("Sorn Voice");
    if (windows.empty()) return {1, "no app window"};
    harness::Launch launch;
    launch.argv = {"xdotool", "windowfocus", "--sync", windows.front()};
    launch.argv.insert(launch.argv.end(), xdotool_args.begin(), xdotool_args.end());
    launch.env = {{"DISPLAY", session_.desktop().display()}};
    return harness::run_to_end(launch, 10s);
  }

 private:
  fs::path socket() const { return pulse_dir_ / "native"; }

  harness::HostSession& session_;
  fs::path pulse_dir_;
  std::unique_ptr<harness::Process> pulse_;
  std::unique_ptr<harness::Process> feeder_;
  std::unique_ptr<harness::Process> accessibility_;
  bool ready_ = false;
};

TEST(HostRecording, AMemoRecordedFromTheMicrophoneIsStoppedSavedAndFoundAgainAfterARestart) {
  harness::HostSession session;
  UserDesk desk(session);
  ASSERT_TRUE(desk.ready()) << harness::read_file(session.scratch() / "pulseaudio.err");

  {
    auto app = desk.start_app();
    auto step = desk.drive("wait", "heading", "A thought worth keeping.");
    ASSERT_EQ(step.status, 0) << step.out << app.stderr_text();
    step = desk.drive("press", "push button", "Record voice memo");
    ASSERT_EQ(step.status, 0) << step.out;
    // The bar's timer runs only while the microphone delivers audio.
    step = desk.drive("wait", "timer", "Recorded 0:0[5-9]", 40);
    ASSERT_EQ(step.status, 0) << step.out << app.stderr_text();
    step = desk.drive("press", "push button", "Stop");
    ASSERT_EQ(step.status, 0) << step.out;
    // The recording's page says where the stopped recording lives.
    step = desk.drive("wait", "paragraph", "On this device only");
    EXPECT_EQ(step.status, 0) << step.out;
    // What this engine recorded plays in it: the play head moves on.
    step = desk.drive("press", "push button", "Play");
    EXPECT_EQ(step.status, 0) << step.out << app.stderr_text();
    step = desk.drive_value("slider", "Position", 1500);
    EXPECT_EQ(step.status, 0) << step.out << app.stderr_text();
    if (HasFailure()) session.keep_screenshot("host-recording-stopped");
    app.process->kill_all();
  }

  auto again = desk.start_app();
  const auto welcome = desk.drive("wait", "heading", "Listen a little closer.");
  EXPECT_EQ(welcome.status, 0) << welcome.out << again.stderr_text();
  if (HasFailure()) session.keep_screenshot("host-recording-restarted");
}

TEST(HostRecording, ARecordingCutOffByAKilledHostIsFoundAgainWithTheAudioStoredBeforeTheKill) {
  harness::HostSession session;
  UserDesk desk(session);
  ASSERT_TRUE(desk.ready()) << harness::read_file(session.scratch() / "pulseaudio.err");

  {
    auto app = desk.start_app();
    auto step = desk.drive("press", "push button", "Record voice memo");
    ASSERT_EQ(step.status, 0) << step.out << app.stderr_text();
    step = desk.drive("wait", "timer", "Recorded 0:1[0-9]", 40);
    ASSERT_EQ(step.status, 0) << step.out << app.stderr_text();
    // No stop, no unload: the program is gone at once, as in a crash.
    ASSERT_EQ(::kill(app.process->pid(), SIGKILL), 0);
    ASSERT_TRUE(app.process->wait_for_exit(10s).has_value());
    app.process->kill_all();
  }

  auto again = desk.start_app();
  const auto welcome = desk.drive("wait", "heading", "Listen a little closer.");
  EXPECT_EQ(welcome.status, 0) << welcome.out << again.stderr_text();
  // Ten seconds in 4-second chunks: the two whole chunks before the kill, at least 6 seconds.
  EXPECT_GE(desk.stored_chunks(), 2);

  // Found from the command palette, its page says it was cut off and how much of it was kept.
  auto step = desk.keys({"key", "ctrl+k"});
  ASSERT_EQ(step.status, 0) << step.out;
  step = desk.drive("wait", "combo box", "Search recordings and commands");
  ASSERT_EQ(step.status, 0) << step.out << again.stderr_text();
  step = desk.keys({"type", "memo"});
  ASSERT_EQ(step.status, 0) << step.out;
  step = desk.drive("wait", "*", "Voice memo · .*");
  ASSERT_EQ(step.status, 0) << step.out;
  step = desk.keys({"key", "Return"});
  ASSERT_EQ(step.status, 0) << step.out;
  step = desk.drive("wait", "paragraph", ".*Interrupted · 0:(0[6-9]|[1-5][0-9]) saved");
  EXPECT_EQ(step.status, 0) << step.out << again.stderr_text();
  if (HasFailure()) session.keep_screenshot("host-recording-killed");
}

}  // namespace
}  // namespace sorn::integration
