// A test build of the host (never shipped): the same application with a reporter. Documents
// call the `probe_report` command (through observer.js) and every report goes to standard output
// as one JSON line with the URL the calling webview showed; frame command calls are reported
// before they run, and `probe_spelling` answers the languages the webview checks spelling in.
//
//   sorn-voice-probe [--document app|probe] [--config JSON]
//
// `app` embeds the shipped document, `probe` the probe document of probe/document; the config
// object reaches the documents as window.__PROBE__.config.

#include <fcntl.h>
#include <unistd.h>

#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "lib/asset_table.hpp"
#include "lib/bridge_contract.hpp"
#include "window/frame_command_handler.hpp"
#include "window/host_main.hpp"

namespace sorn {
const AssetTable& probe_assets() noexcept;
namespace resources {
std::string_view probe_observer_js() noexcept;
}
}  // namespace sorn

namespace {

using nlohmann::json;

class Reporter {
 public:
  // The host silences the standard streams; reports go to the one that was there before.
  Reporter() : fd_(fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3)) {}

  void report(const std::string& name, json data, const sorn::platform::Window& window) const {
    const std::optional<std::string> url = window.current_url();
    const std::string line =
        json{{"name", name}, {"data", std::move(data)}, {"url", url ? json(*url) : json()}}.dump() +
        "\n";
    std::string_view rest = line;
    while (!rest.empty()) {
      const ssize_t written = write(fd_, rest.data(), rest.size());
      if (written <= 0) return;
      rest.remove_prefix(static_cast<std::size_t>(written));
    }
  }

 private:
  int fd_;
};

}  // namespace

int main(int argc, char** argv) {
  std::string document = "app";
  std::string config = "{}";
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view flag = argv[i];
    if (flag == "--document") {
      document = argv[i + 1];
    } else if (flag == "--config") {
      config = argv[i + 1];
    }
  }
  if ((document != "app" && document != "probe") || !json::accept(config) || argc % 2 == 0) {
    std::cerr << "usage: sorn-voice-probe [--document app|probe] [--config JSON]\n";
    return 2;
  }

  static const Reporter reporter;
  sorn::HostExtras extras;
  if (document == "probe") extras.assets = &sorn::probe_assets();
  extras.fake_capture_devices = true;
  const sorn::CommandHandler report = [](sorn::platform::Window& window, std::string_view args,
                                         sorn::platform::CommandReply& reply) {
    const json call = json::parse(args, nullptr, false);
    if (!call.is_object() || !call.contains("name") || !call["name"].is_string()) {
      reply.reject("probe_report needs a name");
      return;
    }
    reporter.report(call["name"].get<std::string>(), call.value("data", json()), window);
    reply.resolve("null");
  };
  const sorn::CommandHandler frame = [](sorn::platform::Window& window, std::string_view args,
                                        sorn::platform::CommandReply& reply) {
    reporter.report(std::string(sorn::wire::kFrameCommand), json::parse(args, nullptr, false),
                    window);
    sorn::run_frame_command(window, args, reply);
  };
  const sorn::CommandHandler spelling = [](sorn::platform::Window& window, std::string_view,
                                           sorn::platform::CommandReply& reply) {
    reply.resolve(json(window.spelling_languages()).dump());
  };
  extras.commands = {{"probe_report", report},
                     {std::string(sorn::wire::kFrameCommand), frame},
                     {"probe_spelling", spelling}};
  extras.document_start_scripts.push_back("(" + std::string(sorn::resources::probe_observer_js()) +
                                          ")(" + config + ");");
  return sorn::run_host(std::move(extras));
}
