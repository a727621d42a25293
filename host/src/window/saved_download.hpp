#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "window/platform.hpp"

namespace sorn {

// Saves one download in a folder: the webview writes into a hidden partial file, which becomes
// the real file under a free name once complete and is removed when the download fails or is
// dropped. `done` (optional) learns where the file went, or why there is none.
class SavedDownload final : public platform::DownloadSink {
 public:
  using Done = std::function<void(Result<std::filesystem::path>)>;

  // `name` is the name to save under; empty takes the webview's suggestion.
  SavedDownload(std::filesystem::path folder, std::string_view name, Done done);
  SavedDownload(const SavedDownload&) = delete;
  SavedDownload& operator=(const SavedDownload&) = delete;
  ~SavedDownload() override;

  Result<std::string> destination(std::string_view suggested_name) override;
  void finished(Result<void> outcome) override;

 private:
  void discard_partial();

  std::filesystem::path folder_;
  std::string name_;
  Done done_;
  std::optional<std::filesystem::path> partial_;
  bool finished_ = false;
};

}  // namespace sorn
