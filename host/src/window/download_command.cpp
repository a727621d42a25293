/*
 * Runs the download command in three checks before any work: the calling window must show an
 * application-origin page, the arguments must carry `url` and `name` as strings, and the URL must
 * be an application blob. Only then is the reply deferred and a SavedDownload sink handed to
 * window.download. The deferred reply is shared into the sink's completion callback, which
 * resolves with the saved file's name or rejects with the failure; every earlier rejection answers
 * at once.
 */
#include "window/download_command.hpp"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "lib/app_config.hpp"
#include "lib/navigation_policy.hpp"
#include "lib/origin.hpp"
#include "window/saved_download.hpp"

namespace sorn {

void run_download_command(platform::Window& window, std::string_view args_json,
                          platform::CommandReply& reply, const DownloadFolder& folder) {
  const std::optional<std::string> caller = window.current_url();
  // A window with no URL yet counts as a foreign caller.
  if (!caller || !is_app_origin(*caller)) {
    reply.reject("Only the application's own documents can save downloads");
    return;
  }
  // With exceptions off, malformed JSON yields a discarded value; it fails is_object below and
  // ends in the argument rejection.
  const auto args = nlohmann::json::parse(args_json, nullptr, /*allow_exceptions=*/false);
  const bool usable = args.is_object() && args.contains("url") && args["url"].is_string() &&
                      args.contains("name") && args["name"].is_string();
  if (!usable) {
    reply.reject("invalid arguments for command `" + std::string(wire::kDownloadCommand) +
                 "`: expected `url` and `name` as text");
    return;
  }
  // A reference into args, valid while args lives, which covers every use below.
  const auto& url = args["url"].get_ref<const std::string&>();
  if (!is_app_blob_url(url)) {
    reply.reject("Only files the application made itself can be downloaded");
    return;
  }
  // After defer the original reply is done with; only `later`, kept alive by the callback, can
  // answer.
  std::shared_ptr<platform::CommandReply> later = reply.defer();
  auto sink = std::make_unique<SavedDownload>(
      folder(), args["name"].get<std::string>(), [later](Result<std::filesystem::path> saved) {
        if (!saved) {
          later->reject(saved.error().message);
          return;
        }
        // The replace handler turns invalid UTF-8 in the file name into replacement characters
        // instead of throwing.
        later->resolve(nlohmann::json{{"name", saved->filename().string()}}.dump(
            -1, ' ', false, nlohmann::json::error_handler_t::replace));
      });
  // The window takes the sink; a window that is gone finishes the sink with an error, which
  // rejects `later`.
  window.download(url, std::move(sink));
}

}  // namespace sorn
