#include "window/host_main.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <string_view>

#include "lib/app_config.hpp"
#include "window/platform.hpp"

namespace sorn {
namespace {

constexpr int kStartFailureStatus = 101;

// The toolkit, the webview and their helper processes write warnings to the inherited standard
// streams; the program's own output is its start-up failure and nothing else. Both streams go
// to /dev/null for everything started from here on, and the failure is written to the stream
// that was there before.
class QuietStreams {
 public:
  QuietStreams() : saved_error_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3)) {
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null < 0) return;
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    close(null);
  }
  QuietStreams(const QuietStreams&) = delete;
  QuietStreams& operator=(const QuietStreams&) = delete;
  ~QuietStreams() {
    if (saved_error_ >= 0) close(saved_error_);
  }

  // At most one line, whoever reports first: a fatal message from a webview thread can arrive
  // while the failure the shell returned is already being written.
  int fail(const Error& error) const {
    if (saved_error_ >= 0 && !reported_.exchange(true)) {
      const std::string line = "Could not start the local application: " + error.message + "\n";
      std::string_view rest = line;
      while (!rest.empty()) {
        const ssize_t written = write(saved_error_, rest.data(), rest.size());
        if (written <= 0) break;
        rest.remove_prefix(static_cast<std::size_t>(written));
      }
    }
    return kStartFailureStatus;
  }

 private:
  int saved_error_;
  mutable std::atomic<bool> reported_ = false;
};

}  // namespace

int run_host(HostExtras extras) {
  const QuietStreams streams;
  const Result<AppConfig> config = build_app_config_on_startup_thread();
  if (!config) return streams.fail(config.error());

  platform::ShellOptions options =
      shell_options_for(*config, std::move(extras.document_start_scripts));
  options.fake_capture_devices = extras.fake_capture_devices;
  options.on_fatal_start_error = [&streams](const Error& error) {
    std::_Exit(streams.fail(error));
  };
  const std::unique_ptr<platform::Shell> shell = platform::make_shell(std::move(options));
  Application application(*config, extras.assets ? *extras.assets : app_assets(), *shell);
  for (auto& [name, handler] : extras.commands) {
    application.add_command(std::move(name), std::move(handler));
  }
  if (auto ran = shell->run(application); !ran) return streams.fail(ran.error());
  return 0;
}

}  // namespace sorn
